// Lunar date to solar (Gregorian) date.
#pragma once

#include <cstdint>

#include "lunar_table.h"
#include "solar.h"
#include "solar_months.h"

namespace calendar {

struct SolarDate {
    std::int16_t year;
    std::int16_t month;
    std::int16_t day;
    std::int32_t day_number;

    friend constexpr bool operator==(const SolarDate&, const SolarDate&) = default;
};

// The solar date of a day number, the inverse of day_number for positive day numbers. It
// counts, as day_number does, from March 1 of a year shifted back by 82 cycles of 400 years,
// with January and February at the end of the year:
//   - 4n + 3 over the 146097 days of 400 years gives the century and, through the remainder,
//     the day within the century;
//   - the day within the century, times 4 plus 3, over the 1461 days of 4 years gives the year
//     of the century and the day of the year (one multiplication by 2^32 / 1461 gives both);
//   - the day of the year, scaled by 2141 / 2^16 (about 1 / 30.6), gives the month and the day
//     of the month, months 13 and 14 being January and February of the next year.
constexpr SolarDate solar_date_of_day_number(std::int32_t dn) {
    constexpr std::uint32_t shift_years = 82 * 400;
    constexpr std::int32_t shift_days = 82 * 146097 + 305;  // from the shifted March 1, less 1
    const auto n = static_cast<std::uint32_t>(dn + shift_days);
    const std::uint32_t n1 = 4 * n + 3;
    const std::uint32_t century = n1 / 146097;
    const std::uint32_t day_of_century = n1 % 146097 / 4;
    const std::uint64_t p2 = std::uint64_t{2939745} * (4 * day_of_century + 3);
    const auto year_of_century = static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t day_of_year = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // from Mar 1
    const std::uint32_t n3 = 2141 * day_of_year + 197913;
    const std::uint32_t month = n3 >> 16;  // 3 to 14
    const std::uint32_t day = (n3 & 0xFFFF) / 2141 + 1;
    const std::uint32_t january_or_february = day_of_year >= 306 ? 1 : 0;
    const std::uint32_t year = 100 * century + year_of_century + january_or_february - shift_years;
    return {static_cast<std::int16_t>(year),
            static_cast<std::int16_t>(month - 12 * january_or_february),
            static_cast<std::int16_t>(day), dn};
}

// The solar date of an accepted lunar date: `month` is 1 to 12, and when `leap` is set the
// year's leap month follows month `month`. A day of 0 or less counts back from the first day of
// the lunar month; a date before solar 1881-01-01 is given as 1881, month 1 and a day of 0 or
// less, which day_number reads back as the same day.
constexpr SolarDate lunar_to_solar(std::int16_t year, std::int16_t month, std::int16_t day,
                                   bool leap) {
    const std::int32_t first_day =
        month_first_day[row_index(year)][static_cast<std::size_t>(month - 1)][leap ? 1 : 0];
    const std::int32_t dn = EPOCH_DAY_NUMBER + first_day + day - 1;
    const MonthPosition at = SolarBlocks::locate(dn - FIRST_OF_1881);
    const SolarMonth& m = solar_months[at.month];
    return {m.year, m.month, static_cast<std::int16_t>(at.day + 1), dn};
}

}  // namespace calendar
