// What the programs are given: the numbers read from their arguments and lists, the input they
// refuse (BadInput), and that input as their messages show it. lunar-cal and lunar-anniversary
// read numbers and show refused text by rules of their own (InputRules): each names its own.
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

// How a number is spelled.
enum class Digits : std::uint8_t {
    signed_up_to_18,  // a sign ("+" or "-") may come first, then 1 to 18 digits
    unsigned_held,    // digits only, at least one; past a long long's largest, held at it
};

// The number `text` spells as `digits` has it, or nullopt.
std::optional<long long> decimal(std::string_view text, Digits digits);

// Which bytes beyond ASCII a message shows as the characters they make; any other is \xNN.
enum class ShownCharacters : std::uint8_t {
    well_formed,  // a lead byte with the continuation bytes it announces
    valid,        // valid UTF-8 (utf8_character), but for the C1 controls
};

// How a message quotes a text of the input.
struct Quoting {
    std::size_t longest;  // the bytes shown; a longer text is cut there, "..." after it
    ShownCharacters characters;
};

// `text` for a message of one line: printable ASCII and the characters beyond it that
// `characters` takes as they are, a quote or a backslash after a backslash, any other byte
// (a control, DEL, a byte of no such character) as \xNN.
std::string printable(std::string_view text, ShownCharacters characters);

// The same in double quotes, cut as `quoting` says.
std::string quoted(std::string_view text, const Quoting& quoting);

// A program's rules for the numbers it reads and the input it quotes.
struct InputRules {
    Digits digits;
    Quoting quoting;
};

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
