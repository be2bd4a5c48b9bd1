// The Gregorian side of the calendar: the leap-year rule, the lengths of the months, and day
// numbers, which count the days of the proleptic Gregorian calendar with January 1 of year 1 as
// day 1 (std::chrono counts them from 1970-01-01; the two differ by a constant).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace lunisolar::detail {

// Every fourth year, but of the century years only every fourth: 2000 and 2400, not 1900.
constexpr bool is_leap_year(int year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The length of a solar month, 28 to 31; 0 for a month outside 1 to 12.
constexpr int days_in_month(int year, int month) noexcept {
    constexpr std::array<std::int8_t, 12> lengths = {31, 28, 31, 30, 31, 30,
                                                     31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return lengths[static_cast<std::size_t>(month - 1)] + (month == 2 && is_leap_year(year));
}

// 1970-01-01, day 0 of std::chrono's count, is day number 719163.
inline constexpr std::int32_t UNIX_EPOCH_DAY_NUMBER = 719163;

// Wide enough for any sys_days that a year of std::chrono can name, and more.
constexpr std::int64_t day_number(std::chrono::sys_days day) noexcept {
    return std::int64_t{day.time_since_epoch().count()} + UNIX_EPOCH_DAY_NUMBER;
}
constexpr std::chrono::sys_days sys_days_of(std::int32_t day_number) noexcept {
    return std::chrono::sys_days{std::chrono::days{day_number - UNIX_EPOCH_DAY_NUMBER}};
}

// The day `day` of a month, counted from its first day: day 0 is the last day of the month
// before, and so on back. `month` is 1 to 12.
constexpr std::chrono::sys_days counted_from_first(int year, int month, int day) noexcept {
    const std::chrono::year_month_day first{std::chrono::year{year},
                                            std::chrono::month{static_cast<unsigned>(month)},
                                            std::chrono::day{1}};
    return std::chrono::sys_days{first} + std::chrono::days{day - 1};
}

// For the years of std::chrono, -32767 to 32767, and days of 16 bits.
constexpr std::int32_t day_number(int year, int month, int day) noexcept {
    return static_cast<std::int32_t>(day_number(counted_from_first(year, month, day)));
}

// The remainder that lies in 0 to divisor - 1 whatever the sign of n.
constexpr int floor_mod(std::int64_t n, int divisor) noexcept {
    const int r = static_cast<int>(n % divisor);
    return r < 0 ? r + divisor : r;
}

}  // namespace lunisolar::detail
