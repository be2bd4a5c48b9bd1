// A list of anniversaries, one a line: TITLE<TAB>MONTH<TAB>DAY, and the word leap in a fourth
// field for a date of a leap month.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "anniversary.h"

namespace lunar_anniversary {

// The anniversaries of a list in the order of their first lines. Lines that begin with # and
// lines of nothing but spaces and tabs are skipped; a line may end in CRLF; a UTF-8 byte order
// mark may open the list; a line that repeats an earlier anniversary adds nothing. Throws
// BadInput naming `name` and the line number for a line that is not an anniversary.
std::vector<Anniversary> read_list(std::string_view text, std::string_view name);

// The decimal number `text` spells (digits only, at least one), or nullopt; held at the largest
// value when it has more digits.
std::optional<long long> decimal(std::string_view text);

// The MONTH and DAY of an anniversary, checked: throws BadInput, its message starting with
// "MONTH" or "DAY", for text that is not a number or a number outside 1-12 or 1-30.
std::int16_t month_number(std::string_view text);
std::int16_t day_number(std::string_view text);

}  // namespace lunar_anniversary
