// Solar (Gregorian) date to lunar date.
#pragma once

#include <cstdint>
#include <utility>

#include "lunar_table.h"
#include "solar.h"

namespace calendar {

struct LunarDate {
    std::int16_t year;   // lunar year
    std::int16_t month;  // month number 1 to 12; a leap month bears the number of the one before
    std::int16_t day;    // 1 to 30 inside the table; 0 or less before lunar 1881-01-01
    std::int16_t slot;   // slot of the month in the year's row, 0 to 12
    bool leap;           // the month is the year's leap month

    friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
};

// The lunar date that holds a solar date, with the solar date's day number. `month` is 1 to 12
// and the date lies no later than the table's last day, 2044-01-29. A date before its first
// day, 1881-01-30, gives lunar 1881, month 1 and a day of 0 or less.
[[gnu::always_inline]] constexpr std::pair<LunarDate, std::int32_t> solar_to_lunar(
    std::int16_t year, std::int16_t month, std::int16_t day) {
    const std::int32_t dn = day_number(year, month, day);
    const TablePosition at = locate(dn - EPOCH_DAY_NUMBER);
    const TableMonth& m = table_months[at.month];
    const LunarDate lunar{
        .year = static_cast<std::int16_t>(FIRST_YEAR + m.row),
        .month = m.number,
        .day = static_cast<std::int16_t>(at.day + 1),
        .slot = m.slot,
        .leap = m.leap,
    };
    return {lunar, dn};
}

}  // namespace calendar
