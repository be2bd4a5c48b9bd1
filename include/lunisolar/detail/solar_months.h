// The solar months that the lunar table spans, January 1881 to December of the year after its
// last lunar year, so that a solar date of those months is a lookup away from a day of the
// table, and back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gregorian.h"
#include "month_table.h"

namespace lunisolar::detail {

inline constexpr std::int32_t FIRST_OF_1881 = day_number(SolarDate{FIRST_YEAR, 1, 1});
inline constexpr std::size_t SOLAR_YEARS = TABLE_YEARS + 1;
inline constexpr std::size_t SOLAR_MONTH_COUNT = SOLAR_YEARS * 12;

}  // namespace lunisolar::detail
