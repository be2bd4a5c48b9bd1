// The day on which a lunar date is kept year after year: a birthday, a memorial rite, a festival.
// A lunar date does not exist in every year. A date of a leap month has its month only in the
// years that repeat the same month, and day 30 only in the years whose month has 30 days. The
// customs settle those years: a leap-month date is kept in the regular month of its number (the
// common custom) or, with keep_leap, in the leap month in the years that have it; day 30 of a
// month of 29 days is kept on the 29th or on the day after it.
//
// Everything here is constexpr and noexcept, as in <lunisolar/calendar.h>.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "calendar.h"

namespace lunisolar {

// A lunar date without its year: `leap` marks a day of the leap month after `month`. One left
// to its defaults, month 0, names no date.
struct LunarMonthDay {
    int month = 0;
    int day = 0;
    bool leap = false;

    friend constexpr bool operator==(const LunarMonthDay&, const LunarMonthDay&) = default;
};

// Where day 30 is kept in a year whose month has 29 days: on the 29th, the month's last day, or
// on the day after it, the first day of the month that follows.
enum class ShortMonth : std::uint8_t { last, next };

struct Customs {
    bool keep_leap = false;  // a leap-month date kept in the leap month in the years that repeat it
    ShortMonth short_month = ShortMonth::last;

    friend constexpr bool operator==(const Customs&, const Customs&) = default;
};

// How the month was chosen for a date of a leap month.
enum class LeapMove : std::uint8_t {
    none,           // kept in the month asked
    regular_month,  // a leap-month date kept in the regular month (the common custom)
    no_leap_month,  // keep_leap, but the year does not repeat the month
};

// How day 30 was kept in a month of 29 days.
enum class DayMove : std::uint8_t { none, last_day, next_day };

// The day a date is kept on, as a solar and as a lunar date, and the customs that moved it there.
struct Observance {
    SolarDate solar;
    LunarDate kept;
    LeapMove leap_move;
    DayMove day_move;

    friend constexpr bool operator==(const Observance&, const Observance&) = default;
};

// The day on which `asked` is kept in `lunar_year`; nullopt for a year outside the table, a
// date that can never exist (a month outside 1-12, a day outside 1-30), or a day kept past the
// table's end. `kept` may lie in lunar_year + 1 (day 30 of month 12, kept on the day after).
constexpr std::optional<Observance> observance(LunarMonthDay asked, int lunar_year,
                                               Customs customs = {}) noexcept {
    if (asked.month < 1 || asked.month > 12 || asked.day < 1 || asked.day > 30 ||
        lunar_year < first_lunar_year || lunar_year > last_lunar_year) {
        return std::nullopt;
    }
    const bool in_leap_month =
        asked.leap && customs.keep_leap && leap_month(lunar_year) == asked.month;
    LeapMove leap_move = LeapMove::none;
    if (asked.leap && !in_leap_month) {
        leap_move = customs.keep_leap ? LeapMove::no_leap_month : LeapMove::regular_month;
    }
    const int length = lunar_month_days(lunar_year, asked.month, in_leap_month);
    DayMove day_move = DayMove::none;
    int day = asked.day;
    if (day > length) {
        day = length;
        day_move = customs.short_month == ShortMonth::last ? DayMove::last_day : DayMove::next_day;
    }
    const LunarDate kept{lunar_year, asked.month, day, in_leap_month};
    const std::optional<SolarDate> solar = to_solar(kept);
    if (!solar) return std::nullopt;
    if (day_move != DayMove::next_day) return Observance{*solar, kept, leap_move, day_move};
    const std::chrono::sys_days next_day = std::chrono::sys_days{*solar} + std::chrono::days{1};
    const std::optional<LunarDate> after = to_lunar(next_day);
    if (!after) return std::nullopt;  // past the table's end
    return Observance{solar_date(next_day), *after, leap_move, day_move};
}

}  // namespace lunisolar
