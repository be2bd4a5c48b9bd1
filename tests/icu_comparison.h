// Our calendar against ICU's, day by day.
#pragma once

#include <cstdint>
#include <vector>

#include "icu_dangi.h"
#include "lunar_to_solar.h"
#include "solar_to_lunar.h"

namespace calendar::testing {

// Our lunar date of any day of the table, 1881-01-30 to 2044-01-29: solar_to_lunar up to
// 2043-12-31, and for the last days, in January 2044, the days of lunar 2043 month 12.
inline IcuLunarDate our_lunar_date(std::int32_t dn) {
    const SolarDate solar = solar_date_of_day_number(dn);
    if (solar.year <= LAST_YEAR) {
        const LunarDate lunar = solar_to_lunar(solar.year, solar.month, solar.day).first;
        return {lunar.year, lunar.month, lunar.leap, lunar.day};
    }
    const std::int32_t first = lunar_to_solar(LAST_YEAR, 12, 1, false).day_number;
    return {LAST_YEAR, 12, false, dn - first + 1};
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

inline Comparison compare_with_icu(std::int32_t first_dn, std::int32_t last_dn) {
    IcuDangi icu;
    Comparison result;
    bool in_departure = false;
    for (std::int32_t dn = first_dn; dn <= last_dn; ++dn) {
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

}  // namespace calendar::testing
