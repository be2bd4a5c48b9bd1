// lunar-cal as a whole: its arguments and its environment in, the texts for its standard output
// and error and its exit status out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "shell.h"

namespace lunar_cal {

// The clock (SOURCE_DATE_EPOCH, the time for an iCalendar file's stamp, today in the local time
// zone), and the terminal. The months are laid out in COLUMNS columns when it is a number above
// 0, else in the terminal's, else (on a pipe, in a file) in 80.
struct Environment : lunisolar::shell::Clock {
    bool terminal = false;                // standard output is a terminal
    int terminal_width = 0;               // its columns, 0 when unknown
    std::optional<std::string> columns;   // COLUMNS
    std::optional<std::string> no_color;  // NO_COLOR
    std::optional<std::string> term;      // TERM
};

// The status (done, or bad input), all of standard output (empty on bad input) and a line for a
// fault.
using lunisolar::shell::Outcome;

// Runs the program on the arguments after its name, in the language of the current locale.
Outcome run(const std::vector<std::string>& arguments, const Environment& environment);

// This process's environment: the variables, the clock, the local time zone, the terminal.
Environment process_environment();

// The shell's lines (a write error, memory run out) in the output's language, as
// lunisolar::translations::use_locale made it.
lunisolar::shell::Phrases shell_phrases();

}  // namespace lunar_cal
