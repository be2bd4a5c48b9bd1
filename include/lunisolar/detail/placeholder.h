#pragma once
#include <string_view>
namespace lunisolar::detail {
inline constexpr std::string_view placeholder_name = "GYE-CHOOK";
}
