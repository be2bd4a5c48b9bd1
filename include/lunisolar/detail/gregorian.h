// The Gregorian side of the calendar: the leap-year rule, the lengths of the months, and day
// numbers, which count the days of the proleptic Gregorian calendar with January 1 of year 1 as
// day 1 (std::chrono counts them from 1970-01-01; the two differ by a constant).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "dates.h"

namespace lunisolar::detail {

// Every fourth year, but of the century years only every fourth: 2000 and 2400, not 1900.
constexpr bool is_leap_year(int year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The length of the date's month, 28 to 31; 0 for a month outside 1 to 12.
constexpr int days_in_month(SolarDate date) noexcept {
    constexpr std::array<std::int8_t, 12> lengths = {31, 28, 31, 30, 31, 30,
                                                     31, 31, 30, 31, 30, 31};
    if (date.month < 1 || date.month > 12) return 0;
    return lengths[static_cast<std::size_t>(date.month - 1)] +
           (date.month == 2 && is_leap_year(date.year));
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

// The day that a date of a month 1 to 12 names, counting from the month's first day: day 0 is
// the last day of the month before, and so on back.
constexpr std::chrono::sys_days named_day(SolarDate date) noexcept {
    const std::chrono::year_month_day first{std::chrono::year{date.year},
                                            std::chrono::month{static_cast<unsigned>(date.month)},
                                            std::chrono::day{1}};
    return std::chrono::sys_days{first} + std::chrono::days{date.day - 1};
}

constexpr std::int32_t day_number(SolarDate date) noexcept {
    return static_cast<std::int32_t>(day_number(named_day(date)));
}

}  // namespace lunisolar::detail
