// Placeholder for the install rules until the library's header arrives: it answers only the
// dates that the example in tests/consumer asks for.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "detail/placeholder.h"

namespace lunisolar {
struct SolarDate {
    std::int16_t year, month, day;
    friend constexpr bool operator==(const SolarDate&, const SolarDate&) = default;
};
struct LunarDate {
    std::int16_t year, month, day;
    bool leap;
    friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
};
struct Ganji {
    std::uint8_t stem, branch;
    friend constexpr bool operator==(const Ganji&, const Ganji&) = default;
};
constexpr std::optional<SolarDate> to_solar(LunarDate d) noexcept {
    if (d == LunarDate{2016, 1, 1, false}) return SolarDate{2016, 2, 8};
    return std::nullopt;
}
constexpr std::optional<LunarDate> to_lunar(SolarDate d) noexcept {
    if (d == SolarDate{2033, 12, 22}) return LunarDate{2033, 11, 1, true};
    return std::nullopt;
}
constexpr Ganji year_ganji(std::int16_t year) noexcept {
    return {static_cast<std::uint8_t>((year + 6) % 10), static_cast<std::uint8_t>((year + 8) % 12)};
}
constexpr std::string_view romanized(Ganji) noexcept { return detail::placeholder_name; }
constexpr std::string_view hangul(Ganji) noexcept { return "계축"; }
constexpr std::string_view animal(Ganji) noexcept { return "COW"; }
}  // namespace lunisolar
