// lunar-anniversary as a whole: its arguments, its environment and its standard input in, the
// texts for its standard output and error and its exit status out.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "clock.h"
#include "shell.h"

namespace lunar_anniversary {

// SOURCE_DATE_EPOCH, the time for DTSTAMP, today in the local time zone: the shell's clock.
using Environment = lunisolar::shell::Clock;

// The status (done, bad input, or failed for --output), all of standard output (empty on bad
// input) and the lines for a note or a fault.
using lunisolar::shell::Outcome;

// Runs the program on the arguments after its name. `standard_input` is read for --file -. The
// output is written on `out` as it is made, after every argument and list has been checked: bad
// input writes nothing. Once `out` fails no more is made (the caller tells of it); the outcome's
// out stays empty. With --output, the output goes to that file instead, whole or not at all.
Outcome run(const std::vector<std::string>& arguments, const Environment& environment,
            std::istream& standard_input, std::ostream& out);

// The same, its output in the outcome's out.
Outcome run(const std::vector<std::string>& arguments, const Environment& environment,
            std::istream& standard_input);

// The shell's lines (a write error, memory run out) in the locale's language.
lunisolar::shell::Phrases shell_phrases();

}  // namespace lunar_anniversary
