#include <gtest/gtest.h>

#include <string>

#include "lunar2solar_dialogue.h"
#include "support/converse.h"
#include "support/prompts.h"

namespace lunisolar {
namespace {

const std::string year_prompt(testing::prompts::year);
const std::string month_prompt(testing::prompts::month);
const std::string day_prompt(testing::prompts::lunar_day);
const std::string leap_prompt(testing::prompts::leap_month);
const std::string ymdl_prompts = year_prompt + month_prompt + day_prompt + leap_prompt;

struct DialogueCase {
    const char* name;
    std::string input;
    std::string output;
};

// clang-format off
const DialogueCase dialogue_cases[] = {
    {"the table's first day, then the end of the input", "1881\n1\n1\n0\n",
     ymdl_prompts + "Lunar date       : 1881[SIN-SAH] SNAKE 1. 1. [GAP-JAH]\n"
            "Solar date       : 1881(4214). 1. 30. SUN\n" + year_prompt},
    {"the first day of the leap month 7 of 1881", "1881 7 1 1",
     ymdl_prompts + "Lunar date       : 1881[SIN-SAH] SNAKE 7. 1. [SIN-MYO]\n"
            "Solar date       : 1881(4214). 8. 25. THU\n" + year_prompt},
    {"its last day", "1881 7 29 1",
     ymdl_prompts + "Lunar date       : 1881[SIN-SAH] SNAKE 7. 29. [GEE-MEE]\n"
            "Solar date       : 1881(4214). 9. 22. THU\n" + year_prompt},
    {"it has no day 30", "1881 7 30 1", ymdl_prompts + year_prompt},
    {"the regular month 7 has 30 days", "1881 7 30 0",
     ymdl_prompts + "Lunar date       : 1881[SIN-SAH] SNAKE 7. 30. [GYEONG-EEN]\n"
            "Solar date       : 1881(4214). 8. 24. WED\n" + year_prompt},
    {"month 8 follows the leap month", "1881 8 1 0",
     ymdl_prompts + "Lunar date       : 1881[SIN-SAH] SNAKE 8. 1. [GYEONG-SIN]\n"
            "Solar date       : 1881(4214). 9. 23. FRI\n" + year_prompt},
    {"no leap month after month 6 in 1881", "1881 6 1 1", ymdl_prompts + year_prompt},
    {"no leap month in 2043", "2043 12 1 1", ymdl_prompts + year_prompt},
    {"month 1 of 1881 has 29 days", "1881 1 30 0", ymdl_prompts + year_prompt},
    {"the last day of a solar year", "2043 12 1 0",
     ymdl_prompts + "Lunar date       : 2043[GYE-HAE] PIG 12. 1. [MOO-SIN]\n"
            "Solar date       : 2043(4376). 12. 31. THU\n" + year_prompt},
    {"the table's last day lies in 2044", "2043 12 30 0",
     ymdl_prompts + "Lunar date       : 2043[GYE-HAE] PIG 12. 30. [JEONG-CHOOK]\n"
            "Solar date       : 2044(4377). 1. 29. FRI\n" + year_prompt},
    {"Seollal 2016", "2016 1 1 0",
     ymdl_prompts + "Lunar date       : 2016[BYEONG-SIN] MONKEY 1. 1. [GYEONG-SIN]\n"
            "Solar date       : 2016(4349). 2. 8. MON\n" + year_prompt},
    {"the leap month of 2033 follows month 11", "2033 11 1 1",
     ymdl_prompts + "Lunar date       : 2033[GYE-CHOOK] COW 11. 1. [JEONG-MEE]\n"
            "Solar date       : 2033(4366). 12. 22. THU\n" + year_prompt},
    {"and not month 7", "2033 7 1 1", ymdl_prompts + year_prompt},
    {"day 0 is the day before the month", "1881 1 0 0",
     ymdl_prompts + "Lunar date       : 1881[SIN-SAH] SNAKE 1. 0. [GYE-HAE]\n"
            "Solar date       : 1881(4214). 1. 29. SAT\n" + year_prompt},
    {"counting back to 1881-01-01", "1881 1 -28 0",
     ymdl_prompts + "Lunar date       : 1881[SIN-SAH] SNAKE 1. -28. [EUL-MEE]\n"
            "Solar date       : 1881(4214). 1. 1. SAT\n" + year_prompt},
    {"a day before 1881-01-01 is a date of 1880", "1881 1 -40 0",
     ymdl_prompts + "Lunar date       : 1881[SIN-SAH] SNAKE 1. -40. [GYE-MEE]\n"
            "Solar date       : 1880(4213). 12. 20. MON\n" + year_prompt},
    {"and one far before it", "1881 1 -100 0",
     ymdl_prompts + "Lunar date       : 1881[SIN-SAH] SNAKE 1. -100. [GYE-MEE]\n"
            "Solar date       : 1880(4213). 10. 21. THU\n" + year_prompt},
    {"the lowest day", "1881 1 -32768 0",
     ymdl_prompts + "Lunar date       : 1881[SIN-SAH] SNAKE 1. -32768. [EUL-MYO]\n"
            "Solar date       : 1791(4124). 5. 13. FRI\n" + year_prompt},
    {"a negative day counts back across years", "2043 12 -32768 0",
     ymdl_prompts + "Lunar date       : 2043[GYE-HAE] PIG 12. -32768. [GEE-HAE]\n"
            "Solar date       : 1954(4287). 4. 13. TUE\n" + year_prompt},
    {"the year before the table ends the program", "1880 1 1 0", year_prompt},
    {"the year after it too", "2044 1 1 0", year_prompt},
    {"a year never wraps to 16 bits", "67417 1 1 0", year_prompt},
    {"the end of the input at the Month prompt", "2000", year_prompt + month_prompt},
    {"the end of the input at the Day prompt", "2000 1", year_prompt + month_prompt + day_prompt},
    {"the end of the input at the Leap Month prompt", "2000 1 1", ymdl_prompts},
    {"a month above 12", "2043 13 1 0", ymdl_prompts + year_prompt},
    {"month 13 of a leap year", "2033 13 1 1", ymdl_prompts + year_prompt},
    {"a month below 1", "2000 0 1 0\n2000 -5 1 1", ymdl_prompts + ymdl_prompts + year_prompt},
    {"the largest month", "2043 32767 1 0", ymdl_prompts + year_prompt},
    {"a leap flag other than 0 or 1", "1881 7 1 2\n1881 7 1 -1\n2043 12 30 32767",
     ymdl_prompts + ymdl_prompts + ymdl_prompts + year_prompt},
    {"a letter at the Year prompt starts again silently", "x 7 1 1\n1881 6 1 1", year_prompt + ymdl_prompts + year_prompt},
    {"a letter at the Month prompt", "1881 x 1 1\n1881 6 1 1", year_prompt + month_prompt + ymdl_prompts + year_prompt},
    {"a letter at the Day prompt", "1881 7 x 1\n1881 6 1 1", year_prompt + month_prompt + day_prompt + ymdl_prompts + year_prompt},
    {"a letter at the Leap Month prompt", "1881 7 1 x 1881\n1881 6 1 1", ymdl_prompts + ymdl_prompts + year_prompt},
    {"a NUL byte", std::string("1881 7 \0 1\n1881 6 1 1", 21), year_prompt + month_prompt + day_prompt + ymdl_prompts + year_prompt},
    {"a month that does not fit 16 bits", "1881 65543 1 0\n1881 6 1 1", year_prompt + month_prompt + ymdl_prompts + year_prompt},
    {"a day that does not fit 16 bits", "1881 7 -32769 0\n1881 6 1 1", year_prompt + month_prompt + day_prompt + ymdl_prompts + year_prompt},
    {"a leap flag that does not fit 16 bits", "1881 7 1 65537\n1881 6 1 1", ymdl_prompts + ymdl_prompts + year_prompt},
    {"several dates on one line", "1881 6 1 1 1881 6 1 1", ymdl_prompts + ymdl_prompts + year_prompt},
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
