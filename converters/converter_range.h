// The converters' range: the lunar years 1881 to 2043, the first 163 rows of the calendar's
// table, 59,534 days from solar 1881-01-30 to 2044-01-29. The library's table runs on; the
// converters keep the range that their prompts name.
#pragma once

#include <lunisolar/calendar.h>

namespace lunisolar::converters {

inline constexpr int first_year = 1881;
inline constexpr int last_year = 2043;
inline constexpr int year_count = last_year - first_year + 1;

// The days of the range's lunar years, counted from the table.
constexpr int range_days() noexcept {
    int days = 0;
    for (int year = first_year; year <= last_year; ++year) days += lunar_year_days(year);
    return days;
}

static_assert(first_year == first_lunar_year && last_year <= last_lunar_year,
              "the converters' years lie in the calendar's table, from its first year");
static_assert(year_count == 163 && range_days() == 59534, "the converters' 163 years: 59,534 days");
static_assert(to_solar(LunarDate{first_year, 1, 1, false}) == SolarDate{1881, 1, 30},
              "the range starts on solar 1881-01-30");
static_assert(to_solar(LunarDate{last_year, 12, lunar_month_days(last_year, 12, false), false}) ==
                  SolarDate{2044, 1, 29},
              "the range ends on solar 2044-01-29");

}  // namespace lunisolar::converters
