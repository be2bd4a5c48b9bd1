// The Gregorian side of the calendar: the leap-year rule, the lengths of the months, and day
// numbers, which count the days of the proleptic Gregorian calendar with January 1 of year 1 as
// day 1 (std::chrono counts them from 1970-01-01; the two differ by a constant).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "../dates.h"
#include "civil_days.h"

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

// For a day of the years that a SolarDate of the table can name; sys_days of other years are
// compared by their count first (see in_day_range).
constexpr std::int64_t day_number(std::chrono::sys_days day) noexcept {
    return std::int64_t{day.time_since_epoch().count()} + UNIX_EPOCH_DAY_NUMBER;
}
constexpr std::chrono::sys_days sys_days_of(std::int32_t day_number) noexcept {
    return std::chrono::sys_days{std::chrono::days{day_number - UNIX_EPOCH_DAY_NUMBER}};
}

// The first and the last day that std::chrono's year_month_day holds, -32767-01-01 and
// 32767-12-31.
inline constexpr auto FIRST_DAY_NUMBER =
    static_cast<std::int32_t>(first_of_month(-32767, 1) + UNIX_EPOCH_DAY_NUMBER);
inline constexpr auto LAST_DAY_NUMBER =
    static_cast<std::int32_t>(first_of_month(32768, 1) - 1 + UNIX_EPOCH_DAY_NUMBER);

// Whether the count of `day` lies from `first` to `last`, day numbers, without a sum that any
// count of std::chrono could overflow.
constexpr bool in_day_range(std::chrono::sys_days day, std::int32_t first,
                            std::int32_t last) noexcept {
    const auto count = day.time_since_epoch().count();
    return count >= first - UNIX_EPOCH_DAY_NUMBER && count <= last - UNIX_EPOCH_DAY_NUMBER;
}

// The day number of a date of a month 1 to 12 of a year that std::chrono holds, counting from
// the month's first day: day 0 is the last day of the month before, and so on back.
constexpr std::int32_t day_number(SolarDate date) noexcept {
    return static_cast<std::int32_t>(first_of_month(date.year, date.month) + date.day - 1 +
                                     UNIX_EPOCH_DAY_NUMBER);
}

}  // namespace lunisolar::detail
