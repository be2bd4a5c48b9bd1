// Throwaway stand-in for the library header until it lands on main (to 2043 only).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "lunar_table.h"
#include "solar.h"

namespace lunisolar {

struct SolarDate {
    std::int16_t year, month, day;
    friend constexpr bool operator==(const SolarDate&, const SolarDate&) = default;
    constexpr operator std::chrono::year_month_day() const {  // NOLINT
        return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
               std::chrono::day{static_cast<unsigned>(day)};
    }
};
struct LunarDate {
    std::int16_t year, month, day;
    bool leap;
    friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
};

constexpr SolarDate solar_date(std::chrono::year_month_day d) {
    return {static_cast<std::int16_t>(int{d.year()}),
            static_cast<std::int16_t>(unsigned{d.month()}),
            static_cast<std::int16_t>(unsigned{d.day()})};
}

inline constexpr std::int16_t first_lunar_year = 1881, last_lunar_year = 2043;
inline constexpr SolarDate first_solar_day{1881, 1, 30}, last_solar_day{2044, 1, 29};

namespace detail {
inline constexpr std::chrono::sys_days epoch{std::chrono::year{1881} / 1 / 30};
constexpr bool in_table(std::int16_t y) { return y >= first_lunar_year && y <= last_lunar_year; }
}  // namespace detail

constexpr int leap_month(std::int16_t year) {
    if (!detail::in_table(year)) return 0;
    const auto s = calendar::leap_slot[calendar::row_index(year)];
    return s < 13 ? s : 0;
}

constexpr int lunar_month_days(std::int16_t year, std::int16_t month, bool leap) {
    if (!detail::in_table(year) || month < 1 || month > 12) return 0;
    if (leap && leap_month(year) != month) return 0;
    const auto r = calendar::row_index(year);
    const auto slot = static_cast<std::size_t>(calendar::slot_of_month(r, month, leap));
    return calendar::slot_days(calendar::lunar_month_table[r][slot]);
}

constexpr int lunar_year_days(std::int16_t year) {
    return detail::in_table(year) ? calendar::year_days[calendar::row_index(year)] : 0;
}

constexpr std::optional<SolarDate> to_solar(LunarDate d) {
    if (d.day < 1 || d.day > lunar_month_days(d.year, d.month, d.leap)) return std::nullopt;
    const auto r = calendar::row_index(d.year);
    const auto slot = static_cast<std::size_t>(calendar::slot_of_month(r, d.month, d.leap));
    const auto days = calendar::year_start[r] + calendar::slot_start[r][slot] + d.day - 1;
    return solar_date(detail::epoch + std::chrono::days{days});
}

constexpr std::optional<LunarDate> to_lunar(std::chrono::sys_days d) {
    const auto offset = (d - detail::epoch).count();
    if (offset < 0 || offset >= calendar::year_start[calendar::YEAR_COUNT]) return std::nullopt;
    std::size_t r = 0;
    while (calendar::year_start[r + 1] <= offset) ++r;
    const auto in_year = offset - calendar::year_start[r];
    std::size_t s = 0;
    while (calendar::slot_start[r][s + 1] <= in_year) ++s;
    const auto leap = calendar::leap_slot[r] == static_cast<std::int16_t>(s);
    return LunarDate{static_cast<std::int16_t>(first_lunar_year + static_cast<int>(r)),
                     calendar::month_of_slot(r, static_cast<std::int16_t>(s)),
                     static_cast<std::int16_t>(in_year - calendar::slot_start[r][s] + 1), leap};
}
constexpr std::optional<LunarDate> to_lunar(std::chrono::year_month_day d) {
    if (!d.ok()) return std::nullopt;
    return to_lunar(std::chrono::sys_days{d});
}
constexpr std::optional<LunarDate> to_lunar(SolarDate d) {
    return to_lunar(std::chrono::year_month_day{d});
}

constexpr std::string_view weekday_name(std::chrono::weekday w) {
    return calendar::weekday_names[w.c_encoding()];
}

}  // namespace lunisolar
