#include "titles.h"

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

// White space, which alone makes no title: Unicode's White_Space but for the controls.
bool is_space(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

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

std::string title_fault(std::string_view title) {
    if (title.empty()) return tr("the title is empty");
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
        blank = blank && is_space(c.code_point);
        i += c.length;
    }
    if (blank) return tr("the title is blank");
    return {};
}

}  // namespace lunar_anniversary
