// The calendar's values: solar and lunar dates, and the names of the sexagenary cycle. They are
// plain aggregates of int, so that dates are written as users hold them, {year, month, day},
// with designated initializers or from int variables, without a cast.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

#include "detail/civil_days.h"

namespace lunisolar {

// A date of the proleptic Gregorian calendar. It need not be valid; the functions that take one
// say what they do with one that is not. Dates order as the calendar runs.
struct SolarDate {
    int year;
    int month;
    int day;

    friend constexpr bool operator==(const SolarDate&, const SolarDate&) = default;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 mistakes the defaulted comparison
    friend constexpr auto operator<=>(const SolarDate&, const SolarDate&) = default;

    // A year, a month or a day that std::chrono cannot hold (a year outside -32767 to 32767, a
    // month outside 1 to 12, a day outside 1 to 31) becomes one that is not ok(), so that the
    // result is not ok() either; never a wrapped year.
    constexpr operator std::chrono::year_month_day() const noexcept {  // NOLINT: converts freely
        const auto part = [](int n, unsigned last) {
            return n >= 1 && static_cast<unsigned>(n) <= last ? static_cast<unsigned>(n) : 0U;
        };
        const int held_year = year >= -32767 && year <= 32767 ? year : -32768;
        return {std::chrono::year{held_year}, std::chrono::month{part(month, 12)},
                std::chrono::day{part(day, 31)}};
    }

    // The day the date names, as std::chrono's year_month_day gives it: the day counted from the
    // first of the month (day 0 is the day before it), a month outside 1 to 12 running on into
    // the years around. Where std::chrono's count of days is narrower than the day (int, with
    // libc++, past five million years), the count wraps round.
    constexpr operator std::chrono::sys_days() const noexcept {  // NOLINT: converts freely
        const std::int64_t first = detail::first_of_month(year, month);
        return std::chrono::sys_days{std::chrono::days{
            static_cast<std::chrono::days::rep>(first + (std::int64_t{day} - 1))}};
    }
};

// A date of the lunar calendar: `leap` marks a day of the leap month that follows the regular
// month `month` and bears its number. Dates order as the calendar runs: by year, by month, the
// regular month before its leap month, then by day.
struct LunarDate {
    int year;
    int month;
    int day;
    bool leap;

    friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
    friend constexpr std::strong_ordering operator<=>(const LunarDate& a,
                                                      const LunarDate& b) noexcept {
        if (a.year != b.year) return a.year <=> b.year;
        if (a.month != b.month) return a.month <=> b.month;
        if (a.leap != b.leap) return a.leap <=> b.leap;
        return a.day <=> b.day;
    }
};

// A name of the sexagenary cycle: one of the ten heavenly stems (0 GAP to 9 GYE) and one of the
// twelve earthly branches (0 JAH to 11 HAE). The sixty names of the cycle pair a stem and a
// branch that are both even or both odd; other pairs name nothing.
struct Ganji {
    std::uint8_t stem;
    std::uint8_t branch;

    friend constexpr bool operator==(const Ganji&, const Ganji&) = default;
};

}  // namespace lunisolar
