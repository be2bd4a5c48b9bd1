// The terms of the table as <lunisolar/solar_terms.h> gives them: each a SolarTermTime, and the
// days whose terms are known, 1881-01-01 to the table's last day.
//
// Included by <lunisolar/solar_terms.h> once it has declared the values that these make
// (SolarTerm, SolarTermTime), and not by itself.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>

#include "../calendar.h"
#include "solar_terms.h"

namespace lunisolar::detail {

constexpr std::size_t term_slot(SolarTerm term) noexcept {
    return std::min(static_cast<std::size_t>(term), std::size_t{SOLAR_TERMS_PER_YEAR});
}

// The term at place n of the table.
constexpr SolarTermTime solar_term_time(std::size_t n) noexcept {
    const auto index = static_cast<int>(n % SOLAR_TERMS_PER_YEAR);
    return {
        static_cast<SolarTerm>(index),
        std::chrono::sys_time<std::chrono::minutes>{std::chrono::minutes{solar_term_utc_minute(n)}},
        {SOLAR_TERM_FIRST_YEAR + static_cast<int>(n / SOLAR_TERMS_PER_YEAR),
         solar_term_month(index), solar_term_day(n)},
        std::chrono::minutes{solar_term_minute_of_day(n)}};
}

// The terms are known from 1881-01-01 to the table's last day, 2101-01-28: the terms of the table
// up to that day.
inline constexpr SolarDate first_term_date{SOLAR_TERM_FIRST_YEAR, 1, 1};
inline constexpr SolarDate last_term_date = last_solar_day;

constexpr std::size_t count_known_terms() noexcept {
    std::size_t n = solar_term_place(last_term_date.year, 0);  // the last day's year's first
    while (n < SOLAR_TERM_COUNT &&
           SolarDate{last_term_date.year,
                     solar_term_month(static_cast<int>(n % SOLAR_TERMS_PER_YEAR)),
                     solar_term_day(n)} <= last_term_date)
        ++n;
    return n;
}
inline constexpr std::size_t known_terms = count_known_terms();

constexpr bool has_terms(SolarDate date) noexcept {
    return date >= first_term_date && date <= last_term_date && is_valid_solar(date);
}

constexpr std::optional<SolarTermTime> known_term(std::size_t n) noexcept {
    if (n >= known_terms) return std::nullopt;
    return solar_term_time(n);
}

}  // namespace lunisolar::detail
