// The texts that the month view prints, in the output's language, and the patterns they are
// made from: "{year}" and the like stand for the values that fill them.
#pragma once

#include <array>
#include <string_view>

#include "translations.h"

namespace lunar_cal {

struct Texts {
    std::string_view language;   // "en", "ko": as HTML's lang attribute names it
    std::string_view title;      // a month's title: {month_name}, {month}, {year}
    std::string_view year_line;  // the year's names: {revised_romanization}, {animal_english}, ...
    std::array<std::string_view, 12> month_names;
    std::array<std::string_view, 7> weekdays;       // short, Sunday first, two columns at most
    std::array<std::string_view, 7> weekday_names;  // as the holiday list names them
    std::string_view leap_mark;                     // before a leap month's day
    std::string_view computed_note;  // under the year's names in a month of computed dates
    std::string_view holiday_line;   // {day}, {korean}, {english}
    std::string_view holiday_name;   // {korean} or {english}
    std::string_view calendar_name;  // of the holidays as a calendar
    // A solar term below its month: {day}, {mark}, {hangul}, {english}, {time}.
    std::string_view term_line;
    // The solar terms as a calendar: its name, and a line of a term's description, {longitude}.
    std::string_view terms_calendar_name;
    std::string_view term_longitude;
    // A holiday's event in that calendar tells what its summary does not: the name in the other
    // language ({korean} or {english}), the lunar date ({date}) and the kind, one a line.
    std::string_view other_name;
    std::string_view lunar_date;
    std::array<std::string_view, 4> kinds;  // regular, substitute, election, designated
};

// The texts of the current locale, through the package's message catalogue.
Texts catalogue_texts();

// The English texts, as the program's own.
Texts english_texts();

// One of the program's messages (its help, its faults, the shell's lines) in the output's
// language: the catalogue's translation of `text` under `context`, always "lunar-cal", which
// keeps them apart from the other programs' messages in the one text domain; or `text` itself.
// The text stays valid as long as the process.
std::string_view translated(const char* context, const char* text);

// `pattern` with each "{name}" of `values` replaced by its value; other braces stay as they are.
using lunisolar::translations::fill;

// The columns that a UTF-8 text takes on a terminal: two for the wide characters of East Asian
// scripts (hangul, hanja, their punctuation), none for an escape sequence, one for the rest.
int display_width(std::string_view text);

}  // namespace lunar_cal
