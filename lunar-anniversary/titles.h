// The titles of the anniversaries, text that any calendar can hold, and texts from the input
// shown in a message of one line.
#pragma once

#include <string>
#include <string_view>

namespace lunar_anniversary {

// Empty when `title` is a title: valid UTF-8, not only white space, no control character other
// than newline and tab, and none that readers drop or that deceive: no byte order mark (U+FEFF),
// bidirectional control (U+202A-202E, U+2066-2069), line or paragraph separator (U+2028,
// U+2029) or non-character (U+FDD0-FDEF, U+FFFE and U+FFFF of every plane). Else what is wrong
// and at which byte (counted from 1).
std::string title_fault(std::string_view title);

// `text` for a message of one line: a control character or a byte that is not UTF-8 shows as
// \xNN, a quote or a backslash after a backslash (the shell's, by input_rules).
std::string printable(std::string_view text);

// The same in double quotes, a long text cut after 40 bytes.
std::string quoted(std::string_view text);

}  // namespace lunar_anniversary
