#include "dialogue.h"
#include "lunar2solar_dialogue.h"

namespace {

constexpr lunisolar::converters::Program lunar2solar = {
    "lunar2solar",
    "Usage: lunar2solar [--help | --version]\n"
    "\n"
    "Converts a Korean lunar date of the years 1881 to 2043 to the solar (Gregorian)\n"
    "calendar. It asks for the year, the month, the day and whether the month is the\n"
    "year's leap month (0 or 1), one number at a time, on standard input, prints the\n"
    "solar date, its Dangi year and its weekday, and asks again. Answers may be typed\n"
    "or piped in, several on one line. A year outside 1881 to 2043 ends it, and so\n"
    "does the end of the input (Ctrl-D on a terminal).\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0; 1 when the input cannot be read or the output cannot be written;\n"
    "2 for a wrong argument. The manual page: man lunar2solar\n",
    lunisolar::lunar2solar_dialogue,
};

}  // namespace

int main(int argc, char* argv[]) {
    return lunisolar::converters::run_on_standard_streams(lunar2solar, argc, argv);
}
