// lunar-anniversary as a whole: its arguments, its environment and its standard input in, the
// texts for its standard output and error and its exit status out.
#pragma once

#include <chrono>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "shell.h"

namespace lunar_anniversary {

struct Environment {
    std::optional<std::string> source_date_epoch;  // SOURCE_DATE_EPOCH, when it is set
    std::chrono::sys_seconds now{};                // the time, for DTSTAMP
    std::chrono::year_month_day local_today{};     // today in the local time zone
};

struct Outcome {
    int status = lunisolar::shell::status_done;  // or status_bad_input, status_failed (--output)
    std::string out;                             // all of standard output, empty on bad input
    std::string err;                             // a line for a note or a fault, or nothing
};

// Runs the program on the arguments after its name. `standard_input` is read for --file -. The
// output is written on `out` as it is made, after every argument and list has been checked: bad
// input writes nothing. Once `out` fails no more is made (the caller tells of it); the outcome's
// out stays empty. With --output, the output goes to that file instead, whole or not at all.
Outcome run(const std::vector<std::string>& arguments, const Environment& environment,
            std::istream& standard_input, std::ostream& out);

// The same, its output in the outcome's out.
Outcome run(const std::vector<std::string>& arguments, const Environment& environment,
            std::istream& standard_input);

// This process's environment: SOURCE_DATE_EPOCH as given, the clock and the local time zone.
Environment environment_of(const char* source_date_epoch);

// The shell's lines (a write error, memory run out) in the locale's language.
lunisolar::shell::Phrases shell_phrases();

// Writes the outcome to the process's standard output and error and gives the exit status: the
// outcome's, or 1 after a line on standard error when standard output cannot be written.
int deliver(const Outcome& outcome, lunisolar::shell::Process& process);

}  // namespace lunar_anniversary
