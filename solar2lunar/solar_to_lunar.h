// Solar (Gregorian) date to lunar date.
#pragma once

#include <cstdint>
#include <utility>

#include "lunar_table.h"
#include "solar.h"
#include "solar_months.h"

namespace calendar {

struct LunarDate {
    std::int16_t year;   // lunar year
    std::int16_t month;  // month number 1 to 12; a leap month bears the number of the one before
    std::int16_t day;    // 1 to 30 inside the table; 0 or less before lunar 1881-01-01
    std::int16_t slot;   // slot of the month in the year's row, 0 to 12
    bool leap;           // the month is the year's leap month

    friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
};

// The lunar date that holds a solar date (`month` 1 to 12), with the solar date's day number.
// The lunar date lies no later than the table's last day, 2044-01-29; a solar date before its
// first day, 1881-01-30, gives lunar 1881, month 1 and a day of 0 or less.
[[gnu::always_inline]] constexpr std::pair<LunarDate, std::int32_t> solar_to_lunar(
    std::int16_t year, std::int16_t month, std::int16_t day) {
    const auto row = static_cast<std::uint32_t>(year - FIRST_YEAR);
    const auto month_index = static_cast<std::uint32_t>(month - 1);
    const std::int32_t dn =
        row < YEAR_COUNT && month_index < 12
            ? FIRST_OF_1881 + solar_month_start[row * 12 + month_index] + day - 1
            : day_number(year, month, day);
    const std::int32_t offset = dn - EPOCH_DAY_NUMBER;
    const MonthPosition at = locate(offset);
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
