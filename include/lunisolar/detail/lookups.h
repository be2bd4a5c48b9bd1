// How the calendar's functions find their answers in the tables: each conversion is a few
// lookups, one test of the range and no search.
#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "../dates.h"
#include "civil_days.h"
#ifdef LUNISOLAR_TABLES_AT_STARTUP
// data/startup_tables.h, on the include path of the target lunisolar_calendar_startup.
#include "startup_tables.h"
#else
#include "generated/tables.h"
#endif
#include "gregorian.h"
#include "names.h"
#include "table_range.h"
#include "table_types.h"

namespace lunisolar::detail {

// A ganji that names nothing, for what has no name.
inline constexpr Ganji NO_GANJI{0, 1};

// A real date that std::chrono can hold.
constexpr bool is_valid_solar(SolarDate date) noexcept {
    return date.year >= -32767 && date.year <= 32767 && date.day >= 1 &&
           date.day <= days_in_month(date);
}

// The table's entry for the month of a lunar date (its day aside): one of no days when the
// table has no such month.
constexpr MonthEntry month_entry(LunarDate date) noexcept {
    const std::size_t row = row_index(date.year);
    const std::size_t month_index = static_cast<unsigned>(date.month) - 1U;
    if (row >= TABLE_YEARS || month_index >= 12) return {0, 0};
    return month_entries[(row * 12 + month_index) * 2 + (date.leap ? 1 : 0)];
}

// The ganji of each year of the table, by its row: a lookup, where reckoning it would take two
// remainders on the way to its texts.
inline constexpr auto row_ganji = [] {
    std::array<Ganji, TABLE_YEARS> ganji{};
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) {
        ganji[r] = ganji_of_year(FIRST_YEAR + static_cast<int>(r));
    }
    return ganji;
}();

// The days from lunar 1881-01-01 to the first day of the year of row `row`, the first day of its
// month 1; TABLE_DAYS, the length of the whole table, for the row after the last.
constexpr std::int32_t year_start(std::size_t row) noexcept {
    return row < TABLE_YEARS ? month_entries[row * 12 * 2].first_day : TABLE_DAYS;
}

// The days from lunar 1881-01-01 to the first day of the first computed year, the year after
// the last that KASI published.
inline constexpr std::int32_t COMPUTED_FROM = year_start(row_index(PUBLISHED_LAST_YEAR + 1));

// Whether the month holds day `day`: one test, as a day below 1 wraps round.
constexpr bool holds_day(MonthEntry entry, int day) noexcept {
    return static_cast<unsigned>(day) - 1U < static_cast<unsigned>(entry.days);
}

// The days from solar 1881-01-01 to a date of the table's solar years, looked up, and its solar
// month's index; an index of -1 for a date of other years, or one that does not exist.
struct SolarIndex {
    std::int32_t day;
    std::uint32_t month;
};

constexpr SolarIndex solar_index(SolarDate date) noexcept {
    const std::size_t year_index = row_index(date.year);
    const std::size_t month_index = static_cast<unsigned>(date.month) - 1U;
    if (year_index >= SOLAR_YEARS || month_index >= 12) return {-1, 0};
    const std::size_t month = year_index * 12 + month_index;
    const std::int32_t first = solar_month_start[month];
    const unsigned day_index = static_cast<unsigned>(date.day) - 1U;
    if (day_index >= static_cast<unsigned>(solar_month_start[month + 1] - first)) return {-1, 0};
    return {first + static_cast<std::int32_t>(day_index), static_cast<std::uint32_t>(month)};
}

// The day indices of a date of the table's solar years.
constexpr DayIndices day_indices_of(SolarDate date, SolarIndex index) noexcept {
    return day_indices[month_name_phase[index.month] + static_cast<unsigned>(date.day - 1)];
}

// Whether the table holds the day `offset` days after lunar 1881-01-01; one test, as a day
// before it wraps round to a large unsigned number.
constexpr bool in_table(std::int32_t offset) noexcept {
    return static_cast<std::uint32_t>(offset) < static_cast<std::uint32_t>(TABLE_DAYS);
}

// The lunar date of a day of the table, and the ganji of its year.
struct TableDay {
    LunarDate date;
    Ganji year_ganji;
};

constexpr TableDay lunar_day_at(std::int32_t offset) noexcept {
    const MonthPosition at = locate_in_run(table_blocks, offset);
    const TableMonth month = table_months[at.month];
    return {{month.year, month.number, at.day + 1, month.leap}, month.year_ganji};
}

// The days from lunar 1881-01-01 to a solar date of the table's solar years, -1 or less for
// another date.
constexpr std::int32_t table_offset(SolarIndex index) noexcept {
    return index.day + (FIRST_OF_1881 - EPOCH_DAY_NUMBER);
}

// The solar date of a day of the table's solar months, `index` days after solar 1881-01-01,
// and its day indices.
struct SolarDay {
    SolarDate date;
    DayIndices indices;
};

constexpr SolarDay solar_day_at(std::int32_t index) noexcept {
    const MonthPosition at = locate_in_run(solar_blocks, index);
    // The solar months run from January 1881, twelve a year.
    const auto month = static_cast<std::uint32_t>(at.month);
    const SolarDate date{FIRST_YEAR + static_cast<int>(month / 12),
                         static_cast<int>(month % 12) + 1, at.day + 1};
    return {date, day_indices[month_name_phase[at.month] + static_cast<unsigned>(at.day)]};
}

// The solar day of a lunar month's entry and a day it holds.
constexpr SolarDay solar_day_of(MonthEntry entry, int day) noexcept {
    return solar_day_at(entry.first_day + day - 1 + (EPOCH_DAY_NUMBER - FIRST_OF_1881));
}

// The texts of each ganji, as views into the string that holds the names of the cycle, one after
// another (cycle_name), and into the animals' names; in a module that derives its tables at its
// start (startup_tables.h), made there.
static_assert(std::size(ganji_text_bytes) == cycle_names_size() + 1,
              "the names of the cycle, one after another, and the closing null");
#ifndef LUNISOLAR_TABLES_AT_STARTUP
inline constexpr GanjiTexts ganji_texts = [] {
    GanjiTexts texts;
    ganji_texts_in(ganji_text_bytes, texts);
    return texts;
}();
#endif

// The days from 1970-01-01 within the range of std::chrono's year_month_day, or nothing.
constexpr std::optional<std::chrono::sys_days> held_day(std::int64_t day) noexcept {
    if (day < FIRST_DAY_NUMBER - UNIX_EPOCH_DAY_NUMBER ||
        day > LAST_DAY_NUMBER - UNIX_EPOCH_DAY_NUMBER) {
        return std::nullopt;
    }
    return std::chrono::sys_days{std::chrono::days{static_cast<std::chrono::days::rep>(day)}};
}

// The ganji and the weekday of any day, reckoned: the cycle of 60 runs on without a break, and
// 1970-01-01 was SIN-SAH (place 17), a Thursday. The remainders lie in -59 to 59 and -6 to 6;
// adding a multiple of the period makes them places.
constexpr Ganji reckoned_ganji(std::chrono::sys_days day) noexcept {
    return ganji_at(static_cast<unsigned>(day.time_since_epoch().count() % 60 + 77) % 60);
}
constexpr std::chrono::weekday reckoned_weekday(std::chrono::sys_days day) noexcept {
    return std::chrono::weekday{static_cast<unsigned>(day.time_since_epoch().count() % 7 + 11) % 7};
}

// A date of std::chrono's calendar types as a SolarDate; one that is not valid when the date is
// not ok().
constexpr SolarDate solar_of(std::chrono::year_month_day date) noexcept {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}
constexpr SolarDate solar_of(std::chrono::year_month_day_last date) noexcept {
    if (!date.ok()) return {static_cast<int>(date.year()), 0, 0};
    return solar_of(std::chrono::year_month_day{date});
}
template <typename WeekdayDate>
constexpr SolarDate solar_of_weekday_date(WeekdayDate date) noexcept {
    if (!date.ok()) return {static_cast<int>(date.year()), 0, 0};
    return solar_of(std::chrono::year_month_day{std::chrono::sys_days{date}});
}
constexpr SolarDate solar_of(std::chrono::year_month_weekday date) noexcept {
    return solar_of_weekday_date(date);
}
constexpr SolarDate solar_of(std::chrono::year_month_weekday_last date) noexcept {
    return solar_of_weekday_date(date);
}

// The calendar types of std::chrono other than sys_days, which a SolarDate stands for.
template <typename T>
concept ChronoDate = std::same_as<T, std::chrono::year_month_day> ||
    std::same_as<T, std::chrono::year_month_day_last> ||
    std::same_as<T, std::chrono::year_month_weekday> ||
    std::same_as<T, std::chrono::year_month_weekday_last>;

}  // namespace lunisolar::detail
