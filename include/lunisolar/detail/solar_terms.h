// The 24 solar terms of the solar years 1881-2101 to the minute, as the library reads them from
// generated/solar_terms.h, the check of the table's invariants, and the reckoning of
// <lunisolar/solar_terms.h>: a term's day and time in Korea's calendar time, the terms around a
// day, and the sexagenary year and month they give.
#pragma once

#include <cstddef>
#include <cstdint>

#include "../dates.h"
#include "civil_days.h"
#include "generated/solar_terms.h"
#include "solar_term_types.h"
#ifdef LUNISOLAR_TABLES_AT_STARTUP
// data/startup_tables.h, on the include path of the target lunisolar_calendar_startup.
#include "startup_tables.h"
#endif

namespace lunisolar::detail {

static_assert(solar_term_minutes.size == SOLAR_TERM_COUNT, "24 terms in every year");

// The minutes that the reckoning reads: the table as generated, or in a module that expands the
// terms at its start from their compact form (startup_tables.h), the table it expands them into.
#ifdef LUNISOLAR_TABLES_AT_STARTUP
inline constexpr const auto& term_minutes = startup_term_minutes;
#else
inline constexpr const auto& term_minutes = solar_term_minutes;
#endif

// The minute of term n of the table in Korea's calendar time, counted from 1970-01-01 00:00 of
// that time; and in UTC.
constexpr std::int64_t solar_term_local_minute(std::size_t n) noexcept {
    const int year = SOLAR_TERM_FIRST_YEAR + static_cast<int>(n / SOLAR_TERMS_PER_YEAR);
    const int month = solar_term_month(static_cast<int>(n % SOLAR_TERMS_PER_YEAR));
    return first_of_month(year, month) * MINUTES_PER_DAY + term_minutes[n];
}
constexpr std::int64_t solar_term_utc_minute(std::size_t n) noexcept {
    const std::int64_t local = solar_term_local_minute(n);
    return local - calendar_offset_of_local(local);
}

// The minute of term `index` (0 for 소한 to 23 for 동지) of a solar year, SOLAR_TERM_FIRST_YEAR
// to SOLAR_TERM_LAST_YEAR, in UTC, counted from 1970-01-01 00:00 UTC.
constexpr std::int64_t solar_term_minute(int year, int index) noexcept {
    return solar_term_utc_minute(solar_term_place(year, index));
}

// Whether each term lies within its month, and 14 to 17 days after the one before (the Sun's
// pace sets 14.7 to 15.8), in one pass over the bytes themselves. Asserted at compile time once,
// where the library's tests are built (tests/library/solar_terms_test.cpp), rather than in every
// translation unit that includes the table, where it would cost a tenth of the compilation.
constexpr bool solar_terms_well_placed() noexcept {
    constexpr std::int64_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::int64_t month_start = 0;  // minutes from 1881-01-01 00:00
    std::int64_t previous = -1;    // none before the first
    for (std::size_t n = 0; n < SOLAR_TERM_COUNT; n += 2) {
        const int year = SOLAR_TERM_FIRST_YEAR + static_cast<int>(n / SOLAR_TERMS_PER_YEAR);
        const std::size_t month = n % SOLAR_TERMS_PER_YEAR / 2;
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        const std::int64_t length =
            (lengths[month] + (month == 1 && leap ? 1 : 0)) * MINUTES_PER_DAY;
        const char* const bytes = &solar_term_minutes_bytes[2 * n];
        const std::int64_t first = month_start + static_cast<unsigned char>(bytes[0]) +
                                   std::int64_t{static_cast<unsigned char>(bytes[1])} * 256;
        const std::int64_t second = month_start + static_cast<unsigned char>(bytes[2]) +
                                    std::int64_t{static_cast<unsigned char>(bytes[3])} * 256;
        if (second >= month_start + length ||
            (previous >= 0 && (first - previous < 14 * MINUTES_PER_DAY ||
                               first - previous > 17 * MINUTES_PER_DAY)) ||
            second - first < 14 * MINUTES_PER_DAY || second - first > 17 * MINUTES_PER_DAY)
            return false;
        previous = second;
        month_start += length;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The reckoning of <lunisolar/solar_terms.h>.

// The day of its month of term n, and its minute of the day, 0 to 1439.
constexpr int solar_term_day(std::size_t n) noexcept {
    return static_cast<int>(term_minutes[n] / MINUTES_PER_DAY) + 1;
}
constexpr std::int64_t solar_term_minute_of_day(std::size_t n) noexcept {
    return term_minutes[n] % MINUTES_PER_DAY;
}

// The terms of a date's month (its year 1881 to 2101, its month 1 to 12): the place in the table
// of its 절 (its 중기 the next), and the days of the month of the date and of the two terms.
struct MonthTerms {
    std::size_t sectional;
    int day;
    int sectional_day;
    int principal_day;
};

constexpr MonthTerms month_terms(SolarDate date) noexcept {
    const std::size_t n = solar_term_place(date.year, 2 * (date.month - 1));
    return {n, date.day, solar_term_day(n), solar_term_day(n + 1)};
}

// The place of the term on the day, or SOLAR_TERM_COUNT when there is none.
constexpr std::size_t term_on(const MonthTerms& m) noexcept {
    if (m.day == m.sectional_day) return m.sectional;
    if (m.day == m.principal_day) return m.sectional + 1;
    return SOLAR_TERM_COUNT;
}

// The place of the last term on or before the day, and of the first after it; SOLAR_TERM_COUNT
// for a term before the table.
constexpr std::size_t term_in_force(const MonthTerms& m) noexcept {
    if (m.day >= m.principal_day) return m.sectional + 1;
    if (m.day >= m.sectional_day) return m.sectional;
    return m.sectional > 0 ? m.sectional - 1 : SOLAR_TERM_COUNT;
}
constexpr std::size_t term_after(const MonthTerms& m) noexcept {
    if (m.day < m.sectional_day) return m.sectional;
    if (m.day < m.principal_day) return m.sectional + 1;
    return m.sectional + 2;
}

// The sexagenary year and month at a minute (of its day, 0 to 1439) of a date's month, as an
// almanac reckons them: the month by the 절 in force, the year turning at 입춘.
struct AlmanacMonth {
    int year;   // the almanac's year, which 입춘 begins
    int month;  // its month from 0, the 寅 month that 입춘 begins, to 11, the 丑 month of 소한
    bool held;  // false when the 절 in force lies before the table
};

constexpr AlmanacMonth almanac_month(const MonthTerms& m, std::int64_t minute) noexcept {
    std::size_t sectional = m.sectional;
    if (m.day < m.sectional_day ||
        (m.day == m.sectional_day && minute < solar_term_minute_of_day(sectional))) {
        if (sectional < 2) return {0, 0, false};
        sectional -= 2;
    }
    // 소한 (index 0) begins the last month of the year before; 입춘 (index 2) the first.
    const int year = SOLAR_TERM_FIRST_YEAR + static_cast<int>(sectional / SOLAR_TERMS_PER_YEAR);
    const int k = static_cast<int>(sectional % SOLAR_TERMS_PER_YEAR) / 2;
    return {k == 0 ? year - 1 : year, (k + 11) % 12, true};
}

}  // namespace lunisolar::detail
