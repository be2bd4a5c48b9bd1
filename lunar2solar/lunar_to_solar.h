// Lunar date to solar (Gregorian) date.
#pragma once

#include <cstdint>

#include "lunar_table.h"
#include "solar.h"

namespace calendar {

struct SolarDate {
    std::int16_t year;
    std::int16_t month;
    std::int16_t day;
    std::int32_t day_number;

    friend constexpr bool operator==(const SolarDate&, const SolarDate&) = default;
};

// The solar date of a day number from 1881-01-01 on. Counted in 400-year eras from March 1 of
// year 0 (day number -305), so that the leap day ends each year: within an era, the year of
// the era is the day of the era less one day each 4 years, plus one each 100 years, less one
// each 400, in 365-day years; the day of that March-based year gives the month by the
// 153-days-in-5-months rule (Mar..Jul and Aug..Dec are 31,30,31,30,31), and January and
// February belong to the next year.
constexpr SolarDate solar_date_of_day_number(std::int32_t dn) {
    const std::int32_t z = dn + 305;  // days since 0000-03-01, positive for the days used here
    const std::int32_t era = z / 146097;
    const std::int32_t day_of_era = z - era * 146097;  // 0 to 146096
    const std::int32_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const std::int32_t day_of_year =
        day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);  // from Mar 1
    const std::int32_t shifted_month = (5 * day_of_year + 2) / 153;              // 0 is March
    const std::int32_t day = day_of_year - (153 * shifted_month + 2) / 5 + 1;
    const std::int32_t month = shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
    const std::int32_t year = era * 400 + year_of_era + (month <= 2 ? 1 : 0);
    return {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
            static_cast<std::int16_t>(day), dn};
}

// The solar date of an accepted lunar date: `month` is 1 to 12, and when `leap` is set the
// year's leap month follows month `month`. A day of 0 or less counts back from the first day of
// the lunar month; a date before solar 1881-01-01 is given as 1881, month 1 and a day of 0 or
// less, which day_number reads back as the same day.
constexpr SolarDate lunar_to_solar(std::int16_t year, std::int16_t month, std::int16_t day,
                                   bool leap) {
    const std::size_t row = row_index(year);
    const auto slot = static_cast<std::size_t>(slot_of_month(row, month, leap));
    const std::int32_t dn = EPOCH_DAY_NUMBER + year_start[row] + slot_start[row][slot] + day - 1;
    constexpr std::int32_t first_of_1881 = day_number(1881, 1, 1);
    if (dn < first_of_1881) {
        return {1881, 1, static_cast<std::int16_t>(dn - first_of_1881 + 1), dn};
    }
    return solar_date_of_day_number(dn);
}

}  // namespace calendar
