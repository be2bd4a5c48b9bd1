// lunar-cal as a whole: its arguments and its environment in, the texts for its standard output
// and error and its exit status out.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "shell.h"

namespace lunar_cal {

struct Environment {
    std::optional<std::string> source_date_epoch;  // SOURCE_DATE_EPOCH, when it is set
    std::chrono::sys_seconds now{};                // the time, for an iCalendar file's stamp
    std::chrono::year_month_day local_today{};     // today in the local time zone
    bool terminal = false;                         // standard output is a terminal
    int terminal_width = 0;                        // its columns, 0 when unknown
    std::optional<std::string> no_color;           // NO_COLOR
    std::optional<std::string> term;               // TERM
};

struct Outcome {
    int status = lunisolar::shell::status_done;  // or status_bad_input
    std::string out;                             // all of standard output, empty on bad input
    std::string err;                             // a line for a fault, or nothing
};

// Runs the program on the arguments after its name, in the language of the current locale.
Outcome run(const std::vector<std::string>& arguments, const Environment& environment);

// This process's environment: the variables, the clock, the local time zone, the terminal.
Environment process_environment();

// The shell's lines (a write error, memory run out) in the output's language, as
// lunisolar::translations::use_locale made it.
lunisolar::shell::Phrases shell_phrases();

// Writes the outcome to the process's standard output and error and gives the exit status: the
// outcome's, or 1 after a line on standard error when standard output cannot be written.
int deliver(const Outcome& outcome, lunisolar::shell::Process& process);

}  // namespace lunar_cal
