#include "input.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string_view>
#include <system_error>

#include "translations.h"

namespace lunisolar::shell {
namespace {

// A sign, then 1 to 18 digits.
std::optional<long long> signed_decimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.size() > 18) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

// Digits only, held at the largest long long.
std::optional<long long> held_decimal(std::string_view text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) return LLONG_MAX;
    return value;
}

// The length of the character at byte `at` that a message shows as it is, 0 when the byte there
// is shown as \xNN.
std::size_t shown_length(std::string_view text, std::size_t at, ShownCharacters characters) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return is_control(lead) ? 0 : 1;
    if (characters == ShownCharacters::valid) {
        const Utf8Character c = utf8_character(text, at);
        return is_control(c.code_point) ? 0 : c.length;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0U) != 0x80U) return 0;
    }
    return length;
}

// `text` as printable() shows it, up to the character that starts at byte `longest` or after
// it; true when it was cut there.
bool append_printable(std::string& out, std::string_view text, std::size_t longest,
                      ShownCharacters characters) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::size_t i = 0;
    while (i < text.size()) {
        if (i >= longest) return true;
        const std::size_t length = shown_length(text, i, characters);
        if (length == 0) {
            const auto byte = static_cast<unsigned char>(text[i]);
            out += "\\x";
            out += hex[byte >> 4U];
            out += hex[byte & 0xFU];
            ++i;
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

std::optional<long long> decimal(std::string_view text, Digits digits) {
    return digits == Digits::signed_up_to_18 ? signed_decimal(text) : held_decimal(text);
}

std::string printable(std::string_view text, ShownCharacters characters) {
    std::string out;
    append_printable(out, text, text.size(), characters);
    return out;
}

std::string quoted(std::string_view text, const Quoting& quoting) {
    std::string out = "\"";
    if (append_printable(out, text, quoting.longest, quoting.characters)) out += "...";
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
