// The titles of the anniversaries, text that any calendar can hold, and texts from the input
// shown in a message of one line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "input.h"

namespace lunar_anniversary {

// Whether a calendar shows the character as nothing: Unicode's White_Space and its
// Default_Ignorable_Code_Point (the zero width space U+200B, the soft hyphen U+00AD, the Hangul
// filler U+3164, the marks of direction U+200E and U+200F, the variation selectors, ...).
bool shows_nothing(char32_t c);

// The longest title, in bytes: that of a list's longest line (list_file.h), so that a title of
// the command line or of the page is one that a list could hold but for its date.
inline constexpr std::size_t longest_title = 65536;

// Empty when `title` is a title: at most longest_title bytes, valid UTF-8, not only characters
// that show nothing (blank), no control character other than newline and tab, and none that
// readers drop or that deceive: no byte order mark (U+FEFF), bidirectional control (U+202A-202E,
// U+2066-2069), line or paragraph separator (U+2028, U+2029) or non-character (U+FDD0-FDEF,
// U+FFFE and U+FFFF of every plane). Else what is wrong and, where it is a character, at which
// byte (counted from 1).
std::string title_fault(std::string_view title);

// A text of the input for a message of one line, whole (printable), and quoted and cut (quoted):
// the shell's, as both programs show them.
using lunisolar::shell::printable;
using lunisolar::shell::quoted;

}  // namespace lunar_anniversary
