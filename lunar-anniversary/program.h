// lunar-anniversary as a whole: its arguments, its environment and its standard input in, the
// texts for its standard output and error and its exit status out.
#pragma once

#include <chrono>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell.h"

namespace lunar_anniversary {

struct Environment {
    std::optional<std::string> source_date_epoch;  // SOURCE_DATE_EPOCH, when it is set
    std::chrono::sys_seconds now{};                // the time, for DTSTAMP
    std::chrono::year_month_day local_today{};     // today in the local time zone
};

struct Outcome {
    int status = lunisolar::shell::status_done;  // or status_bad_input
    std::string out;                             // all of standard output, empty on bad input
    std::string err;                             // a line for a note or a fault, or nothing
    std::optional<std::string> output_file =
        std::nullopt;  // --output: `out` goes there, not to stdout
};

// Runs the program on the arguments after its name. `standard_input` is read for --file -.
Outcome run(const std::vector<std::string>& arguments, const Environment& environment,
            std::istream& standard_input);

// This process's environment: SOURCE_DATE_EPOCH as given, the clock and the local time zone.
Environment environment_of(const char* source_date_epoch);

// Writes `text` to the file `path` whole or not at all: into a new file in the same folder,
// renamed over `path` when complete, with the mode of the file it replaces. "" when done, else
// the message of the fault, and `path` is as it was.
std::string write_whole(const std::string& path, std::string_view text);

// Writes the outcome to the process's standard output, or to its output file, and standard
// error, and gives the exit status: the outcome's, or 1 after a line on standard error when the
// output cannot be written.
int deliver(const Outcome& outcome, lunisolar::shell::Process& process);

}  // namespace lunar_anniversary
