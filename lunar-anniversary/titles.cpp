#include "titles.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>

#include "texts.h"

namespace lunar_anniversary {
namespace {

// One character of UTF-8 text: its code point and its length in bytes, 0 when the bytes at
// that place are not UTF-8 (RFC 3629: no overlong forms, no surrogates, nothing above
// U+10FFFF).
struct Character {
    char32_t code_point;
    std::size_t length;
};

Character decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t c = 0;
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {0, 0};
    }
    if (at + length > text.size()) return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return {0, 0};
        c = (c << 6u) | (next & 0x3Fu);
    }
    return {c, length};
}

// The C0 and C1 controls and DEL.
bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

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

// `text` up to about `longest` bytes, as printable() describes; true when it was cut.
bool append_printable(std::string& out, std::string_view text, std::size_t longest) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::size_t i = 0;
    while (i < text.size()) {
        if (i >= longest) return true;
        const Character c = decode(text, i);
        if (c.length == 0 || is_control(c.code_point)) {
            const auto byte = static_cast<unsigned char>(text[i]);
            out += "\\x";
            out += hex[byte >> 4u];
            out += hex[byte & 0xFu];
            ++i;
            continue;
        }
        if (c.code_point == '"' || c.code_point == '\\') out += '\\';
        out.append(text.substr(i, c.length));
        i += c.length;
    }
    return false;
}

}  // namespace

std::string title_fault(std::string_view title) {
    if (title.empty()) return tr("the title is empty");
    bool blank = true;
    for (std::size_t i = 0; i < title.size();) {
        const Character c = decode(title, i);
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

std::string printable(std::string_view text) {
    std::string out;
    append_printable(out, text, text.size());
    return out;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    if (append_printable(out, text, 40)) out += "...";
    return out + '"';
}

}  // namespace lunar_anniversary
