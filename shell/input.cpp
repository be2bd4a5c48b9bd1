#include "input.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string_view>
#include <system_error>

#include "translations.h"

namespace lunisolar::shell {
namespace {

// The length of the character at byte `at` that a message shows as it is, 0 when the bytes
// there are shown as \xNN.
std::size_t shown_length(std::string_view text, std::size_t at) {
    const Utf8Character c = utf8_character(text, at);
    return is_control(c.code_point) || is_bidirectional_control(c.code_point) ? 0 : c.length;
}

// `text` as printable() shows it, up to the character that starts at byte `longest` or after
// it; true when it was cut there.
bool append_printable(std::string& out, std::string_view text, std::size_t longest) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::size_t i = 0;
    while (i < text.size()) {
        if (i >= longest) return true;
        const std::size_t length = shown_length(text, i);
        if (length == 0) {
            // Each byte of the character, or the byte of none.
            const std::size_t bytes = std::max<std::size_t>(utf8_character(text, i).length, 1);
            for (std::size_t k = 0; k < bytes; ++k) {
                const auto byte = static_cast<unsigned char>(text[i + k]);
                out += "\\x";
                out += hex[byte >> 4U];
                out += hex[byte & 0xFU];
            }
            i += bytes;
            continue;
        }
        if (text[i] == '"' || text[i] == '\\') out += '\\';
        out.append(text.substr(i, length));
        i += length;
    }
    return false;
}

}  // namespace

BadInput bad_input(std::string_view pattern,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    BadInput fault(translations::fill(pattern, values));
    return fault;
}

std::optional<long long> decimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Unsigned, from_chars takes no sign of its own: a second one is refused.
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (text.empty() || end != text.data() + text.size()) return std::nullopt;
    constexpr auto largest = static_cast<unsigned long long>(LLONG_MAX);
    if (error == std::errc::result_out_of_range) magnitude = ULLONG_MAX;
    // Past the range, held at its end; LLONG_MIN is held exactly.
    if (negative) return magnitude > largest ? LLONG_MIN : -static_cast<long long>(magnitude);
    return magnitude > largest ? LLONG_MAX : static_cast<long long>(magnitude);
}

std::string printable(std::string_view text) {
    std::string out;
    append_printable(out, text, text.size());
    return out;
}

std::string shown(std::string_view text) {
    std::string out;
    if (append_printable(out, text, longest_shown)) out += "...";
    return out;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    if (append_printable(out, text, longest_shown)) out += "...";
    return out += '"';
}

Utf8Character utf8_character(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t c = 0;
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0FU;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07U;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {0, 0};
    }
    if (at + length > text.size()) return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return {0, 0};
        c = (c << 6U) | (next & 0x3FU);
    }
    return {c, length};
}

}  // namespace lunisolar::shell
