// The range of the calendar's table: the lunar years it holds, from lunar 1881-01-01, solar
// 1881-01-30, to lunar 2100-12-29, solar 2101-01-28; and the solar months it spans, January 1881
// to December of the year after its last lunar year, so that a solar date of those months is a
// lookup away from a day of the table, and back.
//
// The table's months come from its rows (data/table_rows.h): KASI's printed rows of 1881-2050
// (data/month_rows.h) and the rows computed by the same rule for 2051-2100
// (data/computed_months.h), from which data/derive_tables writes the lookup tables
// (generated/tables.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "../dates.h"
#include "gregorian.h"

namespace lunisolar::detail {

// The years of the table, which the library converts, and the last that KASI published: the
// years after it are computed.
inline constexpr int FIRST_YEAR = 1881;
inline constexpr int TABLE_LAST_YEAR = 2100;
inline constexpr int PUBLISHED_LAST_YEAR = 2050;
inline constexpr std::size_t TABLE_YEARS = TABLE_LAST_YEAR - FIRST_YEAR + 1;

inline constexpr std::int32_t EPOCH_DAY_NUMBER = 686686;  // solar 1881-01-30, lunar 1881-01-01

// The row of a lunar year; TABLE_YEARS or more for a year outside the table, whatever its sign
// (the difference is taken unsigned, where it wraps round).
constexpr std::size_t row_index(int lunar_year) noexcept {
    return std::size_t{static_cast<unsigned>(lunar_year) - static_cast<unsigned>(FIRST_YEAR)};
}

inline constexpr std::int32_t FIRST_OF_1881 = day_number(SolarDate{FIRST_YEAR, 1, 1});
inline constexpr std::size_t SOLAR_YEARS = TABLE_YEARS + 1;
inline constexpr std::size_t SOLAR_MONTH_COUNT = SOLAR_YEARS * 12;

}  // namespace lunisolar::detail
