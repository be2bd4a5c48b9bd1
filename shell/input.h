// What the programs are given: the numbers read from their arguments, their lists and their
// environment, the input they refuse (BadInput), and that input as their messages show it.
// lunar-cal and lunar-anniversary read every number, and show every text of the input, by the
// one rule here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace lunisolar::shell {

// Input a program refuses: the message says what was wrong, and where, without the program's
// name.
class BadInput : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Bad input told in the program's language: `pattern`, one of its translated messages, with each
// "{name}" of `values` filled in.
BadInput bad_input(
    std::string_view pattern,
    std::initializer_list<std::pair<std::string_view, std::string_view>> values = {});

// The number that `text` spells, or nullopt: one sign ("+" or "-") or none, then one or more of
// the digits 0-9, and nothing else (no space, no second sign). A number past the range of a long
// long is held at its end (LLONG_MAX, LLONG_MIN), which every range that a program takes lies
// within: the program refuses it as it refuses any number outside its range.
std::optional<long long> decimal(std::string_view text);

// The bytes of a text of the input that a message shows: a longer text is cut at the first
// character that starts at this byte or after it, and "..." follows.
inline constexpr std::size_t longest_shown = 40;

// The bidirectional controls, which would turn the text around them in a terminal: the marks
// (U+061C, U+200E, U+200F), the embeddings and overrides (U+202A-202E) and the isolates
// (U+2066-2069).
constexpr bool is_bidirectional_control(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// `text` for a message of one line, whole: printable ASCII and the characters of valid UTF-8
// beyond it as they are, a quote or a backslash after a backslash; each byte of a C0 or C1
// control, of DEL, of a bidirectional control or of no valid UTF-8 as \xNN.
std::string printable(std::string_view text);

// The same, cut after longest_shown bytes: a number as a message shows it.
std::string shown(std::string_view text);

// The same in double quotes: any other text of the input as a message shows it.
std::string quoted(std::string_view text);

// One character of UTF-8 text: its code point and its length in bytes.
struct Utf8Character {
    char32_t code_point;
    std::size_t length;  // 0 when the bytes at that place are not UTF-8
};

// The character at byte `at` of `text` (at < text.size()), valid UTF-8 as RFC 3629 has it: no
// overlong form, no surrogate, nothing above U+10FFFF.
Utf8Character utf8_character(std::string_view text, std::size_t at);

// The C0 and C1 controls and DEL.
constexpr bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace lunisolar::shell
