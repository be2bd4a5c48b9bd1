// The 24 solar terms of the solar years 1881-2051 to the minute, as the library reads them from
// generated/solar_terms.h, the checks, at compile time, that the table holds terms, and the
// reckoning of <lunisolar/solar_terms.h>: a term's day and time in Korea's calendar time, the
// terms around a day, and the sexagenary year and month they give.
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

// ---------------------------------------------------------------------------------------------
// Korea's calendar time: UTC+8 before 1912, UTC+9 from 1912 on, as the lunar table reckons its
// months. (The civil clocks of UTC+8:30 and the summer times never moved the calendar.)

inline constexpr std::int64_t MINUTES_PER_DAY = std::int64_t{24} * 60;

// 1912-01-01 00:00 in UTC+8, as minutes of UTC from 1970.
inline constexpr std::int64_t KOREA_STANDARD_TIME_FROM =
    first_of_month(1912, 1) * MINUTES_PER_DAY - std::int64_t{8} * 60;

constexpr std::int64_t calendar_offset_minutes(std::int64_t utc_minute) noexcept {
    return utc_minute < KOREA_STANDARD_TIME_FROM ? 8 * 60 : 9 * 60;
}

// The minute of a term in Korea's calendar time, counted from 1970-01-01 00:00 of that time, and
// its day.
constexpr std::int64_t solar_term_local_minute(int year, int index) noexcept {
    const std::int64_t utc = solar_term_minute(year, index);
    return utc + calendar_offset_minutes(utc);
}
constexpr std::int64_t solar_term_local_day(int year, int index) noexcept {
    return floor_div(solar_term_local_minute(year, index), MINUTES_PER_DAY);
}

// Whether each month holds two terms of its year in Korea's calendar time, the 절 and then the
// 중기: January 소한 and 대한, February 입춘 and 우수, ... December 대설 and 동지. The lookups
// below rest on it: the terms of a date's month are found without a search.
constexpr bool solar_terms_two_a_month() noexcept {
    for (int year = SOLAR_TERM_FIRST_YEAR; year <= SOLAR_TERM_LAST_YEAR; ++year) {
        for (int index = 0; index < SOLAR_TERMS_PER_YEAR; ++index) {
            const std::int64_t day = solar_term_local_day(year, index);
            const int month = index / 2 + 1;
            if (day < first_of_month(year, month) || day >= first_of_month(year, month + 1))
                return false;
        }
    }
    return true;
}
static_assert(solar_terms_two_a_month(), "each month's 절 and 중기 in that month, in Korea's time");

// A term of the table, by its year and its index; index -1 is the year before's 동지, index 24
// the year after's 소한.
struct TermPlace {
    int year;
    int index;
};

constexpr TermPlace normalized(TermPlace place) noexcept {
    if (place.index < 0) return {place.year - 1, place.index + SOLAR_TERMS_PER_YEAR};
    if (place.index >= SOLAR_TERMS_PER_YEAR)
        return {place.year + 1, place.index - SOLAR_TERMS_PER_YEAR};
    return place;
}

constexpr bool in_term_table(TermPlace place) noexcept {
    return place.year >= SOLAR_TERM_FIRST_YEAR && place.year <= SOLAR_TERM_LAST_YEAR;
}

// The places of the terms of a date's month (its year 1881 to 2051, its month 1 to 12), and which
// of them, if either, falls on the date's day.
struct MonthTerms {
    std::int64_t day;  // the date's day number
    TermPlace first;   // the month's 절
    std::int64_t first_day;
    std::int64_t second_day;  // its 중기, index first.index + 1
};

constexpr MonthTerms month_terms(int year, int month, int day) noexcept {
    const int index = 2 * (month - 1);
    return {first_of_month(year, month) + day - 1,
            {year, index},
            solar_term_local_day(year, index),
            solar_term_local_day(year, index + 1)};
}

// The term on the day, if any: an index of the month's, or -1.
constexpr int term_on(const MonthTerms& m) noexcept {
    if (m.day == m.first_day) return m.first.index;
    if (m.day == m.second_day) return m.first.index + 1;
    return -1;
}

// The last term on or before the day, and the first after it.
constexpr TermPlace term_in_force(const MonthTerms& m) noexcept {
    const int back = m.day >= m.second_day ? 1 : m.day >= m.first_day ? 0 : -1;
    return normalized({m.first.year, m.first.index + back});
}
constexpr TermPlace term_after(const MonthTerms& m) noexcept {
    const int ahead = m.day < m.first_day ? 0 : m.day < m.second_day ? 1 : 2;
    return normalized({m.first.year, m.first.index + ahead});
}

// The sexagenary year and month of a minute of Korea's calendar time in a date's month, as an
// almanac reckons them: the month by the 절 in force, the year turning at 입춘.
struct AlmanacMonth {
    int year;   // the almanac's year, which 입춘 begins
    int month;  // its month from 0, the 寅 month that 입춘 begins, to 11, the 丑 month of 소한
    bool held;  // false when the 절 in force lies before the table
};

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the year, its month, then the minute
constexpr AlmanacMonth almanac_month(int year, int month, std::int64_t local_minute) noexcept {
    TermPlace sectional{year, 2 * (month - 1)};
    if (local_minute < solar_term_local_minute(year, sectional.index))
        sectional = normalized({year, sectional.index - 2});
    // 소한 (index 0) begins the last month of the year before; 입춘 (index 2) the first.
    const int k = sectional.index / 2;
    return {k == 0 ? sectional.year - 1 : sectional.year, (k + 11) % 12, in_term_table(sectional)};
}

}  // namespace lunisolar::detail
