#include "dialogue.h"
#include "solar2lunar_dialogue.h"

namespace {

constexpr lunisolar::converters::Program solar2lunar = {
    "solar2lunar",
    "Usage: solar2lunar [--help | --version]\n"
    "\n"
    "Converts a solar (Gregorian) date from 1881-01-30 to 2043-12-31 to the Korean\n"
    "lunar calendar. It asks for the year, the month and the day, one number at a\n"
    "time, on standard input, prints the weekday and the lunar date, and asks again.\n"
    "Answers may be typed or piped in, several on one line. A year outside 1881 to\n"
    "2043 ends it, and so does the end of the input (Ctrl-D on a terminal).\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0; 1 when the input cannot be read or the output cannot be written;\n"
    "2 for a wrong argument. The manual page: man solar2lunar\n",
    lunisolar::solar2lunar_dialogue,
};

}  // namespace

int main(int argc, char* argv[]) {
    return lunisolar::converters::run_on_standard_streams(solar2lunar, argc, argv);
}
