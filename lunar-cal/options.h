// lunar-cal's command line, read once into what it asks for: the months to show, or the years
// of holidays or of solar terms to list, with their options. The options are those of util-linux
// cal(1) that fit a lunar calendar, and its own, as getopt_long reads them.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "input.h"
#include "month_grid.h"

namespace lunar_cal {

// Bad input, told in the output's language: the shell's.
using lunisolar::shell::bad_input;
using lunisolar::shell::BadInput;

enum class ColourChoice { automatic, always, never };

// Months of the calendar, one after another: those asked for that the calendar holds, and
// whether the calendar's first or last month cut some of them off.
struct MonthsRequest {
    lunisolar::month_view::MonthOf first;  // within the calendar's months
    int count = 1;                         // 1 or more, up to the calendar's last month at the most
    std::chrono::weekday first_weekday = std::chrono::Sunday;  // of the weeks: Sunday or Monday
    ColourChoice colour = ColourChoice::automatic;
    bool html = false;        // as a page to print, else as the terminal shows them
    bool cut_before = false;  // months before the calendar's first were asked for
    bool cut_after = false;   // months after the calendar's last were asked for

    friend bool operator==(const MonthsRequest&, const MonthsRequest&) = default;
};

// The public holidays of the years `from` to `to`, within the holidays' years.
struct HolidaysRequest {
    int from = 0;
    int to = 0;
    bool ics = false;  // as an iCalendar file, else one a line

    friend bool operator==(const HolidaysRequest&, const HolidaysRequest&) = default;
};

// The solar terms of the years `from` to `to`, within the terms' years.
struct TermsRequest {
    int from = 0;
    int to = 0;
    bool ics = false;  // as an iCalendar file of timed events, else one a line

    friend bool operator==(const TermsRequest&, const TermsRequest&) = default;
};

// --help and --version: the first of them ends the options.
struct HelpRequest {
    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

struct VersionRequest {
    friend bool operator==(const VersionRequest&, const VersionRequest&) = default;
};

using Request =
    std::variant<MonthsRequest, HolidaysRequest, TermsRequest, HelpRequest, VersionRequest>;

// The date that the months, the holidays and the terms count from when the command line gives
// none.
using Today = std::function<std::chrono::year_month_day()>;

// What the arguments after the program's name ask for. Of the options that say how many months
// (-1, -3, -n, -y, -Y), the weeks' first day (-m, -s) and --color, the last one given counts;
// an option that does not go with what is asked (a months' option with --holidays or --terms,
// --from, --to or --ics without either, the two together) is refused. Throws BadInput with the
// message of the first fault: an option's (in the order given), then the clock's, then the
// operands' and those of options that do not go together. `today` is called once, for months,
// holidays or terms alone, after the options and before the operands, so that a clock that throws
// BadInput does so between the two.
Request read_request(const std::vector<std::string>& arguments, const Today& today);

// A text of the input as a message shows it, quoted, and a number as it shows one; a number
// read: the shell's, as both programs read and show them.
using lunisolar::shell::decimal;
using lunisolar::shell::quoted;
using lunisolar::shell::shown;

// What --help prints, in the output's language.
std::string help_text();

}  // namespace lunar_cal
