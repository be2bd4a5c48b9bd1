// Gregorian reckoning and the sexagenary names shared by both converters.
//
// Day numbers count days of the proleptic Gregorian calendar with January 1 of year 1 as
// day 1. Years, months and days of a month are 16-bit; day numbers are 32-bit.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "short_text.h"

namespace calendar {

using MonthLengths = std::array<std::int16_t, 12>;

// Lengths of the solar months, January first. February depends on the year and is held as 0
// here; set_february gives the table of one year.
inline constexpr MonthLengths solar_month_length = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

inline constexpr std::int16_t DANGI_OFFSET = 2333;  // Dangi year = solar year + 2333

// Every fourth year, but of the century years only every fourth: 2000 and 2400, not 1900.
constexpr bool is_leap_year(std::int16_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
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

// Day number of a solar date; `month` is 1 to 12. A day of 0 or less is not refused: it counts
// back from the first of the month (day 0 is the last day of the month before).
//
// It equals days_before_year(year), plus the lengths of the months before `month`, plus `day`,
// reckoned without a leap-year test: counting the year from March, so that the leap day ends
// it, and January and February as months 13 and 14 of the year before, the days before March
// of year Y are 1461 * Y / 4 (365 1/4 a year) less one each century plus one each fourth
// century, and the days from March 1 to the first of month M are (979 * M - 2919) / 32, the
// running sum 0, 31, 61, 92, ... of the months 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 28.
// The years are shifted by 82 cycles of 400 years (32800) so that all of it stays positive.
constexpr std::int32_t day_number(std::int16_t year, std::int16_t month, std::int16_t day) {
    constexpr std::uint32_t shift_years = 82 * 400;
    constexpr std::int32_t shift_days = 82 * 146097 + 306;  // ... and March 1 to January 1
    const std::uint32_t january_or_february = month <= 2 ? 1 : 0;
    const std::uint32_t y =
        static_cast<std::uint32_t>(year + std::int32_t{shift_years}) - january_or_february;
    const std::uint32_t m = static_cast<std::uint32_t>(month) + 12 * january_or_february;
    const std::uint32_t centuries = y / 100;
    const std::uint32_t before_march = 1461 * y / 4 - centuries + centuries / 4;
    const std::uint32_t march_to_month = (979 * m - 2919) / 32;
    return static_cast<std::int32_t>(before_march + march_to_month) + day - shift_days;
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
constexpr std::size_t weekday_index(std::int32_t dn) { return static_cast<std::uint32_t>(dn) % 7; }
constexpr std::size_t day_stem_index(std::int32_t dn) {
    return (static_cast<std::uint32_t>(dn) + 4) % 10;
}
constexpr std::size_t day_branch_index(std::int32_t dn) {
    return (static_cast<std::uint32_t>(dn) + 2) % 12;
}
constexpr std::size_t year_stem_index(std::int16_t year) {
    return (static_cast<std::uint32_t>(year) + 6) % 10;
}
constexpr std::size_t year_branch_index(std::int16_t year) {
    return (static_cast<std::uint32_t>(year) + 8) % 12;
}

// The sixty stem-branch names in the order of the cycle, GAP-JAH, EUL-CHOOK, ... GYE-HAE: name c
// has the stem c mod 10 and the branch c mod 12, with the branch's animal. A day's or a year's
// place in the cycle gives its stem and its branch at once.
struct CycleName {
    ShortText stem;
    ShortText branch;
    ShortText animal;
};

inline constexpr auto sexagenary_cycle = [] {
    std::array<CycleName, 60> cycle{};
    for (std::size_t c = 0; c < cycle.size(); ++c) {
        cycle[c] = {ShortText(stem_names[c % 10]), ShortText(branch_names[c % 12]),
                    ShortText(animal_names[c % 12])};
    }
    return cycle;
}();

// (dn + 14) mod 60 is the number that leaves dn + 4 by 10 and dn + 2 by 12; (year + 56) mod 60
// leaves year + 6 by 10 and year + 8 by 12.
constexpr std::size_t day_cycle_index(std::int32_t dn) {
    return (static_cast<std::uint32_t>(dn) + 14) % 60;
}
constexpr std::size_t year_cycle_index(std::int16_t year) {
    return (static_cast<std::uint32_t>(year) + 56) % 60;
}

constexpr bool cycle_gives_the_stems_and_branches() {
    for (std::int32_t n = 1; n <= 120; ++n) {
        const CycleName& day = sexagenary_cycle[day_cycle_index(n)];
        const CycleName& year = sexagenary_cycle[year_cycle_index(static_cast<std::int16_t>(n))];
        if (day.stem != stem_names[day_stem_index(n)] ||
            day.branch != branch_names[day_branch_index(n)] ||
            year.stem != stem_names[year_stem_index(static_cast<std::int16_t>(n))] ||
            year.branch != branch_names[year_branch_index(static_cast<std::int16_t>(n))] ||
            year.animal != animal_names[year_branch_index(static_cast<std::int16_t>(n))]) {
            return false;
        }
    }
    return true;
}
static_assert(cycle_gives_the_stems_and_branches(), "and every name fits a ShortText");

// The weekday repeats every 7 days and the day's name every 60, so both repeat every 420 days:
// one remainder and one small table give a day's names, cheaper than two remainders.
inline constexpr std::int32_t NAME_PERIOD = 7 * 60;

struct DayIndices {
    std::uint8_t weekday;  // into weekday_names
    std::uint8_t cycle;    // into sexagenary_cycle
};

inline constexpr auto day_indices = [] {
    std::array<DayIndices, NAME_PERIOD> indices{};
    for (std::int32_t i = 0; i < NAME_PERIOD; ++i) {
        indices[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(weekday_index(i)),
                                                static_cast<std::uint8_t>(day_cycle_index(i))};
    }
    return indices;
}();

constexpr const DayIndices& day_indices_of(std::int32_t dn) {
    return day_indices[static_cast<std::uint32_t>(dn) % NAME_PERIOD];
}
inline constexpr auto padded_weekday_names = [] {
    std::array<ShortText, weekday_names.size()> names{};
    for (std::size_t w = 0; w < names.size(); ++w) names[w] = ShortText(weekday_names[w]);
    return names;
}();

static_assert(std::ranges::equal(padded_weekday_names, weekday_names,
                                 [](std::string_view a, std::string_view b) { return a == b; }));

constexpr const ShortText& weekday_name(std::int32_t dn) {
    return padded_weekday_names[day_indices_of(dn).weekday];
}
constexpr const CycleName& day_name(std::int32_t dn) {
    return sexagenary_cycle[day_indices_of(dn).cycle];
}

}  // namespace calendar
