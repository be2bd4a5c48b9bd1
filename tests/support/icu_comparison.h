// Our calendar against ICU's, day by day.
#pragma once

#include <lunisolar/calendar.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "icu_dangi.h"

namespace lunisolar::testing {

// Day numbers count 0001-01-01 as day 1; std::chrono counts 1970-01-01, day number 719163, as 0.
inline constexpr std::int32_t unix_epoch_day_number = 719163;

inline std::chrono::sys_days sys_days_of(std::int32_t dn) {
    return std::chrono::sys_days{std::chrono::days{dn - unix_epoch_day_number}};
}

inline std::int32_t day_number(SolarDate date) {
    return static_cast<std::int32_t>(
        std::chrono::sys_days{std::chrono::year_month_day{date}}.time_since_epoch().count() +
        unix_epoch_day_number);
}

// Our lunar date of a day of the table.
inline IcuLunarDate our_lunar_date(std::int32_t dn) {
    const std::optional<LunarDate> lunar = to_lunar(sys_days_of(dn));
    if (!lunar) return {0, 0, false, 0};
    return {lunar->year, lunar->month, lunar->leap, lunar->day};
}

// A run of consecutive days on which the two calendars differ.
struct Departure {
    std::int32_t first;  // day numbers
    std::int32_t last;
    IcuLunarDate ours;  // on the first day
    IcuLunarDate icu;
};

struct Comparison {
    std::int32_t compared = 0;
    std::int32_t agreed = 0;
    std::vector<Departure> departures;
};

// Consecutive days, by day number, both ends included.
struct DayRange {
    std::int32_t first;
    std::int32_t last;
};

inline Comparison compare_with_icu(DayRange days) {
    IcuDangi icu;
    Comparison result;
    bool in_departure = false;
    for (std::int32_t dn = days.first; dn <= days.last; ++dn) {
        const IcuLunarDate ours = our_lunar_date(dn);
        const IcuLunarDate theirs = icu.lunar_date(dn);
        ++result.compared;
        if (ours == theirs) {
            ++result.agreed;
            in_departure = false;
            continue;
        }
        if (!in_departure) result.departures.push_back({dn, dn, ours, theirs});
        result.departures.back().last = dn;
        in_departure = true;
    }
    return result;
}

}  // namespace lunisolar::testing
