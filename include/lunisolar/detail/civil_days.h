// Days of the proleptic Gregorian calendar counted as std::chrono counts them, from 1970-01-01,
// for any year that an int holds: wide enough that no sum overflows.
#pragma once

#include <cstdint>

namespace lunisolar::detail {

// Day 0 of a year's count of months, January of year 0, is month 0; the quotient rounds down.
constexpr std::int64_t floor_div(std::int64_t n, std::int64_t d) noexcept {
    return n / d - (n % d < 0 ? 1 : 0);
}

// The days from 1970-01-01 to the first of month `month` of year `year`; a month outside 1 to
// 12 runs on into the years around (month 13 is the January after, month 0 the December
// before). The count of the years from March of year 0 in eras of 400 years, 146,097 days.
constexpr std::int64_t first_of_month(std::int64_t year, std::int64_t month) noexcept {
    const std::int64_t months = year * 12 + (month - 1);
    const std::int64_t march_year = floor_div(months - 2, 12);
    const std::int64_t month_from_march = months - 2 - march_year * 12;  // 0 for March
    const std::int64_t era = floor_div(march_year, 400);
    const std::int64_t year_of_era = march_year - era * 400;
    const std::int64_t day_of_year = (153 * month_from_march + 2) / 5;
    const std::int64_t day_of_era =
        year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

}  // namespace lunisolar::detail
