// The converters' prompts, as the dialogues print them.
#pragma once

#include <string_view>

namespace lunisolar::testing::prompts {

inline constexpr std::string_view year = "\nYear [1881-2043] : ";
inline constexpr std::string_view month = "Month [1-12]     : ";
inline constexpr std::string_view solar_day = "Day [1-28/31]    : ";
inline constexpr std::string_view lunar_day = "Day [1-29/30]    : ";
inline constexpr std::string_view leap_month = "Leap Month [0/1] : ";

}  // namespace lunisolar::testing::prompts
