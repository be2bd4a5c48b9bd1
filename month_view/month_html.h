// The months as HTML: the markup of one month, which the printed page and the web page both
// show, and a page of months to print. The texts come as arguments, in the language the caller
// chose; the library reads no message catalogue.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "month_grid.h"

namespace lunisolar::month_view {

// What a month's markup says in words.
struct MonthTexts {
    std::string_view title;                    // "February 2027", "2027년 2월"
    std::string_view year_line;                // the year's names and its Dangi year
    std::array<std::string_view, 7> weekdays;  // short, Sunday first
    std::string_view leap_mark;                // "L", "윤"
    std::string_view computed_note{};          // under the year's names, when not empty
    bool korean_names = false;                 // the holidays listed by their Korean names
};

// The month as one <section class="month">: its title, the year's names and the note on its
// computed lunar dates, if any, in its <header>; a table of its weeks, where each day of the month
// is one <td> with data-solar="YYYY-MM-DD", data-lunar (the library's text form, 2033-11L-01) when
// the table holds the day, data-holiday with the Korean names of its holidays (two joined by
// "; "), data-term with the Korean name of its solar term, and the classes holiday, saturday,
// sunday and today as they apply; under its dates the names of its holidays and of its term;
// then the month's holidays, one a line, and its terms with their times.
void append_month_html(std::string& out, const Month& month, const MonthTexts& texts,
                       std::optional<SolarDate> today);

// A whole HTML5 page around `body` (months' markup): inline styles, no script, nothing fetched;
// one month a printed A4 page, and readable on a phone's screen.
std::string page_html(std::string_view language, std::string_view title, std::string_view body);

// `text` with &, <, >, " and ' written as HTML's character references.
void append_escaped(std::string& out, std::string_view text);

}  // namespace lunisolar::month_view
