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
#endif

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "detail/gregorian.h"
#include "detail/month_table.h"
#include "detail/names.h"
#include "detail/solar_months.h"

namespace lunisolar {

// A date of the proleptic Gregorian calendar. It need not be valid; the functions that take one
// say what they do with one that is not.
struct SolarDate {
    std::int16_t year;
    std::int16_t month;
    std::int16_t day;

    friend constexpr bool operator==(const SolarDate&, const SolarDate&) = default;

    // A month or a day that std::chrono cannot hold becomes 0, so that the result is not ok().
    constexpr operator std::chrono::year_month_day() const noexcept {  // NOLINT: converts freely
        const auto part = [](std::int16_t n, int last) {
            return static_cast<unsigned>(n >= 0 && n <= last ? n : 0);
        };
        return {std::chrono::year{year}, std::chrono::month{part(month, 12)},
                std::chrono::day{part(day, 31)}};
    }
};

// A date of the lunar calendar: `leap` marks a day of the leap month that follows the regular
// month `month` and bears its number.
struct LunarDate {
    std::int16_t year;
    std::int16_t month;
    std::int16_t day;
    bool leap;

    friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
};

constexpr SolarDate solar_date(std::chrono::year_month_day date) noexcept {
    return {static_cast<std::int16_t>(static_cast<int>(date.year())),
            static_cast<std::int16_t>(static_cast<unsigned>(date.month())),
            static_cast<std::int16_t>(static_cast<unsigned>(date.day()))};
}

constexpr SolarDate solar_date(std::chrono::sys_days day) noexcept {
    return solar_date(std::chrono::year_month_day{day});
}

// The table's range: lunar years first_lunar_year to last_lunar_year, solar days first_solar_day
// to last_solar_day.
inline constexpr std::int16_t first_lunar_year = detail::FIRST_YEAR;
inline constexpr std::int16_t last_lunar_year = detail::TABLE_LAST_YEAR;
inline constexpr SolarDate first_solar_day =
    solar_date(detail::sys_days_of(detail::EPOCH_DAY_NUMBER));
inline constexpr SolarDate last_solar_day = solar_date(
    detail::sys_days_of(detail::EPOCH_DAY_NUMBER + detail::year_start[detail::TABLE_YEARS] - 1));

// The length of a solar month, 28 to 31; 0 for a month outside 1 to 12.
constexpr int solar_month_days(std::int16_t year, std::int16_t month) noexcept {
    return detail::days_in_month(year, month);
}

constexpr bool is_valid(SolarDate date) noexcept {
    return date.day >= 1 && date.day <= solar_month_days(date.year, date.month);
}

// The length of a lunar month, 29 or 30; 0 when the year has no such month (a month outside 1 to
// 12, a leap mark on a month that the year does not repeat, a year outside the table).
constexpr int lunar_month_days(std::int16_t year, std::int16_t month,  // NOLINT: fixed order
                               bool leap) noexcept {
    const std::size_t row = detail::row_index(year);
    if (row >= detail::TABLE_YEARS || month < 1 || month > 12) return 0;
    if (leap && detail::leap_slot[row] != month) return 0;
    const auto slot = static_cast<std::size_t>(detail::slot_of_month(row, month, leap));
    return detail::slot_days(detail::lunar_month_table[row][slot]);
}

constexpr bool is_valid(LunarDate date) noexcept {
    return date.day >= 1 && date.day <= lunar_month_days(date.year, date.month, date.leap);
}

// The month that the year's leap month follows, 1 to 12; 0 when the year has none, or lies
// outside the table.
constexpr int leap_month(std::int16_t year) noexcept {
    const std::size_t row = detail::row_index(year);
    if (row >= detail::TABLE_YEARS) return 0;
    const int slot = detail::leap_slot[row];
    return slot < static_cast<int>(detail::SLOTS_PER_YEAR) ? slot : 0;
}

// The length of a lunar year, 353 to 385 days; 0 outside the table.
constexpr int lunar_year_days(std::int16_t year) noexcept {
    const std::size_t row = detail::row_index(year);
    return row < detail::TABLE_YEARS ? detail::year_days[row] : 0;
}

namespace detail {

// The lunar date of the day `offset` days after lunar 1881-01-01, if the table holds it.
constexpr std::optional<LunarDate> lunar_date_at(std::int32_t offset) noexcept {
    if (offset < 0 || offset >= TableBlocks::DAYS) return std::nullopt;
    const MonthPosition at = TableBlocks::locate(offset);
    const TableMonth& m = table_months[at.month];
    return LunarDate{static_cast<std::int16_t>(FIRST_YEAR + m.row), m.number,
                     static_cast<std::int16_t>(at.day + 1), m.leap};
}

}  // namespace detail

constexpr std::optional<LunarDate> to_lunar(std::chrono::sys_days day) noexcept {
    const std::int64_t offset = detail::day_number(day) - detail::EPOCH_DAY_NUMBER;
    if (offset < 0 || offset >= detail::TableBlocks::DAYS) return std::nullopt;
    return detail::lunar_date_at(static_cast<std::int32_t>(offset));
}

// std::nullopt for a date that does not exist or that the table does not hold.
constexpr std::optional<LunarDate> to_lunar(SolarDate date) noexcept {
    if (!is_valid(date)) return std::nullopt;
    // The first of the month is looked up in the table's solar months.
    const std::size_t year_index = detail::row_index(date.year);
    if (year_index >= detail::SOLAR_YEARS) return std::nullopt;
    const std::int32_t first =
        detail::solar_month_start[year_index * 12 + static_cast<std::size_t>(date.month - 1)];
    return detail::lunar_date_at(first + date.day - 1 +
                                 (detail::FIRST_OF_1881 - detail::EPOCH_DAY_NUMBER));
}

constexpr std::optional<LunarDate> to_lunar(std::chrono::year_month_day date) noexcept {
    return date.ok() ? to_lunar(solar_date(date)) : std::nullopt;
}

// std::nullopt for a lunar date that does not exist or that the table does not hold.
constexpr std::optional<SolarDate> to_solar(LunarDate date) noexcept {
    if (!is_valid(date)) return std::nullopt;
    const std::int32_t offset =
        detail::month_first_day[detail::row_index(date.year)]
                               [static_cast<std::size_t>(date.month - 1)][date.leap ? 1 : 0] +
        date.day - 1;
    const detail::MonthPosition at =
        detail::SolarBlocks::locate(offset + (detail::EPOCH_DAY_NUMBER - detail::FIRST_OF_1881));
    const detail::SolarMonth& m = detail::solar_months[at.month];
    return SolarDate{m.year, m.month, static_cast<std::int16_t>(at.day + 1)};
}

// A name of the sexagenary cycle: one of the ten heavenly stems (0 GAP to 9 GYE) and one of the
// twelve earthly branches (0 JAH to 11 HAE). The sixty names of the cycle pair a stem and a
// branch that are both even or both odd; other pairs name nothing.
struct Ganji {
    std::uint8_t stem;
    std::uint8_t branch;

    friend constexpr bool operator==(const Ganji&, const Ganji&) = default;
};

// The name of a lunar year; 1881 is SIN-SAH, 1984 GAP-JAH.
constexpr Ganji year_ganji(std::int16_t lunar_year) noexcept {
    return {static_cast<std::uint8_t>(detail::floor_mod(lunar_year + 6, 10)),
            static_cast<std::uint8_t>(detail::floor_mod(lunar_year + 8, 12))};
}

// The name of a lunar month: month 1 of a year takes the stem that follows twice the year's
// (so month 1 of a GAP or GEE year is BYEONG-EEN), the branch EEN, and each month takes the
// next name of the cycle. A leap month bears the name of the regular month before it. A month
// outside 1 to 12 gives a pair that names nothing.
constexpr Ganji month_ganji(LunarDate date) noexcept {
    if (date.month < 1 || date.month > 12) return {0, 1};
    const int year_stem = year_ganji(date.year).stem;
    return {static_cast<std::uint8_t>((2 * year_stem + date.month + 1) % 10),
            static_cast<std::uint8_t>((date.month + 1) % 12)};
}

// The name of a day; the cycle runs on without a break, and 1881-01-30 is GAP-JAH.
constexpr Ganji day_ganji(std::chrono::sys_days day) noexcept {
    const std::int64_t dn = detail::day_number(day);
    return {static_cast<std::uint8_t>(detail::floor_mod(dn + 4, 10)),
            static_cast<std::uint8_t>(detail::floor_mod(dn + 2, 12))};
}

// For a date that does not exist, a pair that names nothing.
constexpr Ganji day_ganji(SolarDate date) noexcept {
    if (!is_valid(date)) return {0, 1};
    return day_ganji(std::chrono::sys_days{std::chrono::year_month_day(date)});
}

// The name as the programs print it, "BYEONG-SIN"; in hangul, "병신"; in hanja, "丙申". Empty for
// a pair that names nothing.
constexpr std::string_view romanized(Ganji name) noexcept {
    const std::uint8_t place = detail::cycle_place(name.stem, name.branch);
    return place < detail::NO_PLACE ? detail::cycle_names[place].romanized.view() : "";
}
constexpr std::string_view hangul(Ganji name) noexcept {
    const std::uint8_t place = detail::cycle_place(name.stem, name.branch);
    return place < detail::NO_PLACE ? detail::cycle_names[place].hangul.view() : "";
}
constexpr std::string_view hanja(Ganji name) noexcept {
    const std::uint8_t place = detail::cycle_place(name.stem, name.branch);
    return place < detail::NO_PLACE ? detail::cycle_names[place].hanja.view() : "";
}

// The animal of the branch, "MONKEY", or in hangul, "원숭이". Empty for a pair that names
// nothing.
constexpr std::string_view animal(Ganji name) noexcept {
    const std::uint8_t place = detail::cycle_place(name.stem, name.branch);
    return place < detail::NO_PLACE ? detail::animal_names[name.branch] : "";
}
constexpr std::string_view animal_hangul(Ganji name) noexcept {
    const std::uint8_t place = detail::cycle_place(name.stem, name.branch);
    return place < detail::NO_PLACE ? detail::animal_hangul_names[name.branch] : "";
}

// The weekday as the programs print it, "SUN" to "SAT"; empty for a weekday that is not ok().
constexpr std::string_view weekday_name(std::chrono::weekday day) noexcept {
    return day.ok() ? detail::weekday_names[day.c_encoding()] : "";
}

}  // namespace lunisolar
