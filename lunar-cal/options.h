// lunar-cal's command line, as getopt_long reads it: the options of util-linux cal(1) that fit a
// lunar calendar, and its own.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lunar_cal {

// Bad input: the message names what was wrong.
class BadInput : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class ColourChoice { automatic, always, never };

struct Options {
    enum class Action { months, holidays, help, version };
    Action action = Action::months;
    std::optional<int> count;  // -n: so many months from the one given
    bool three = false;        // -3: the month before, the month, the month after
    bool year = false;         // -y: the whole year
    bool twelve = false;       // -Y: twelve months from the one given
    bool monday = false;       // weeks start on Monday
    ColourChoice colour = ColourChoice::automatic;
    bool ics = false;   // the holidays as an iCalendar file
    bool html = false;  // the months as a page to print
    std::optional<int> from;
    std::optional<int> to;
    std::vector<std::string> operands;  // [[MONTH] YEAR], or the holidays' YEAR
};

// Throws BadInput for an unknown option or a value that is not one.
Options parse_options(const std::vector<std::string>& arguments);

// A text as a message shows it: quoted, a long one cut, bytes that are no printable ASCII as
// \xNN.
std::string quoted(std::string_view text);

// A number of decimal digits (and a sign), or none.
std::optional<long long> decimal(std::string_view text);

std::string help_text();

}  // namespace lunar_cal
