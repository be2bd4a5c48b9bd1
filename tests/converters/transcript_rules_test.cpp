// The rules that the fuzz targets and the whole-program tests hold the output to: they take the
// dialogues' real output and catch a result that is a day off, a wrong name or a lost prompt.
#include "support/transcript_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "lunar2solar_dialogue.h"
#include "solar2lunar_dialogue.h"
#include "support/converse.h"

namespace lunisolar::testing {
namespace {

const std::string s2l_input =
    "1881 8 25\n1881 1 30\n1881 1 29\n1881 2 29\n1881 0\nx\n2000 2 29\n1881 2 -5\n2033 12 22\n2000";
const std::string l2s_input =
    "1881 7 1 1\n1881 7 30 1\n2043 12 30 0\nx\n1881 1 -100 0\n2033 11 1 1\n2043 12 1 0\n2000 1";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(TranscriptRules, TakeTheDialoguesOwnOutput) {
    EXPECT_EQ(check_solar2lunar_transcript(converse(solar2lunar_dialogue, s2l_input).output), "");
    EXPECT_EQ(check_lunar2solar_transcript(converse(lunar2solar_dialogue, l2s_input).output), "");
    EXPECT_EQ(check_solar2lunar_transcript("\nYear [1881-2043] : "), "");
    EXPECT_EQ(check_lunar2solar_transcript("\nYear [1881-2043] : "), "");
}

TEST(TranscriptRules, CatchASolar2LunarOutputThatBreaksThem) {
    const std::string good = converse(solar2lunar_dialogue, s2l_input).output;
    const std::pair<std::string, std::string> faults[] = {
        {"(LEAP) 7. 1. SIN-MYO", "7. 1. SIN-MYO"},         // a lost leap mark
        {"(LEAP) 7. 1. SIN-MYO", "(LEAP) 7. 2. SIN-MYO"},  // a day off
        {"1881. 8. 25. THU", "1881. 8. 25. FRI"},          // the weekday
        {"1. 1. GAP-JAH", "1. 1. EUL-JAH"},                // the day's names
        {"[SIN-SAH, SNAKE]", "[SIN-SAH, HORSE]"},          // the animal
        {"Input data error !!", "Input data error !"},     // a text not the program's
        {"Month [1-12]     : Day", "Day"},                 // a lost prompt
        {"GAP-JAH\n\nYear", "GAP-JAH\nYear"},              // a pass without its line end
    };
    for (const auto& [from, to] : faults) {
        EXPECT_NE(check_solar2lunar_transcript(replaced(good, from, to)), "")
            << from << " -> " << to;
    }
    EXPECT_NE(check_solar2lunar_transcript(good + "Solar"), "");
    EXPECT_NE(check_solar2lunar_transcript(good.substr(0, good.size() - 3)), "");  // cut short
}

TEST(TranscriptRules, CatchALunar2SolarOutputThatBreaksThem) {
    const std::string good = converse(lunar2solar_dialogue, l2s_input).output;
    const std::pair<std::string, std::string> faults[] = {
        {"1881(4214). 8. 25. THU", "1881(4214). 8. 26. FRI"},  // a day off, weekday with it
        {"1881(4214). 8. 25. THU", "1881(4215). 8. 25. THU"},  // the Dangi year
        {"2044(4377). 1. 29.", "2044(4377). 1. 30."},          // past the lunar month
        {"[SIN-SAH] SNAKE 7. 1. [SIN-MYO]", "[SIN-SAH] SNAKE 7. 1. [SIN-OH]"},
        {"Leap Month [0/1] : Lunar", "Lunar"},
        {"1880(4213). 10. 21.", "1880(4213). 10. 22."},  // a counted-back day off
    };
    for (const auto& [from, to] : faults) {
        EXPECT_NE(check_lunar2solar_transcript(replaced(good, from, to)), "")
            << from << " -> " << to;
    }
}

}  // namespace
}  // namespace lunisolar::testing
