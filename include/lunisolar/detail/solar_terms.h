// The 24 solar terms of the solar years 1881-2051 to the minute, as the library reads them from
// generated/solar_terms.h, and the checks, at compile time, that the table holds terms.
#pragma once

#include <cstddef>
#include <cstdint>

#include "civil_days.h"
#include "generated/solar_terms.h"
#include "solar_term_types.h"

namespace lunisolar::detail {

// The minute of term `index` (0 for 소한 to 23 for 동지) of a solar year, SOLAR_TERM_FIRST_YEAR
// to SOLAR_TERM_LAST_YEAR, in UTC, counted from 1970-01-01 00:00 UTC.
constexpr std::int64_t solar_term_minute(int year, int index) noexcept {
    const std::size_t n = solar_term_place(year, index);
    return solar_term_mean_minute(n) + solar_term_offsets[n];
}

// Whether the terms follow one another 14 to 17 days apart (the Sun's pace sets 14.7 to 15.8).
constexpr bool solar_terms_well_spaced() noexcept {
    constexpr std::int64_t day = std::int64_t{24} * 60;
    for (std::size_t n = 1; n < SOLAR_TERM_COUNT; ++n) {
        const std::int64_t gap = solar_term_mean_minute(n) + solar_term_offsets[n] -
                                 solar_term_mean_minute(n - 1) - solar_term_offsets[n - 1];
        if (gap < 14 * day || gap > 17 * day) return false;
    }
    return true;
}

// Whether each year's terms are its own: its 소한 in its January, its 동지 in its December (in
// UTC, Korea's hours aside, which move no term across a month's end).
constexpr bool solar_terms_in_their_years() noexcept {
    constexpr std::int64_t day = std::int64_t{24} * 60;
    for (int year = SOLAR_TERM_FIRST_YEAR; year <= SOLAR_TERM_LAST_YEAR; ++year) {
        if (solar_term_minute(year, 0) < first_of_month(year, 1) * day ||
            solar_term_minute(year, 0) >= first_of_month(year, 2) * day ||
            solar_term_minute(year, 23) < first_of_month(year, 12) * day ||
            solar_term_minute(year, 23) >= first_of_month(year, 13) * day)
            return false;
    }
    return true;
}

static_assert(solar_term_offsets.size == SOLAR_TERM_COUNT, "24 terms in every year");
static_assert(solar_terms_well_spaced(), "terms in order, 14 to 17 days apart");
static_assert(solar_terms_in_their_years(), "each year's terms from its January to its December");

}  // namespace lunisolar::detail
