// The calendar's values: solar and lunar dates, and the names of the sexagenary cycle.
#pragma once

#include <chrono>
#include <cstdint>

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
        const auto part = [](std::int16_t n, unsigned last) {
            return static_cast<unsigned>(n) <= last ? static_cast<unsigned>(n) : 0U;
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

// A name of the sexagenary cycle: one of the ten heavenly stems (0 GAP to 9 GYE) and one of the
// twelve earthly branches (0 JAH to 11 HAE). The sixty names of the cycle pair a stem and a
// branch that are both even or both odd; other pairs name nothing.
struct Ganji {
    std::uint8_t stem;
    std::uint8_t branch;

    friend constexpr bool operator==(const Ganji&, const Ganji&) = default;
};

}  // namespace lunisolar
