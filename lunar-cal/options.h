// lunar-cal's command line, as getopt_long reads it: the options of util-linux cal(1) that fit a
// lunar calendar, and its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input.h"

namespace lunar_cal {

// Bad input, told in the output's language: the shell's.
using lunisolar::shell::bad_input;
using lunisolar::shell::BadInput;

// lunar-cal's rules for the numbers it reads and the input it quotes: a sign and 1 to 18
// digits; 24 bytes quoted, a character beyond ASCII shown when its bytes are well formed.
inline constexpr lunisolar::shell::InputRules input_rules{
    .digits = lunisolar::shell::Digits::signed_up_to_18,
    .quoting = {.longest = 24, .characters = lunisolar::shell::ShownCharacters::well_formed}};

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
// \xNN (the shell's quoting by input_rules).
std::string quoted(std::string_view text);

// A number of decimal digits (and a sign), or none (the shell's reading by input_rules).
std::optional<long long> decimal(std::string_view text);

// What --help prints, in the output's language.
std::string help_text();

}  // namespace lunar_cal
