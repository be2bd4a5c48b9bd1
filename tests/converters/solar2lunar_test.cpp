#include <gtest/gtest.h>

#include <string>

#include "solar2lunar_dialogue.h"
#include "support/converse.h"
#include "support/dates.h"
#include "support/prompts.h"

namespace lunisolar {
namespace {

const std::string year_prompt(testing::prompts::year);
const std::string month_prompt(testing::prompts::month);
const std::string day_prompt(testing::prompts::solar_day);
const std::string input_error = "\nInput data error !!";
const std::string ymd_prompts = year_prompt + month_prompt + day_prompt;

struct DialogueCase {
    const char* name;
    std::string input;
    std::string output;
};

// clang-format off
const DialogueCase dialogue_cases[] = {
    {"one request, then the end of the input", "1881\n8\n25\n",
     ymd_prompts + "Solar date       : 1881. 8. 25. THU\n"
           "Lunar date       : 1881 [SIN-SAH, SNAKE] (LEAP) 7. 1. SIN-MYO\n" + year_prompt},
    {"the table's first day", "1881 1 30",
     ymd_prompts + "Solar date       : 1881. 1. 30. SUN\n"
           "Lunar date       : 1881 [SIN-SAH, SNAKE] 1. 1. GAP-JAH\n" + year_prompt},
    {"the day before the table, silently refused", "1881 1 29", ymd_prompts + year_prompt},
    {"a negative January day of 1881, silently refused", "1881 1 -5", ymd_prompts + year_prompt},
    {"a month below 1 in 1881 is read with its day, then refused silently", "1881 0 15\n2016 2 8",
     ymd_prompts + ymd_prompts + "Solar date       : 2016. 2. 8. MON\n"
                 "Lunar date       : 2016 [BYEONG-SIN, MONKEY] 1. 1. GYEONG-SIN\n" + year_prompt},
    {"a bad day after a month below 1 in 1881", "1881 -3 x\n1881 1 29", ymd_prompts + input_error + ymd_prompts + year_prompt},
    {"a day too large for 16 bits after a month below 1 in 1881", "1881 0 40000 7\n1881 1 29",
     ymd_prompts + input_error + ymd_prompts + year_prompt},
    {"no February 29 in 1881", "1881 2 29", ymd_prompts + input_error + year_prompt},
    {"no February 29 in 1900", "1900 2 29", ymd_prompts + input_error + year_prompt},
    {"February 29 of 2000", "2000 2 29",
     ymd_prompts + "Solar date       : 2000. 2. 29. TUE\n"
           "Lunar date       : 2000 [GYEONG-JIN, DRAGON] 1. 25. JEONG-SAH\n" + year_prompt},
    {"no April 31", "2000 4 31", ymd_prompts + input_error + year_prompt},
    {"the last day of month 7 of 1881", "1881 8 24",
     ymd_prompts + "Solar date       : 1881. 8. 24. WED\n"
           "Lunar date       : 1881 [SIN-SAH, SNAKE] 7. 30. GYEONG-EEN\n" + year_prompt},
    {"the last day of the leap month 7 of 1881", "1881 9 22",
     ymd_prompts + "Solar date       : 1881. 9. 22. THU\n"
           "Lunar date       : 1881 [SIN-SAH, SNAKE] (LEAP) 7. 29. GEE-MEE\n" + year_prompt},
    {"month 8 of 1881 follows the leap month", "1881 9 23",
     ymd_prompts + "Solar date       : 1881. 9. 23. FRI\n"
           "Lunar date       : 1881 [SIN-SAH, SNAKE] 8. 1. GYEONG-SIN\n" + year_prompt},
    {"the last solar day of the range", "2043 12 31",
     ymd_prompts + "Solar date       : 2043. 12. 31. THU\n"
           "Lunar date       : 2043 [GYE-HAE, PIG] 12. 1. MOO-SIN\n" + year_prompt},
    {"Seollal 2016", "2016 2 8",
     ymd_prompts + "Solar date       : 2016. 2. 8. MON\n"
           "Lunar date       : 2016 [BYEONG-SIN, MONKEY] 1. 1. GYEONG-SIN\n" + year_prompt},
    {"Seollal 1966", "1966 1 22",
     ymd_prompts + "Solar date       : 1966. 1. 22. SAT\n"
           "Lunar date       : 1966 [BYEONG-OH, HORSE] 1. 1. SIN-SAH\n" + year_prompt},
    {"the leap month 11 of 2033", "2033 12 22",
     ymd_prompts + "Solar date       : 2033. 12. 22. THU\n"
           "Lunar date       : 2033 [GYE-CHOOK, COW] (LEAP) 11. 1. JEONG-MEE\n" + year_prompt},
    {"day 0 is the last day of the month before", "1881 3 0",
     ymd_prompts + "Solar date       : 1881. 3. 0. MON\n"
           "Lunar date       : 1881 [SIN-SAH, SNAKE] 2. 1. GYE-SAH\n" + year_prompt},
    {"a negative day counts back", "2043 1 -32768",
     ymd_prompts + "Solar date       : 2043. 1. -32768. TUE\n"
           "Lunar date       : 1953 [GYE-SAH, SNAKE] 3. 1. EUL-MEE\n" + year_prompt},
    {"counting back to the table's first day", "1881 2 -1",
     ymd_prompts + "Solar date       : 1881. 2. -1. SUN\n"
           "Lunar date       : 1881 [SIN-SAH, SNAKE] 1. 1. GAP-JAH\n" + year_prompt},
    {"counting back before the table is refused silently", "1881 2 -2", ymd_prompts + year_prompt},
    {"counting back far before the table", "1882 1 -32768", ymd_prompts + year_prompt},
    {"the year before the table ends the program", "1880 1 30", year_prompt},
    {"the year after the table ends the program", "2044\n2000 1 1", year_prompt},
    {"a year never wraps to 16 bits", "67417 1 30", year_prompt},
    {"a negative year ends the program", "-1881", year_prompt},
    {"the end of the input at the Month prompt", "2000", year_prompt + month_prompt},
    {"the end of the input at the Day prompt", "2000 5", year_prompt + month_prompt + day_prompt},
    {"the end of the input after a lone sign", "2000 5 -", year_prompt + month_prompt + day_prompt},
    {"a letter at the Year prompt", "abc 1 1\n1881 1 29", year_prompt + input_error + ymd_prompts + year_prompt},
    {"a letter at the Month prompt drops the rest of its line", "2000 x 1 1\n1881 1 29",
     year_prompt + month_prompt + input_error + ymd_prompts + year_prompt},
    {"a letter at the Day prompt", "2000 1 ?\n1881 1 29", ymd_prompts + input_error + ymd_prompts + year_prompt},
    {"a sign without a digit", "2000 - 1\n1881 1 29", year_prompt + month_prompt + input_error + ymd_prompts + year_prompt},
    {"a NUL byte", std::string("2000\0 1 1\n1881 1 29", 19), year_prompt + month_prompt + input_error + ymd_prompts + year_prompt},
    {"digits run into a letter", "2000x1 1\n1881 1 29", year_prompt + month_prompt + input_error + ymd_prompts + year_prompt},
    {"a month that does not fit 16 bits", "2000 65537 1\n1881 1 29", year_prompt + month_prompt + input_error + ymd_prompts + year_prompt},
    {"a day that does not fit 16 bits", "2000 1 -32769 9\n1881 1 29", ymd_prompts + input_error + ymd_prompts + year_prompt},
    {"a month above 12 is read with its day", "2000 13 1", ymd_prompts + input_error + year_prompt},
    {"a month below 1 after 1881 is read with its day", "1882 0 1", ymd_prompts + input_error + year_prompt},
    {"a large month", "2043 32767 -32768", ymd_prompts + input_error + year_prompt},
    {"empty lines do not answer, signs are taken", "\n\n+1881\n\n\n+1\n  +30\n",
     ymd_prompts + "Solar date       : 1881. 1. 30. SUN\n"
           "Lunar date       : 1881 [SIN-SAH, SNAKE] 1. 1. GAP-JAH\n" + year_prompt},
    {"windows line ends", "1881\r\n1\r\n30\r\n",
     ymd_prompts + "Solar date       : 1881. 1. 30. SUN\n"
           "Lunar date       : 1881 [SIN-SAH, SNAKE] 1. 1. GAP-JAH\n" + year_prompt},
};
// clang-format on

TEST(Solar2LunarDialogue, AnswersEachCaseWithExactlyTheseBytes) {
    for (const DialogueCase& c : dialogue_cases) {
        const auto [output, written] = testing::converse(solar2lunar_dialogue, c.input);
        EXPECT_EQ(output, c.output) << c.name;
        EXPECT_TRUE(written) << c.name;
    }
}

// A piped batch of every date of the range: one result a date, the last one whole.
TEST(Solar2LunarDialogue, ABatchOfEveryDateComesOutWhole) {
    std::string input;
    int dates = 0;
    testing::for_each_solar_date({1881, 1, 1}, {2043, 12, 31}, [&](SolarDate d) {
        input += std::to_string(d.year) + ' ' + std::to_string(d.month) + ' ' +
                 std::to_string(d.day) + '\n';
        ++dates;
    });
    const auto [output, written] = testing::converse(solar2lunar_dialogue, input);
    EXPECT_TRUE(written);
    std::size_t results = 0;
    for (std::size_t at = output.find("\nLunar date"); at != std::string::npos;
         at = output.find("\nLunar date", at + 1)) {
        ++results;
    }
    EXPECT_EQ(results, static_cast<std::size_t>(dates - 29));  // all but January 1 to 29, 1881
    EXPECT_TRUE(
        output.ends_with("Lunar date       : 2043 [GYE-HAE, PIG] 12. 1. MOO-SIN\n" + year_prompt));
}

}  // namespace
}  // namespace lunisolar
