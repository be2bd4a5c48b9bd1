// The Korean lunisolar calendar, as the Korea Astronomy and Space Science Institute publishes
// it: conversions between solar (proleptic Gregorian) dates and lunar dates of the years that
// its table holds, the lengths of lunar months and years, and the sexagenary names of years,
// months and days.
//
// Everything here is constexpr and noexcept, allocates nothing and takes and returns plain
// values. A date that does not exist is never given a wrong answer: conversions give
// std::nullopt, lengths give 0, and names give an empty view.
#pragma once

#if defined(_MSVC_LANG) ? _MSVC_LANG < 202002L : __cplusplus < 202002L
#error "<lunisolar/calendar.h> needs C++20 or later (for example -std=c++20)"
#else  // the rest of the header, which only C++20 can read

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "dates.h"
#include "detail/gregorian.h"
#include "detail/month_table.h"
#include "detail/names.h"
#include "detail/solar_months.h"

namespace lunisolar {

// The fields of a year_month_day, whether it is ok() or not.
constexpr SolarDate solar_date(std::chrono::year_month_day date) noexcept {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

// The date of a day; for a day beyond the years -32767 to 32767, which std::chrono's
// year_month_day cannot hold, {0, 0, 0}, a date that is not valid.
constexpr SolarDate solar_date(std::chrono::sys_days day) noexcept {
    if (!detail::in_day_range(day, detail::FIRST_DAY_NUMBER, detail::LAST_DAY_NUMBER)) return {};
    return solar_date(std::chrono::year_month_day{day});
}

// The table's range: lunar years first_lunar_year to last_lunar_year, solar days first_solar_day
// to last_solar_day.
inline constexpr int first_lunar_year = detail::FIRST_YEAR;
inline constexpr int last_lunar_year = detail::TABLE_LAST_YEAR;
inline constexpr SolarDate first_solar_day =
    solar_date(detail::sys_days_of(detail::EPOCH_DAY_NUMBER));
inline constexpr SolarDate last_solar_day = solar_date(
    detail::sys_days_of(detail::EPOCH_DAY_NUMBER + detail::year_start[detail::TABLE_YEARS] - 1));

// A real date that std::chrono can hold: a year -32767 to 32767, a month 1 to 12, and a day from
// 1 to the month's last.
constexpr bool is_valid(SolarDate date) noexcept {
    return date.year >= -32767 && date.year <= 32767 && date.day >= 1 &&
           date.day <= detail::days_in_month(date);
}

// The length of a lunar month, 29 or 30; 0 when the year has no such month (a month outside 1 to
// 12, a leap mark on a month that the year does not repeat, a year outside the table).
namespace detail {

// The table's entry for the month of a lunar date (its day aside): one of no days when the
// table has no such month.
constexpr MonthEntry month_entry(LunarDate date) {
    const std::size_t row = row_index(date.year);
    const std::size_t month_index = static_cast<unsigned>(date.month) - 1U;
    if (row >= TABLE_YEARS || month_index >= 12) return {0, 0, {}};
    return month_entries[row][month_index][date.leap ? 1 : 0];
}

// Whether the month holds day `day`: one test, as a day below 1 wraps round.
constexpr bool holds_day(MonthEntry entry, int day) {
    return static_cast<unsigned>(day) - 1U < static_cast<unsigned>(entry.days);
}

}  // namespace detail

constexpr int lunar_month_days(int year, int month,  // NOLINT: fixed order
                               bool leap) noexcept {
    return detail::month_entry({year, month, 1, leap}).days;
}

constexpr bool is_valid(LunarDate date) noexcept {
    return date.day >= 1 && date.day <= lunar_month_days(date.year, date.month, date.leap);
}

// The month that the year's leap month follows, 1 to 12; 0 when the year has none, or lies
// outside the table.
constexpr int leap_month(int year) noexcept {
    const std::size_t row = detail::row_index(year);
    if (row >= detail::TABLE_YEARS) return 0;
    const int slot = detail::leap_slot[row];
    return slot < static_cast<int>(detail::SLOTS_PER_YEAR) ? slot : 0;
}

// The length of a lunar year, 353 to 385 days; 0 outside the table.
constexpr int lunar_year_days(int year) noexcept {
    const std::size_t row = detail::row_index(year);
    return row < detail::TABLE_YEARS ? detail::year_days[row] : 0;
}

namespace detail {

// Each month of the table and each solar month it spans as a date whose day is still to be set:
// a date made whole from one load, not assembled from its parts, which the processor would have
// to wait for when the date is next read whole.
inline constexpr auto lunar_months = [] {
    std::array<LunarDate, MONTH_COUNT> months{};
    for (std::size_t k = 0; k < months.size(); ++k) {
        const TableMonth& m = table_months[k];
        months[k] = {FIRST_YEAR + m.row, m.number, 0, m.leap};
    }
    return months;
}();

// The name of each month's year.
inline constexpr auto month_year_ganji = [] {
    std::array<Ganji, MONTH_COUNT> names{};
    for (std::size_t k = 0; k < names.size(); ++k) {
        names[k] = ganji_of_year(FIRST_YEAR + table_months[k].row);
    }
    return names;
}();

inline constexpr auto solar_month_dates = [] {
    std::array<SolarDate, SOLAR_MONTH_COUNT> months{};
    for (std::size_t k = 0; k < months.size(); ++k) {
        months[k] = {solar_months[k].year, solar_months[k].month, 0};
    }
    return months;
}();

// The weekday repeats every 7 days and the day's name every 60, so both repeat every 420 days:
// entry i of day_indices is that of the day i days after solar 1881-01-01, and of every 420th
// day on. Each solar month of the table keeps the entry of its first day, so that the entry of
// any of its days is a lookup away, without a remainder (the table runs on for 31 days).
struct DayIndices {
    std::chrono::weekday weekday;
    Ganji ganji;
};

inline constexpr std::int32_t DAY_PERIOD = 7 * 60;

inline constexpr auto day_indices = [] {
    std::array<DayIndices, DAY_PERIOD + 31> indices{};
    for (std::int32_t i = 0; i < DAY_PERIOD + 31; ++i) {
        const std::chrono::sys_days day = sys_days_of(FIRST_OF_1881 + i);
        indices[static_cast<std::size_t>(i)] = {
            std::chrono::weekday{day},
            ganji_at(static_cast<unsigned>(FIRST_OF_1881 + i + 14) % 60)};
    }
    return indices;
}();

inline constexpr auto month_name_phase = [] {
    std::array<std::uint16_t, SOLAR_MONTH_COUNT> phase{};
    for (std::size_t k = 0; k < phase.size(); ++k)
        phase[k] = static_cast<std::uint16_t>(solar_month_start[k] % DAY_PERIOD);
    return phase;
}();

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
    return static_cast<std::uint32_t>(offset) < static_cast<std::uint32_t>(TableBlocks::DAYS);
}

// The lunar date of a day of the table, and the name of its year.
struct TableDay {
    LunarDate date;
    Ganji year_ganji;
};

constexpr TableDay lunar_day_at(std::int32_t offset) noexcept {
    const MonthPosition at = TableBlocks::locate_in_run(offset);
    LunarDate date = lunar_months[at.month];
    date.day = at.day + 1;
    return {date, month_year_ganji[at.month]};
}

// The days from lunar 1881-01-01 to a solar date of the table's solar years, -1 or less for
// another date.
constexpr std::int32_t table_offset(SolarIndex index) noexcept {
    return index.day + (FIRST_OF_1881 - EPOCH_DAY_NUMBER);
}

}  // namespace detail

constexpr std::optional<LunarDate> to_lunar(std::chrono::sys_days day) noexcept {
    if (!detail::in_day_range(day, detail::EPOCH_DAY_NUMBER,
                              detail::EPOCH_DAY_NUMBER + detail::TableBlocks::DAYS - 1)) {
        return std::nullopt;
    }
    return detail::lunar_day_at(
               static_cast<std::int32_t>(detail::day_number(day) - detail::EPOCH_DAY_NUMBER))
        .date;
}

// std::nullopt for a date that does not exist or that the table does not hold.
constexpr std::optional<LunarDate> to_lunar(SolarDate date) noexcept {
    const std::int32_t offset = detail::table_offset(detail::solar_index(date));
    if (!detail::in_table(offset)) return std::nullopt;
    return detail::lunar_day_at(offset).date;
}

constexpr std::optional<LunarDate> to_lunar(std::chrono::year_month_day date) noexcept {
    return date.ok() ? to_lunar(solar_date(date)) : std::nullopt;
}

// The day counted from the first of the date's month: day 1 is the first, day 0 the day before
// it, and negative days go further back, past the month and the year. std::nullopt for a month
// outside 1 to 12, a lunar month that the year does not have, or a day beyond the years -32767
// to 32767, which std::chrono's year_month_day cannot hold.
constexpr std::optional<std::chrono::sys_days> day_counted(SolarDate date) noexcept {
    if (date.month < 1 || date.month > 12) return std::nullopt;
    const std::int64_t day = detail::first_of_month(date.year, date.month) + date.day - 1;
    if (day < detail::FIRST_DAY_NUMBER - detail::UNIX_EPOCH_DAY_NUMBER ||
        day > detail::LAST_DAY_NUMBER - detail::UNIX_EPOCH_DAY_NUMBER) {
        return std::nullopt;
    }
    return std::chrono::sys_days{std::chrono::days{static_cast<std::chrono::days::rep>(day)}};
}

constexpr std::optional<std::chrono::sys_days> day_counted(LunarDate date) noexcept {
    const detail::MonthEntry entry = detail::month_entry(date);
    if (entry.days == 0) return std::nullopt;
    const std::int64_t day = std::int64_t{detail::EPOCH_DAY_NUMBER} + entry.first_day + date.day -
                             1 - detail::UNIX_EPOCH_DAY_NUMBER;
    if (day < detail::FIRST_DAY_NUMBER - detail::UNIX_EPOCH_DAY_NUMBER ||
        day > detail::LAST_DAY_NUMBER - detail::UNIX_EPOCH_DAY_NUMBER) {
        return std::nullopt;
    }
    return std::chrono::sys_days{std::chrono::days{static_cast<std::chrono::days::rep>(day)}};
}

// std::nullopt for a lunar date that does not exist or that the table does not hold.
constexpr std::optional<SolarDate> to_solar(LunarDate date) noexcept {
    const detail::MonthEntry entry = detail::month_entry(date);
    if (!detail::holds_day(entry, date.day)) return std::nullopt;
    const std::int32_t offset = entry.first_day + date.day - 1;
    const detail::MonthPosition at = detail::SolarBlocks::locate_in_run(
        offset + (detail::EPOCH_DAY_NUMBER - detail::FIRST_OF_1881));
    SolarDate solar = detail::solar_month_dates[at.month];
    solar.day = at.day + 1;
    return solar;
}

namespace detail {

// The names of each pair of a stem and a branch below 16, empty for the pairs that name
// nothing, so that any pair finds its name with one test and one lookup.
inline constexpr std::size_t GANJI_SLOTS = std::size_t{16} * 16;

// One more entry, empty, for the pairs beyond the tables.
struct GanjiTexts {
    std::array<std::string_view, GANJI_SLOTS + 1> romanized{};
    std::array<std::string_view, GANJI_SLOTS + 1> hangul{};
    std::array<std::string_view, GANJI_SLOTS + 1> hanja{};
    std::array<std::string_view, GANJI_SLOTS + 1> animal{};
    std::array<std::string_view, GANJI_SLOTS + 1> animal_hangul{};
};

// A pair's index into the tables of ganji_texts: GANJI_SLOTS, an empty entry, for a pair beyond
// them.
constexpr std::size_t ganji_index(Ganji ganji) {
    return (ganji.stem | ganji.branch) < 16 ? std::size_t{ganji.stem} * 16 + ganji.branch
                                            : GANJI_SLOTS;
}

inline constexpr GanjiTexts ganji_texts = [] {
    GanjiTexts names;
    for (std::uint8_t stem = 0; stem < 16; ++stem) {
        for (std::uint8_t branch = 0; branch < 16; ++branch) {
            const std::uint8_t place = cycle_place(stem, branch);
            if (place == NO_PLACE) continue;
            const std::size_t pair = ganji_index({stem, branch});
            names.romanized[pair] = cycle_names[place].romanized.view();
            names.hangul[pair] = cycle_names[place].hangul.view();
            names.hanja[pair] = cycle_names[place].hanja.view();
            names.animal[pair] = animal_names[branch];
            names.animal_hangul[pair] = animal_hangul_names[branch];
        }
    }
    return names;
}();

// A pair that names nothing, for what has no name.
inline constexpr Ganji NO_GANJI{0, 1};

}  // namespace detail

// The name of a lunar year; 4 and 1984 are GAP-JAH, 1881 is SIN-SAH.
constexpr Ganji year_ganji(int lunar_year) noexcept { return detail::ganji_of_year(lunar_year); }

// The name of a lunar month: month 1 of a year takes the stem that follows twice the year's
// (so month 1 of a GAP or GEE year is BYEONG-EEN), the branch EEN, and each month takes the
// next name of the cycle. A leap month bears the name of the regular month before it. A month
// that the table does not hold (a month outside 1 to 12, a leap mark on a month that the year
// does not repeat, a year outside the table) gives a pair that names nothing.
constexpr Ganji month_ganji(LunarDate date) noexcept {
    if (lunar_month_days(date.year, date.month, date.leap) == 0) return detail::NO_GANJI;
    const int year_stem = year_ganji(date.year).stem;
    return {static_cast<std::uint8_t>((2 * year_stem + date.month + 1) % 10),
            static_cast<std::uint8_t>((date.month + 1) % 12)};
}

// The name of a day; the cycle runs on without a break, and 1970-01-01 was SIN-SAH (place 17).
constexpr Ganji day_ganji(std::chrono::sys_days day) noexcept {
    // The remainder lies in -59 to 59; adding 60 + 17 makes it a place.
    return detail::ganji_at(static_cast<unsigned>(day.time_since_epoch().count() % 60 + 77) % 60);
}

// For a date that does not exist, a pair that names nothing.
namespace detail {

constexpr Ganji reckoned_day_ganji(SolarDate date) noexcept {
    if (!is_valid(date)) return NO_GANJI;
    return day_ganji(std::chrono::sys_days{std::chrono::year_month_day(date)});
}

}  // namespace detail

constexpr Ganji day_ganji(SolarDate date) noexcept {
    // Looked up in the table's solar years, reckoned in others.
    const detail::SolarIndex index = detail::solar_index(date);
    return index.day >= 0 ? detail::day_indices_of(date, index).ganji
                          : detail::reckoned_day_ganji(date);
}

// The name as the programs print it, "BYEONG-SIN"; in hangul, "병신"; in hanja, "丙申". Empty for
// a pair that names nothing.
constexpr std::string_view romanized(Ganji ganji) noexcept {
    return detail::ganji_texts.romanized[detail::ganji_index(ganji)];
}
constexpr std::string_view hangul(Ganji ganji) noexcept {
    return detail::ganji_texts.hangul[detail::ganji_index(ganji)];
}
constexpr std::string_view hanja(Ganji ganji) noexcept {
    return detail::ganji_texts.hanja[detail::ganji_index(ganji)];
}

// The animal of the branch, "MONKEY", or in hangul, "원숭이". Empty for a pair that names
// nothing.
constexpr std::string_view animal(Ganji ganji) noexcept {
    return detail::ganji_texts.animal[detail::ganji_index(ganji)];
}
constexpr std::string_view animal_hangul(Ganji ganji) noexcept {
    return detail::ganji_texts.animal_hangul[detail::ganji_index(ganji)];
}

// The weekday of a solar date, as std::chrono gives it; one that is not ok() for a date that
// does not exist.
namespace detail {

constexpr std::chrono::weekday reckoned_weekday(SolarDate date) noexcept {
    if (!is_valid(date)) return std::chrono::weekday{8};
    return std::chrono::weekday{std::chrono::sys_days{std::chrono::year_month_day(date)}};
}

}  // namespace detail

constexpr std::chrono::weekday weekday_of(SolarDate date) noexcept {
    // Looked up in the table's solar years, reckoned in others.
    const detail::SolarIndex index = detail::solar_index(date);
    return index.day >= 0 ? detail::day_indices_of(date, index).weekday
                          : detail::reckoned_weekday(date);
}

// What a calendar shows of a day of the table: its solar and lunar dates, its weekday, and the
// names of its lunar year and of the day, found together from one place in the table.
struct CalendarDay {
    SolarDate solar;
    LunarDate lunar;
    std::chrono::weekday weekday;
    Ganji year_name;
    Ganji day_name;

    friend constexpr bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// std::nullopt for a date that does not exist or that the table does not hold.
constexpr std::optional<CalendarDay> calendar_day(SolarDate date) noexcept {
    const detail::SolarIndex index = detail::solar_index(date);
    const std::int32_t offset = detail::table_offset(index);
    if (!detail::in_table(offset)) return std::nullopt;
    const detail::TableDay lunar = detail::lunar_day_at(offset);
    const detail::DayIndices names = detail::day_indices_of(date, index);
    return CalendarDay{date, lunar.date, names.weekday, lunar.year_ganji, names.ganji};
}

constexpr std::optional<CalendarDay> calendar_day(LunarDate date) noexcept {
    const detail::MonthEntry entry = detail::month_entry(date);
    if (!detail::holds_day(entry, date.day)) return std::nullopt;
    const std::int32_t index =
        entry.first_day + date.day - 1 + (detail::EPOCH_DAY_NUMBER - detail::FIRST_OF_1881);
    const detail::MonthPosition at = detail::SolarBlocks::locate_in_run(index);
    SolarDate solar = detail::solar_month_dates[at.month];
    solar.day = at.day + 1;
    const detail::DayIndices names =
        detail::day_indices[detail::month_name_phase[at.month] + static_cast<unsigned>(at.day)];
    return CalendarDay{solar, date, names.weekday, entry.year_ganji, names.ganji};
}

// The weekday as the programs print it, "SUN" to "SAT"; empty for a weekday that is not ok().
constexpr std::string_view weekday_name(std::chrono::weekday day) noexcept {
    return detail::weekday_names[std::min(day.c_encoding(), 7U)];
}

}  // namespace lunisolar

#endif  // C++20
