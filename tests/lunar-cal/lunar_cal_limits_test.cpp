// lunar-cal at every limit that its manual page gives: each taken at the limit and refused one
// past it, with the whole line of the refusal; and every text of the input that a refusal
// echoes, shown so that no terminal acts on it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "program.h"
#include "support/hostile_inputs.h"

namespace {

using lunar_cal::Environment;
using lunar_cal::Outcome;

struct Limit {
    std::vector<std::string> arguments;
    std::optional<std::string> epoch;  // SOURCE_DATE_EPOCH, when it is set
    std::string refusal;               // the whole of standard error; "" when it is taken
};

Outcome run(const Limit& limit) {
    Environment environment;
    environment.local_today = std::chrono::year{2027} / 2 / 7;
    environment.source_date_epoch = limit.epoch;
    return lunar_cal::run(limit.arguments, environment);
}

const std::string not_an_epoch =
    " is not a number of seconds since 1970-01-01 (up to the year 9999)\n";

TEST(LunarCalLimits, EachIsTakenAtTheLimitAndRefusedOnePastIt) {
    const std::vector<Limit> limits = {
        // MONTH, 1-12.
        {{"1", "2027"}, {}, ""},
        {{"0", "2027"}, {}, "lunar-cal: month 0 is outside 1-12\n"},
        {{"12", "2027"}, {}, ""},
        {{"13", "2027"}, {}, "lunar-cal: month 13 is outside 1-12\n"},
        {{"+12", "2027"}, {}, ""},
        {{"--", "-1", "2027"}, {}, "lunar-cal: month -1 is outside 1-12\n"},
        // YEAR, 1881-2101; MONTH YEAR, 1881-01 to 2101-01.
        {{"1881"}, {}, ""},
        {{"1880"}, {}, "lunar-cal: year 1880 is outside the calendar's years 1881-2101\n"},
        {{"2101"}, {}, ""},
        {{"2102"}, {}, "lunar-cal: year 2102 is outside the calendar's years 1881-2101\n"},
        {{"1", "1881"}, {}, ""},
        {{"12", "1880"}, {}, "lunar-cal: year 1880 is outside the calendar's years 1881-2101\n"},
        {{"1", "2101"}, {}, ""},
        {{"2", "2101"},
         {},
         "lunar-cal: month 2101-02 is outside the calendar's months 1881-01 to 2101-01\n"},
        // A year that a 32-bit or a 64-bit number would wrap to 1991.
        {{"4294969287"},
         {},
         "lunar-cal: year 4294969287 is outside the calendar's years 1881-2101\n"},
        // --months N, 1 or more.
        {{"-n", "1", "2", "2027"}, {}, ""},
        {{"-n", "0", "2", "2027"}, {}, "lunar-cal: --months 0 is below 1\n"},
        {{"-n", "99999999999999999999", "2", "2027"}, {}, ""},
        // --holidays YEAR, --from, --to: 1991-2100.
        {{"--holidays", "1991"}, {}, ""},
        {{"--holidays", "1990"},
         {},
         "lunar-cal: year 1990 is outside the holidays' years 1991-2100\n"},
        {{"--holidays=2100"}, {}, ""},
        {{"--holidays=2101"},
         {},
         "lunar-cal: year 2101 is outside the holidays' years 1991-2100\n"},
        {{"--holidays", "4294969287"},
         {},
         "lunar-cal: year 4294969287 is outside the holidays' years 1991-2100\n"},
        {{"--holidays", "18446744073709553607"},
         {},
         "lunar-cal: year 18446744073709553607 is outside the holidays' years 1991-2100\n"},
        {{"--holidays", "--from", "1991", "--to", "2100"}, {}, ""},
        {{"--holidays", "--from", "1990"},
         {},
         "lunar-cal: --from 1990 is outside the holidays' years 1991-2100\n"},
        {{"--holidays", "--to", "2101"},
         {},
         "lunar-cal: --to 2101 is outside the holidays' years 1991-2100\n"},
        // One sign or none.
        {{"--holidays=--2026"}, {}, "lunar-cal: \"--2026\" is not a year\n"},
        {{"--", "--2", "2027"}, {}, "lunar-cal: \"--2\" is not a month\n"},
        {{"--holidays", "+2026"}, {}, ""},
        // SOURCE_DATE_EPOCH: 0 to 253402300799, the end of 9999; set to nothing, it is unset.
        {{"2", "2027"}, "0", ""},
        {{"2", "2027"}, "-1", "lunar-cal: SOURCE_DATE_EPOCH \"-1\"" + not_an_epoch},
        {{"2", "2027"}, "253402300799", ""},
        {{"2", "2027"},
         "253402300800",
         "lunar-cal: SOURCE_DATE_EPOCH \"253402300800\"" + not_an_epoch},
        {{"2", "2027"}, "+1800000000", ""},
        {{"2", "2027"},
         "--1800000000",
         "lunar-cal: SOURCE_DATE_EPOCH \"--1800000000\"" + not_an_epoch},
        {{}, "", ""},
    };
    for (const Limit& limit : limits) {
        const Outcome outcome = run(limit);
        const std::string named =
            ::testing::PrintToString(limit.arguments) + " " + limit.epoch.value_or("(unset)");
        if (limit.refusal.empty()) {
            EXPECT_EQ(outcome.status, 0) << named << ": " << outcome.err;
            EXPECT_NE(outcome.out, "") << named;
        } else {
            EXPECT_EQ(outcome.status, 2) << named;
            EXPECT_EQ(outcome.out, "") << named;
            EXPECT_EQ(outcome.err, limit.refusal) << named;
        }
    }
}

// Each text is refused where a year, a month or a --color goes, and shown alike.
TEST(LunarCalLimits, EchoedInputShowsNoControlAndNoByteOfNoCharacter) {
    for (const auto& hostile : lunisolar::testing::hostile_inputs()) {
        const std::string shown = '"' + hostile.shown + '"';
        EXPECT_EQ(run({{hostile.text}, {}, ""}).err, "lunar-cal: " + shown + " is not a year\n")
            << hostile.name;
        EXPECT_EQ(run({{hostile.text, "2027"}, {}, ""}).err,
                  "lunar-cal: " + shown + " is not a month\n")
            << hostile.name;
        EXPECT_EQ(run({{"--holidays=" + hostile.text}, {}, ""}).err,
                  "lunar-cal: " + shown + " is not a year\n")
            << hostile.name;
        EXPECT_EQ(run({{"--color=" + hostile.text}, {}, ""}).err,
                  "lunar-cal: --color " + shown + " is none of auto, always, never\n")
            << hostile.name;
        EXPECT_EQ(run({{"2", "2027"}, hostile.text, ""}).err,
                  std::string("lunar-cal: SOURCE_DATE_EPOCH ").append(shown).append(not_an_epoch))
            << hostile.name;
    }
}

}  // namespace
