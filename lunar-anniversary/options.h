// The command line of lunar-anniversary.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "anniversary.h"
#include "occurrences.h"

namespace lunar_anniversary {

struct Options {
    enum class Action : std::uint8_t { list, help, version };
    Action action = Action::list;
    bool ics = false;
    bool leap = false;
    std::optional<std::string> summary;
    std::vector<std::string> files;  // --file, each as given, in order; "-": standard input
    int month = 0;                   // MONTH and DAY, without --file
    int day = 0;
    Years years;
    Customs customs;
    bool eve = false;                             // --eve
    std::string key;                              // --key, without --file
    std::optional<std::string> output;            // --output FILE
    std::optional<std::string> calendar_name;     // --calendar-name, with --ics
    std::vector<std::chrono::minutes> reminders;  // --remind, with --ics: how long before the day
};

// The options and arguments after the program's name. Throws BadInput for an unknown option, a
// value that is missing, not a number or not one of the choices, a year outside the table, a
// missing or extra argument, a title that is no title, a second --summary, a key that is no
// key, and options that do not go together. Options may follow the operands, also when
// POSIXLY_CORRECT is set. Whether the years make a range is checked later, against today
// (check_years).
Options parse_options(const std::vector<std::string>& arguments);

// Throws BadInput when `from` lies after `to`, or `to` alone before today's lunar year. The
// options have checked that each year lies in the table and that a count comes alone.
void check_years(const Years& years, std::chrono::sys_days today);

// The text of --help.
std::string help_text();

// The line of --version.
std::string version_line();

}  // namespace lunar_anniversary
