// The solar months that the lunar table spans, January 1881 to December of the year after its
// last lunar year, so that a solar date of those months is a lookup away from a day of the
// table, and back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gregorian.h"
#include "month_blocks.h"
#include "month_table.h"

namespace lunisolar::detail {

inline constexpr std::int32_t FIRST_OF_1881 = day_number(SolarDate{FIRST_YEAR, 1, 1});
inline constexpr std::size_t SOLAR_YEARS = TABLE_YEARS + 1;
inline constexpr std::size_t SOLAR_MONTH_COUNT = SOLAR_YEARS * 12;

// Days from solar 1881-01-01 to the first of each month, January 1881 first; the last entry is
// the length of the whole run.
inline constexpr auto solar_month_start = [] {
    std::array<std::uint16_t, SOLAR_MONTH_COUNT + 1> start{};
    for (std::size_t i = 0; i < start.size(); ++i) {
        const SolarDate first{FIRST_YEAR + static_cast<int>(i / 12), static_cast<int>(i % 12 + 1),
                              1};
        start[i] = static_cast<std::uint16_t>(day_number(first) - FIRST_OF_1881);
    }
    return start;
}();

struct SolarMonth {
    std::int16_t year;
    std::int16_t month;
};

inline constexpr auto solar_months = [] {
    std::array<SolarMonth, SOLAR_MONTH_COUNT> months{};
    for (std::size_t i = 0; i < months.size(); ++i) {
        months[i] = {static_cast<std::int16_t>(FIRST_YEAR + static_cast<int>(i / 12)),
                     static_cast<std::int16_t>(i % 12 + 1)};
    }
    return months;
}();

using SolarBlocks = MonthBlocks<solar_month_start>;
static_assert(SolarBlocks::months_outlast_blocks());
static_assert(SolarBlocks::finds_every_day());
static_assert(FIRST_OF_1881 + SolarBlocks::DAYS > EPOCH_DAY_NUMBER + year_start[TABLE_YEARS],
              "the solar months outlast the table");

}  // namespace lunisolar::detail
