#include <gtest/gtest.h>

#include <string>

#include "lunar2solar_dialogue.h"
#include "support/prompts.h"
#include "test_support.h"

namespace lunisolar {
namespace {

const std::string Y(testing::prompts::year);
const std::string M(testing::prompts::month);
const std::string D(testing::prompts::lunar_day);
const std::string L(testing::prompts::leap_month);
const std::string YMDL = Y + M + D + L;

struct DialogueCase {
    const char* name;
    std::string input;
    std::string output;
};

// clang-format off
const DialogueCase dialogue_cases[] = {
    {"the table's first day, then the end of the input", "1881\n1\n1\n0\n",
     YMDL + "Lunar date       : 1881[SIN-SAH] SNAKE 1. 1. [GAP-JAH]\n"
            "Solar date       : 1881(4214). 1. 30. SUN\n" + Y},
    {"the first day of the leap month 7 of 1881", "1881 7 1 1",
     YMDL + "Lunar date       : 1881[SIN-SAH] SNAKE 7. 1. [SIN-MYO]\n"
            "Solar date       : 1881(4214). 8. 25. THU\n" + Y},
    {"its last day", "1881 7 29 1",
     YMDL + "Lunar date       : 1881[SIN-SAH] SNAKE 7. 29. [GEE-MEE]\n"
            "Solar date       : 1881(4214). 9. 22. THU\n" + Y},
    {"it has no day 30", "1881 7 30 1", YMDL + Y},
    {"the regular month 7 has 30 days", "1881 7 30 0",
     YMDL + "Lunar date       : 1881[SIN-SAH] SNAKE 7. 30. [GYEONG-EEN]\n"
            "Solar date       : 1881(4214). 8. 24. WED\n" + Y},
    {"month 8 follows the leap month", "1881 8 1 0",
     YMDL + "Lunar date       : 1881[SIN-SAH] SNAKE 8. 1. [GYEONG-SIN]\n"
            "Solar date       : 1881(4214). 9. 23. FRI\n" + Y},
    {"no leap month after month 6 in 1881", "1881 6 1 1", YMDL + Y},
    {"no leap month in 2043", "2043 12 1 1", YMDL + Y},
    {"month 1 of 1881 has 29 days", "1881 1 30 0", YMDL + Y},
    {"the last day of a solar year", "2043 12 1 0",
     YMDL + "Lunar date       : 2043[GYE-HAE] PIG 12. 1. [MOO-SIN]\n"
            "Solar date       : 2043(4376). 12. 31. THU\n" + Y},
    {"the table's last day lies in 2044", "2043 12 30 0",
     YMDL + "Lunar date       : 2043[GYE-HAE] PIG 12. 30. [JEONG-CHOOK]\n"
            "Solar date       : 2044(4377). 1. 29. FRI\n" + Y},
    {"Seollal 2016", "2016 1 1 0",
     YMDL + "Lunar date       : 2016[BYEONG-SIN] MONKEY 1. 1. [GYEONG-SIN]\n"
            "Solar date       : 2016(4349). 2. 8. MON\n" + Y},
    {"the leap month of 2033 follows month 11", "2033 11 1 1",
     YMDL + "Lunar date       : 2033[GYE-CHOOK] COW 11. 1. [JEONG-MEE]\n"
            "Solar date       : 2033(4366). 12. 22. THU\n" + Y},
    {"and not month 7", "2033 7 1 1", YMDL + Y},
    {"day 0 is the day before the month", "1881 1 0 0",
     YMDL + "Lunar date       : 1881[SIN-SAH] SNAKE 1. 0. [GYE-HAE]\n"
            "Solar date       : 1881(4214). 1. 29. SAT\n" + Y},
    {"counting back to 1881-01-01", "1881 1 -28 0",
     YMDL + "Lunar date       : 1881[SIN-SAH] SNAKE 1. -28. [EUL-MEE]\n"
            "Solar date       : 1881(4214). 1. 1. SAT\n" + Y},
    {"a day before 1881-01-01 is a date of 1880", "1881 1 -40 0",
     YMDL + "Lunar date       : 1881[SIN-SAH] SNAKE 1. -40. [GYE-MEE]\n"
            "Solar date       : 1880(4213). 12. 20. MON\n" + Y},
    {"and one far before it", "1881 1 -100 0",
     YMDL + "Lunar date       : 1881[SIN-SAH] SNAKE 1. -100. [GYE-MEE]\n"
            "Solar date       : 1880(4213). 10. 21. THU\n" + Y},
    {"the lowest day", "1881 1 -32768 0",
     YMDL + "Lunar date       : 1881[SIN-SAH] SNAKE 1. -32768. [EUL-MYO]\n"
            "Solar date       : 1791(4124). 5. 13. FRI\n" + Y},
    {"a negative day counts back across years", "2043 12 -32768 0",
     YMDL + "Lunar date       : 2043[GYE-HAE] PIG 12. -32768. [GEE-HAE]\n"
            "Solar date       : 1954(4287). 4. 13. TUE\n" + Y},
    {"the year before the table ends the program", "1880 1 1 0", Y},
    {"the year after it too", "2044 1 1 0", Y},
    {"a year never wraps to 16 bits", "67417 1 1 0", Y},
    {"the end of the input at the Month prompt", "2000", Y + M},
    {"the end of the input at the Day prompt", "2000 1", Y + M + D},
    {"the end of the input at the Leap Month prompt", "2000 1 1", YMDL},
    {"a month above 12", "2043 13 1 0", YMDL + Y},
    {"month 13 of a leap year", "2033 13 1 1", YMDL + Y},
    {"a month below 1", "2000 0 1 0\n2000 -5 1 1", YMDL + YMDL + Y},
    {"the largest month", "2043 32767 1 0", YMDL + Y},
    {"a leap flag other than 0 or 1", "1881 7 1 2\n1881 7 1 -1\n2043 12 30 32767",
     YMDL + YMDL + YMDL + Y},
    {"a letter at the Year prompt starts again silently", "x 7 1 1\n1881 6 1 1", Y + YMDL + Y},
    {"a letter at the Month prompt", "1881 x 1 1\n1881 6 1 1", Y + M + YMDL + Y},
    {"a letter at the Day prompt", "1881 7 x 1\n1881 6 1 1", Y + M + D + YMDL + Y},
    {"a letter at the Leap Month prompt", "1881 7 1 x 1881\n1881 6 1 1", YMDL + YMDL + Y},
    {"a NUL byte", std::string("1881 7 \0 1\n1881 6 1 1", 21), Y + M + D + YMDL + Y},
    {"a month that does not fit 16 bits", "1881 65543 1 0\n1881 6 1 1", Y + M + YMDL + Y},
    {"a day that does not fit 16 bits", "1881 7 -32769 0\n1881 6 1 1", Y + M + D + YMDL + Y},
    {"a leap flag that does not fit 16 bits", "1881 7 1 65537\n1881 6 1 1", YMDL + YMDL + Y},
    {"several dates on one line", "1881 6 1 1 1881 6 1 1", YMDL + YMDL + Y},
};
// clang-format on

TEST(Lunar2SolarDialogue, AnswersEachCaseWithExactlyTheseBytes) {
    for (const DialogueCase& c : dialogue_cases) {
        const auto [output, written] = testing::converse(lunar2solar_dialogue, c.input);
        EXPECT_EQ(output, c.output) << c.name;
        EXPECT_TRUE(written) << c.name;
    }
}

}  // namespace
}  // namespace lunisolar
