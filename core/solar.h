// Gregorian reckoning and the sexagenary names shared by both converters.
//
// Day numbers count days of the proleptic Gregorian calendar with January 1 of year 1 as
// day 1. Years, months and days of a month are 16-bit; day numbers are 32-bit.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace calendar {

using MonthLengths = std::array<std::int16_t, 12>;

// Lengths of the solar months, January first. February depends on the year and is held as 0
// here; set_february gives the table of one year.
inline constexpr MonthLengths solar_month_length = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

inline constexpr std::int16_t DANGI_OFFSET = 2333;  // Dangi year = solar year + 2333

constexpr bool is_leap_year(std::int16_t year) {
    if (year % 400 == 0) return true;
    if (year % 100 == 0) return false;
    return year % 4 == 0;
}

// The month lengths of `year`: solar_month_length with February written as 28 or 29.
constexpr MonthLengths set_february(std::int16_t year) {
    MonthLengths lengths = solar_month_length;
    lengths[1] = is_leap_year(year) ? 29 : 28;
    return lengths;
}

// Days from January 1 of year 1 up to and including December 31 of the year before `year`:
// 365 a year, plus one for every fourth year, less the centuries, plus every fourth century.
constexpr std::int32_t days_before_year(std::int16_t year) {
    const std::int32_t y = std::int32_t{year} - 1;
    return 365 * y + y / 4 - y / 100 + y / 400;
}

namespace detail {

// Days of the year before the first of each month, for a common and for a leap year.
constexpr std::array<std::array<std::int16_t, 13>, 2> make_days_before_month() {
    std::array<std::array<std::int16_t, 13>, 2> table{};
    for (std::size_t leap = 0; leap < 2; ++leap) {
        const MonthLengths lengths = set_february(leap != 0 ? 2000 : 2001);
        for (std::size_t m = 0; m < 12; ++m) {
            table[leap][m + 1] = static_cast<std::int16_t>(table[leap][m] + lengths[m]);
        }
    }
    return table;
}

inline constexpr auto days_before_month = make_days_before_month();

}  // namespace detail

// Day number of a solar date; `month` is 1 to 12. A day of 0 or less is not refused: it counts
// back from the first of the month (day 0 is the last day of the month before).
constexpr std::int32_t day_number(std::int16_t year, std::int16_t month, std::int16_t day) {
    const auto& before = detail::days_before_month[is_leap_year(year) ? 1 : 0];
    return days_before_year(year) + before[static_cast<std::size_t>(month - 1)] + day;
}

inline constexpr std::array<std::string_view, 10> stem_names = {
    "GAP", "EUL", "BYEONG", "JEONG", "MOO", "GEE", "GYEONG", "SIN", "EEM", "GYE"};
inline constexpr std::array<std::string_view, 12> branch_names = {
    "JAH", "CHOOK", "EEN", "MYO", "JIN", "SAH", "OH", "MEE", "SIN", "YOU", "SUL", "HAE"};
inline constexpr std::array<std::string_view, 12> animal_names = {
    "MOUSE", "COW",   "TIGER",  "RABBIT", "DRAGON", "SNAKE",
    "HORSE", "SHEEP", "MONKEY", "COCK",   "DOG",    "PIG"};
inline constexpr std::array<std::string_view, 7> weekday_names = {"SUN", "MON", "TUE", "WED",
                                                                  "THU", "FRI", "SAT"};

// The index formulas take positive day numbers and years, so every remainder lies in range.
// Day 1 (January 1 of year 1) was a Monday, and day 686686 (1881-01-30) the day GAP-JAH, the
// first of the sixty-day cycle.
constexpr std::size_t weekday_index(std::int32_t dn) { return static_cast<std::size_t>(dn % 7); }
constexpr std::size_t day_stem_index(std::int32_t dn) {
    return static_cast<std::size_t>((dn + 4) % 10);
}
constexpr std::size_t day_branch_index(std::int32_t dn) {
    return static_cast<std::size_t>((dn + 2) % 12);
}
constexpr std::size_t year_stem_index(std::int16_t year) {
    return static_cast<std::size_t>((year + 6) % 10);
}
constexpr std::size_t year_branch_index(std::int16_t year) {
    return static_cast<std::size_t>((year + 8) % 12);
}

}  // namespace calendar
