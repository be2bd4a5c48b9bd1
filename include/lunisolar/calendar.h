// The Korean lunisolar calendar, as the Korea Astronomy and Space Science Institute publishes
// it, to lunar 2050, and computed by the same rule for the years after, to 2100: conversions
// between solar (proleptic Gregorian) dates and lunar dates of the years that its table holds,
// the lengths of lunar months and years, and the sexagenary names (ganji) of years, months and
// days.
//
// Everything here is constexpr and noexcept, allocates nothing and takes and returns plain
// values. A date that does not exist is never given a wrong answer: conversions give
// std::nullopt, lengths give 0, and names give an empty view.
//
// Every function that takes a SolarDate also takes the days and dates of std::chrono: sys_days,
// year_month_day, year_month_day_last, year_month_weekday and year_month_weekday_last (a date
// of those that is not ok() is one that does not exist).
#pragma once

#if defined(_MSVC_LANG) ? _MSVC_LANG < 202002L : __cplusplus < 202002L
#error "<lunisolar/calendar.h> needs C++20 or later (for example -std=c++20)"
#else  // the rest of the header, which only C++20 can read

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

#include "dates.h"
#include "detail/lookups.h"
#include "detail/text_form.h"

namespace lunisolar {

// ---------------------------------------------------------------------------------------------
// The values: SolarDate, LunarDate and Ganji (<lunisolar/dates.h>), and what a calendar shows
// of a day of the table: its solar and lunar dates, its weekday, and the ganji of its lunar year
// and of the day, found together from one place in the table.
struct CalendarDay {
    SolarDate solar;
    LunarDate lunar;
    std::chrono::weekday weekday;
    Ganji year_name;
    Ganji day_name;

    friend constexpr bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// ---------------------------------------------------------------------------------------------
// The table's range: lunar years first_lunar_year to last_lunar_year (1881 to 2100), solar days
// first_solar_day to last_solar_day (1881-01-30 to 2101-01-28).
inline constexpr int first_lunar_year = detail::FIRST_YEAR;
inline constexpr int last_lunar_year = detail::TABLE_LAST_YEAR;
inline constexpr SolarDate first_solar_day =
    detail::solar_of(std::chrono::year_month_day{detail::sys_days_of(detail::EPOCH_DAY_NUMBER)});
inline constexpr SolarDate last_solar_day = detail::solar_of(std::chrono::year_month_day{
    detail::sys_days_of(detail::EPOCH_DAY_NUMBER + detail::TABLE_DAYS - 1)});

// The last lunar year that KASI has published, 2050 (its last day solar 2051-02-10). The months
// of the years after it, 2051 to last_lunar_year, are computed from the new moons and the solar
// terms by the rule that rebuilds every published month; a new moon within a minute or two of
// midnight may yet move one of them by a day (docs/calendar.md lists those months).
inline constexpr int last_published_lunar_year = detail::PUBLISHED_LAST_YEAR;

// ---------------------------------------------------------------------------------------------
// Validity.

// A real date that std::chrono can hold: a year -32767 to 32767, a month 1 to 12, and a day from
// 1 to the month's last. A sys_days is valid within those years.
constexpr bool is_valid(SolarDate date) noexcept { return detail::is_valid_solar(date); }
constexpr bool is_valid(std::chrono::sys_days day) noexcept {
    return detail::in_day_range(day, detail::FIRST_DAY_NUMBER, detail::LAST_DAY_NUMBER);
}
template <detail::ChronoDate Date>
constexpr bool is_valid(Date date) noexcept {
    return is_valid(detail::solar_of(date));
}

// A date of the table: a month that the year has, and a day from 1 to its last.
constexpr bool is_valid(LunarDate date) noexcept {
    return detail::holds_day(detail::month_entry(date), date.day);
}

// Whether a lunar year of the table is one of the computed years, after
// last_published_lunar_year; false for a published year and for a year outside the table.
constexpr bool is_computed(int lunar_year) noexcept {
    return lunar_year > last_published_lunar_year && lunar_year <= last_lunar_year;
}
// Whether a date of the table lies in a computed year: a lunar date that exists in such a year,
// or a solar date of one; false for a date that does not exist or that the table does not hold.
constexpr bool is_computed(LunarDate date) noexcept {
    return is_computed(date.year) && is_valid(date);
}
constexpr bool is_computed(SolarDate date) noexcept {
    const std::int32_t offset = detail::table_offset(detail::solar_index(date));
    return detail::in_table(offset) && offset >= detail::COMPUTED_FROM;
}
constexpr bool is_computed(std::chrono::sys_days day) noexcept {
    return detail::in_day_range(day, detail::EPOCH_DAY_NUMBER + detail::COMPUTED_FROM,
                                detail::EPOCH_DAY_NUMBER + detail::TABLE_DAYS - 1);
}
template <detail::ChronoDate Date>
constexpr bool is_computed(Date date) noexcept {
    return is_computed(detail::solar_of(date));
}

// ---------------------------------------------------------------------------------------------
// Conversions.

// The lunar date of a solar date; std::nullopt for a date that does not exist or that the table
// does not hold.
constexpr std::optional<LunarDate> to_lunar(SolarDate date) noexcept {
    const std::int32_t offset = detail::table_offset(detail::solar_index(date));
    if (!detail::in_table(offset)) return std::nullopt;
    return detail::lunar_day_at(offset).date;
}
constexpr std::optional<LunarDate> to_lunar(std::chrono::sys_days day) noexcept {
    if (!detail::in_day_range(day, detail::EPOCH_DAY_NUMBER,
                              detail::EPOCH_DAY_NUMBER + detail::TABLE_DAYS - 1)) {
        return std::nullopt;
    }
    const auto offset =
        static_cast<std::int32_t>(detail::day_number(day) - detail::EPOCH_DAY_NUMBER);
    return detail::lunar_day_at(offset).date;
}
template <detail::ChronoDate Date>
constexpr std::optional<LunarDate> to_lunar(Date date) noexcept {
    return to_lunar(detail::solar_of(date));
}

// The solar date of a lunar date; std::nullopt for a lunar date that does not exist or that the
// table does not hold.
constexpr std::optional<SolarDate> to_solar(LunarDate date) noexcept {
    const detail::MonthEntry entry = detail::month_entry(date);
    if (!detail::holds_day(entry, date.day)) return std::nullopt;
    return detail::solar_day_of(entry, date.day).date;
}

// Both dates of a day of the table, its weekday and its names; std::nullopt for a date that
// does not exist or that the table does not hold.
constexpr std::optional<CalendarDay> calendar_day(SolarDate date) noexcept {
    const detail::SolarIndex index = detail::solar_index(date);
    const std::int32_t offset = detail::table_offset(index);
    if (!detail::in_table(offset)) return std::nullopt;
    const detail::TableDay lunar = detail::lunar_day_at(offset);
    const detail::DayIndices indices = detail::day_indices_of(date, index);
    return CalendarDay{date, lunar.date, indices.weekday, lunar.year_ganji, indices.ganji};
}
constexpr std::optional<CalendarDay> calendar_day(std::chrono::sys_days day) noexcept {
    if (!detail::in_day_range(day, detail::EPOCH_DAY_NUMBER,
                              detail::EPOCH_DAY_NUMBER + detail::TABLE_DAYS - 1)) {
        return std::nullopt;
    }
    const auto offset =
        static_cast<std::int32_t>(detail::day_number(day) - detail::EPOCH_DAY_NUMBER);
    const detail::TableDay lunar = detail::lunar_day_at(offset);
    const detail::SolarDay solar =
        detail::solar_day_at(offset + (detail::EPOCH_DAY_NUMBER - detail::FIRST_OF_1881));
    return CalendarDay{solar.date, lunar.date, solar.indices.weekday, lunar.year_ganji,
                       solar.indices.ganji};
}
template <detail::ChronoDate Date>
constexpr std::optional<CalendarDay> calendar_day(Date date) noexcept {
    return calendar_day(detail::solar_of(date));
}
// (Inlined always: a few lookups, which a call and the result's trip through memory would
// outweigh.)
[[gnu::always_inline]] constexpr std::optional<CalendarDay> calendar_day(LunarDate date) noexcept {
    const detail::MonthEntry entry = detail::month_entry(date);
    if (!detail::holds_day(entry, date.day)) return std::nullopt;
    const detail::SolarDay solar = detail::solar_day_of(entry, date.day);
    return CalendarDay{solar.date, date, solar.indices.weekday,
                       detail::row_ganji[detail::row_index(date.year)], solar.indices.ganji};
}

// The fields of a year_month_day, whether it is ok() or not.
constexpr SolarDate solar_date(std::chrono::year_month_day date) noexcept {
    return detail::solar_of(date);
}

// The date of a day; {0, 0, 0}, a date that is not valid, for a day beyond the years -32767 to
// 32767, which std::chrono's year_month_day cannot hold.
constexpr SolarDate solar_date(std::chrono::sys_days day) noexcept {
    if (!is_valid(day)) return {};
    return detail::solar_of(std::chrono::year_month_day{day});
}

// The day counted from the first of the date's month: day 1 is the first, day 0 the day before
// it, and negative days go further back, past the month and the year. std::nullopt for a month
// outside 1 to 12, a lunar month that the year does not have, or a day beyond the years -32767
// to 32767, which std::chrono's year_month_day cannot hold.
constexpr std::optional<std::chrono::sys_days> day_counted(SolarDate date) noexcept {
    if (date.month < 1 || date.month > 12) return std::nullopt;
    return detail::held_day(detail::first_of_month(date.year, date.month) + date.day - 1);
}
constexpr std::optional<std::chrono::sys_days> day_counted(LunarDate date) noexcept {
    const detail::MonthEntry entry = detail::month_entry(date);
    if (entry.days == 0) return std::nullopt;
    return detail::held_day(std::int64_t{detail::EPOCH_DAY_NUMBER} + entry.first_day + date.day -
                            1 - detail::UNIX_EPOCH_DAY_NUMBER);
}

// ---------------------------------------------------------------------------------------------
// Lengths.

// The length of a lunar month, 29 or 30; 0 when the year has no such month (a month outside 1
// to 12, a leap mark on a month that the year does not repeat, a year outside the table).
constexpr int lunar_month_days(int year, int month,  // NOLINT(*-easily-swappable-parameters)
                               bool leap) noexcept {
    return detail::month_entry({year, month, 1, leap}).days;
}

// The month that the year's leap month follows, 1 to 12; 0 when the year has none, or lies
// outside the table.
constexpr int leap_month(int year) noexcept {
    const std::size_t row = detail::row_index(year);
    return row < detail::TABLE_YEARS ? detail::leap_months[row] : 0;
}

// The length of a lunar year, 353 to 385 days; 0 outside the table.
constexpr int lunar_year_days(int year) noexcept {
    const std::size_t row = detail::row_index(year);
    return row < detail::TABLE_YEARS ? detail::year_start(row + 1) - detail::year_start(row) : 0;
}

// ---------------------------------------------------------------------------------------------
// Names: the ganji of a year, a month and a day, and their texts.

// The ganji of a lunar year, any year; 4 and 1984 are GAP-JAH, 1881 is SIN-SAH.
constexpr Ganji year_ganji(int lunar_year) noexcept { return detail::ganji_of_year(lunar_year); }

// The ganji of a lunar month: month 1 of a year takes the stem that follows twice the year's
// (so month 1 of a GAP or GEE year is BYEONG-EEN), the branch EEN, and each month takes the
// next ganji of the cycle. A leap month bears the ganji of the regular month before it. A month
// that the table does not hold (a month outside 1 to 12, a leap mark on a month that the year
// does not repeat, a year outside the table) gives a ganji that names nothing.
constexpr Ganji month_ganji(LunarDate date) noexcept {
    if (lunar_month_days(date.year, date.month, date.leap) == 0) return detail::NO_GANJI;
    const int year_stem = year_ganji(date.year).stem;
    return {static_cast<std::uint8_t>((2 * year_stem + date.month + 1) % 10),
            static_cast<std::uint8_t>((date.month + 1) % 12)};
}

// The ganji of a day, any day; the cycle runs on without a break, and 1970-01-01 was SIN-SAH.
// For a date that does not exist, a ganji that names nothing.
constexpr Ganji day_ganji(SolarDate date) noexcept {
    // Looked up in the table's solar years, reckoned in others.
    const detail::SolarIndex index = detail::solar_index(date);
    if (index.day >= 0) return detail::day_indices_of(date, index).ganji;
    return is_valid(date) ? detail::reckoned_ganji(std::chrono::sys_days{date}) : detail::NO_GANJI;
}
constexpr Ganji day_ganji(std::chrono::sys_days day) noexcept {
    return detail::reckoned_ganji(day);
}
template <detail::ChronoDate Date>
constexpr Ganji day_ganji(Date date) noexcept {
    return day_ganji(detail::solar_of(date));
}

// The ganji as the programs print it, "BYEONG-SIN"; in hangul, "병신"; in hanja, "丙申". Empty
// for a ganji that names nothing.
constexpr std::string_view romanized(Ganji ganji) noexcept {
    return detail::ganji_texts.romanized[detail::ganji_index(ganji)];
}
constexpr std::string_view hangul(Ganji ganji) noexcept {
    return detail::ganji_texts.hangul[detail::ganji_index(ganji)];
}
constexpr std::string_view hanja(Ganji ganji) noexcept {
    return detail::ganji_texts.hanja[detail::ganji_index(ganji)];
}

// The animal of the branch, "MONKEY", or in hangul, "원숭이". Empty for a ganji that names
// nothing.
constexpr std::string_view animal(Ganji ganji) noexcept {
    return detail::ganji_texts.animal[detail::ganji_index(ganji)];
}
constexpr std::string_view animal_hangul(Ganji ganji) noexcept {
    return detail::ganji_texts.animal_hangul[detail::ganji_index(ganji)];
}

// The ganji in the Revised Romanization of Korean, as one word, "Jeongmi", "Imin", "Gabo"
// (the hangul's sounds together, as the Romanization writes them), and the animal by its usual
// English name, "Goat". Empty for a ganji that names nothing.
constexpr std::string_view revised_romanization(Ganji ganji) noexcept {
    return detail::ganji_texts.revised_romanization[detail::ganji_index(ganji)];
}
constexpr std::string_view animal_english(Ganji ganji) noexcept {
    return detail::ganji_texts.animal_english[detail::ganji_index(ganji)];
}

// ---------------------------------------------------------------------------------------------
// Weekdays.

// The weekday of a solar date, as std::chrono gives it; one that is not ok() for a date that
// does not exist.
constexpr std::chrono::weekday weekday_of(SolarDate date) noexcept {
    // Looked up in the table's solar years, reckoned in others.
    const detail::SolarIndex index = detail::solar_index(date);
    if (index.day >= 0) return detail::day_indices_of(date, index).weekday;
    return is_valid(date) ? detail::reckoned_weekday(std::chrono::sys_days{date})
                          : std::chrono::weekday{8};
}
constexpr std::chrono::weekday weekday_of(std::chrono::sys_days day) noexcept {
    return detail::reckoned_weekday(day);
}
template <detail::ChronoDate Date>
constexpr std::chrono::weekday weekday_of(Date date) noexcept {
    return weekday_of(detail::solar_of(date));
}

// The weekday as the programs print it, "SUN" to "SAT", and in Korean, "일" to "토"; empty for
// a weekday that is not ok().
constexpr std::string_view weekday_name(std::chrono::weekday day) noexcept {
    return detail::weekday_names[std::min(day.c_encoding(), 7U)];
}
constexpr std::string_view weekday_hangul(std::chrono::weekday day) noexcept {
    return detail::weekday_hangul[std::min(day.c_encoding(), 7U)];
}

// ---------------------------------------------------------------------------------------------
// The text form of a date: 2033-12-22, and for a lunar date 2033-11L-01, an L after the month of
// a leap month. The year has at least four digits, and a sign when it is negative; the month
// and the day two.

// Writes the date into [first, last), as std::to_chars writes a number: ptr is one past the
// last character written. std::errc::value_too_large, and ptr == last, when the text does not
// fit; std::errc::invalid_argument, and ptr == first, for a month or a day outside 0 to 99,
// which the form cannot hold.
constexpr std::to_chars_result to_chars(char* first, char* last, const SolarDate& date) noexcept {
    return detail::write_date(first, last, date.year, date.month, false, date.day);
}
constexpr std::to_chars_result to_chars(char* first, char* last, const LunarDate& date) noexcept {
    return detail::write_date(first, last, date.year, date.month, date.leap, date.day);
}

// Reads a date in that form from the front of [first, last), as std::from_chars reads a number:
// ptr is one past the last character read. std::errc::invalid_argument, and ptr == first, when
// the text does not start with the form (an L is read only in a lunar date);
// std::errc::result_out_of_range when the year does not fit an int. The date read need not
// exist: is_valid says whether it does.
constexpr std::from_chars_result from_chars(const char* first, const char* last,
                                            SolarDate& date) noexcept {
    detail::DateFields fields;
    const std::from_chars_result result = detail::read_date(first, last, false, fields);
    if (result.ec == std::errc{}) date = {fields.year, fields.month, fields.day};
    return result;
}
constexpr std::from_chars_result from_chars(const char* first, const char* last,
                                            LunarDate& date) noexcept {
    detail::DateFields fields;
    const std::from_chars_result result = detail::read_date(first, last, true, fields);
    if (result.ec == std::errc{}) date = {fields.year, fields.month, fields.day, fields.leap};
    return result;
}

}  // namespace lunisolar

#endif  // C++20
