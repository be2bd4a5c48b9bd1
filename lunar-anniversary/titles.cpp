#include "titles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>

#include "anniversary.h"
#include "input.h"
#include "texts.h"

namespace lunar_anniversary {
namespace {

using lunisolar::shell::is_control;
using lunisolar::shell::Utf8Character;

// Characters that a calendar shows as nothing, or that move or hide the text around them: what
// they are, or nullptr for any other character.
const char* deceiving(char32_t c) {
    if (c == 0xFEFF) return tr("the title holds the byte order mark {character} at byte {byte}");
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) {
        return tr("the title holds the bidirectional control {character} at byte {byte}");
    }
    if (c == 0x2028) return tr("the title holds the line separator {character} at byte {byte}");
    if (c == 0x2029) {
        return tr("the title holds the paragraph separator {character} at byte {byte}");
    }
    if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFEU) == 0xFFFEU) {
        return tr("the title holds the non-character {character} at byte {byte}");
    }
    return nullptr;
}

// The characters that show nothing, as ranges of code points: Unicode's White_Space and
// Default_Ignorable_Code_Point (Unicode 15.0; a test holds them to ICU's).
struct CodePoints {
    char32_t first;
    char32_t last;
};
constexpr std::array<CodePoints, 23> showing_nothing = {{
    {0x0009, 0x000D},   {0x0020, 0x0020},   {0x0085, 0x0085},   {0x00A0, 0x00A0}, {0x00AD, 0x00AD},
    {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},   {0x1680, 0x1680}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F}, {0x3000, 0x3000},
    {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
}};

// `pattern` with the character's code point and its byte, counted from 1.
std::string at_byte(const char* pattern, std::size_t index, std::string_view character = {}) {
    std::array<char, 24> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), index + 1);
    return fill(pattern,
                {{"character", character}, {"byte", std::string_view(digits.data(), end)}});
}

std::string code_point_name(char32_t c) {
    std::array<char, 8> hex{};
    const auto [end, ec] =
        std::to_chars(hex.data(), hex.data() + hex.size(), static_cast<std::uint32_t>(c), 16);
    std::string name = "U+";
    if (const auto length = end - hex.data(); length < 4) {
        name.append(static_cast<std::size_t>(4 - length), '0');
    }
    for (const char* p = hex.data(); p != end; ++p) {
        name += static_cast<char>(*p >= 'a' ? *p - 'a' + 'A' : *p);
    }
    return name;
}

}  // namespace

bool shows_nothing(char32_t c) {
    return std::any_of(showing_nothing.begin(), showing_nothing.end(),
                       [c](CodePoints range) { return range.first <= c && c <= range.last; });
}

std::string title_fault(std::string_view title) {
    if (title.empty()) return tr("the title is empty");
    if (title.size() > longest_title) {
        return fill(tr("the title is longer than {bytes} bytes"),
                    {{"bytes", std::to_string(longest_title)}});
    }
    bool blank = true;
    for (std::size_t i = 0; i < title.size();) {
        const Utf8Character c = lunisolar::shell::utf8_character(title, i);
        if (c.length == 0) return at_byte(tr("the title is not valid UTF-8 at byte {byte}"), i);
        if (is_control(c.code_point) && c.code_point != '\n' && c.code_point != '\t') {
            return at_byte(tr("the title holds the control character {character} at byte {byte}"),
                           i, code_point_name(c.code_point));
        }
        if (const char* pattern = deceiving(c.code_point); pattern != nullptr) {
            return at_byte(pattern, i, code_point_name(c.code_point));
        }
        blank = blank && shows_nothing(c.code_point);
        i += c.length;
    }
    if (blank) return tr("the title is blank");
    return {};
}

}  // namespace lunar_anniversary
