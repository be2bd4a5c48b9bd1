// lunar-anniversary at every limit that its manual page and --help give: each taken at the
// limit and refused one past it, with the whole line of the refusal; and every text of the input
// that a refusal echoes, from the command line or from a list, shown so that no terminal acts on
// it.
#include <gtest/gtest.h>
#include <lunisolar/calendar.h>

#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "list_file.h"
#include "program.h"
#include "support/hostile_inputs.h"

namespace lunar_anniversary {
namespace {

struct Limit {
    std::vector<std::string> arguments{};
    std::string list{};                               // standard input
    std::optional<std::string> epoch = "1798761600";  // 2027-01-01T00:00:00Z
    std::string refusal{};  // the whole of standard error; "" when it is taken
    std::string written{};  // when it is taken, a line of the output
};

Outcome run_limit(const Limit& limit) {
    std::istringstream in(limit.list);
    return run(limit.arguments,
               {.source_date_epoch = limit.epoch,
                .now = {},
                .local_today = std::chrono::year{2027} / 2 / 7},
               in);
}

const std::string not_an_epoch =
    " is not a number of seconds since 1970-01-01 (up to the year 9999)\n";
const std::string not_a_key = " is not 1-64 letters, digits, dots, underscores or hyphens\n";
const std::string key_64(64, 'k');
const std::string key_65 = key_64 + "k";
const std::string key_65_shown = '"' + std::string(40, 'k') + "...\"";
// A list's line of `length` bytes before its line end.
std::string line_of(std::size_t length) {
    const std::string fields = "\t3\t15";
    return std::string(length - fields.size(), 't') + fields;
}

TEST(AnniversaryLimits, EachIsTakenAtTheLimitAndRefusedOnePastIt) {
    const std::string e = "lunar-anniversary: ";
    const std::vector<Limit> limits = {
        // MONTH, 1-12, and DAY, 1-30.
        {.arguments = {"1", "1"}, .written = "2027-02-07\tSUN\t2027-01-01\tlunar 1-1"},
        {.arguments = {"0", "1"}, .refusal = e + "MONTH 0 is outside 1-12\n"},
        {.arguments = {"12", "30"}},
        {.arguments = {"13", "30"}, .refusal = e + "MONTH 13 is outside 1-12\n"},
        {.arguments = {"3", "30"}},
        {.arguments = {"3", "31"}, .refusal = e + "DAY 31 is outside 1-30\n"},
        {.arguments = {"3", "0"}, .refusal = e + "DAY 0 is outside 1-30\n"},
        {.arguments = {"3", "-1"}, .refusal = e + "DAY -1 is outside 1-30\n"},
        {.arguments = {"+3", "+15"}, .written = "2027-04-21\tWED\t2027-03-15\tlunar 3-15"},
        {.arguments = {"--", "--3", "15"}, .refusal = e + "MONTH \"--3\" is not a number\n"},
        {.arguments = {"3", "4294967311"}, .refusal = e + "DAY 4294967311 is outside 1-30\n"},
        // The same in a list.
        {.arguments = {"--file", "-"}, .list = "a\t12\t30\n"},
        {.arguments = {"--file", "-"},
         .list = "a\t13\t30\n",
         .refusal = e + "standard input:1: MONTH 13 is outside 1-12\n"},
        {.arguments = {"--file", "-"},
         .list = "a\t1\t31\n",
         .refusal = e + "standard input:1: DAY 31 is outside 1-30\n"},
        {.arguments = {"--file", "-"},
         .list = "a\t1\t0\n",
         .refusal = e + "standard input:1: DAY 0 is outside 1-30\n"},
        // The table's lunar years, for --from and --to.
        {.arguments = {"--from", std::to_string(lunisolar::first_lunar_year), "--to",
                       std::to_string(lunisolar::first_lunar_year), "3", "15"},
         .written = "1881-04-13\tWED\t1881-03-15\tlunar 3-15"},
        {.arguments = {"--from", "1880", "3", "15"},
         .refusal = e + "--from 1880 is outside the table's lunar years 1881-2100\n"},
        {.arguments = {"--from", "2100", "--to", "2100", "3", "15"},
         .written = "2100-04-24\tSAT\t2100-03-15\tlunar 3-15"},
        {.arguments = {"--from", "2100", "--to", "2101", "3", "15"},
         .refusal = e + "--to 2101 is outside the table's lunar years 1881-2100\n"},
        {.arguments = {"--from", "4294969287", "3", "15"},
         .refusal = e + "--from 4294969287 is outside the table's lunar years 1881-2100\n"},
        // --count, 1 or more.
        {.arguments = {"--count", "1", "3", "15"},
         .written = "2027-04-21\tWED\t2027-03-15\tlunar 3-15"},
        {.arguments = {"--count", "0", "3", "15"}, .refusal = e + "--count 0 is below 1\n"},
        {.arguments = {"--count", "2147483647", "3", "15"}},
        {.arguments = {"--count", "2147483648", "3", "15"},
         .refusal = e + "--count 2147483648 is too large\n"},
        // --remind, at most 366 days.
        {.arguments = {"--ics", "--count=1", "--remind", "366d", "3", "15"},
         .written = "TRIGGER:-P366D"},
        {.arguments = {"--ics", "--remind", "367d", "3", "15"},
         .refusal = e + "--remind \"367d\" is more than 366 days before the day\n"},
        {.arguments = {"--ics", "--count=1", "--remind", "8784h", "3", "15"},
         .written = "TRIGGER:-P366D"},
        {.arguments = {"--ics", "--remind", "8785h", "3", "15"},
         .refusal = e + "--remind \"8785h\" is more than 366 days before the day\n"},
        {.arguments = {"--ics", "--count=1", "--remind", "527040m", "3", "15"},
         .written = "TRIGGER:-P366D"},
        {.arguments = {"--ics", "--remind", "527041m", "3", "15"},
         .refusal = e + "--remind \"527041m\" is more than 366 days before the day\n"},
        {.arguments = {"--ics", "--remind", "-1d", "3", "15"},
         .refusal = e + "--remind \"-1d\" is not a number and a unit, d, h or m (1d, 9h, 30m)\n"},
        // A key, 1 to 64 characters, of --key and of a list.
        {.arguments = {"--ics", "--count=1", "--key", key_64, "3", "15"},
         .written = "UID:lunar-anniversary-key-" + key_64 + "-2027@korean-lunisolar.invalid"},
        {.arguments = {"--ics", "--key", key_65, "3", "15"},
         .refusal = e + "--key " + key_65_shown + not_a_key},
        {.arguments = {"--ics", "--key=", "3", "15"}, .refusal = e + "--key \"\"" + not_a_key},
        {.arguments = {"--ics", "--count=1", "--file", "-"},
         .list = "a\t3\t15\tkey=" + key_64 + "\n",
         .written = "UID:lunar-anniversary-key-" + key_64 + "-2027@korean-lunisolar.invalid"},
        {.arguments = {"--ics", "--file", "-"},
         .list = "a\t3\t15\tkey=" + key_65 + "\n",
         .refusal = e + "standard input:1: the key " + key_65_shown + not_a_key},
        // A list's line, at most 65536 bytes before its line end (LF or CRLF).
        {.arguments = {"--count=1", "--file", "-"}, .list = line_of(65536) + "\n"},
        {.arguments = {"--count=1", "--file", "-"}, .list = line_of(65536) + "\r\n"},
        {.arguments = {"--count=1", "--file", "-"}, .list = line_of(65536)},
        {.arguments = {"--file", "-"},
         .list = line_of(65537) + "\n",
         .refusal = e + "standard input:1: the line is longer than 65536 bytes\n"},
        {.arguments = {"--file", "-"},
         .list = line_of(65537),
         .refusal = e + "standard input:1: the line is longer than 65536 bytes\n"},
        // SOURCE_DATE_EPOCH: 0 to 253402300799, the end of 9999; set to nothing, it is unset.
        {.arguments = {"3", "15"},
         .epoch = "0",
         .written = "1970-04-20\tMON\t1970-03-15\tlunar 3-15"},
        {.arguments = {"3", "15"},
         .epoch = "-1",
         .refusal = e + "SOURCE_DATE_EPOCH \"-1\"" + not_an_epoch},
        {.arguments = {"--from", "2100", "3", "15"}, .epoch = "253402300799"},
        {.arguments = {"3", "15"},
         .epoch = "253402300800",
         .refusal = e + "SOURCE_DATE_EPOCH \"253402300800\"" + not_an_epoch},
        {.arguments = {"--count=1", "3", "15"},
         .epoch = "+1800000000",
         .written = "2027-04-21\tWED\t2027-03-15\tlunar 3-15"},
        {.arguments = {"3", "15"},
         .epoch = "--1800000000",
         .refusal = e + "SOURCE_DATE_EPOCH \"--1800000000\"" + not_an_epoch},
        {.arguments = {"--count=1", "3", "15"},
         .epoch = "",
         .written = "2027-04-21\tWED\t2027-03-15\tlunar 3-15"},
    };
    for (const Limit& limit : limits) {
        const Outcome outcome = run_limit(limit);
        const std::string named = ::testing::PrintToString(limit.arguments) + " " +
                                  limit.epoch.value_or("(unset)") + " " + limit.list.substr(0, 40);
        if (limit.refusal.empty()) {
            EXPECT_EQ(outcome.status, 0) << named << ": " << outcome.err;
            EXPECT_NE(outcome.out, "") << named;
            // A calendar's lines unfolded.
            std::string unfolded = outcome.out;
            for (std::size_t at = 0; (at = unfolded.find("\r\n ", at)) != std::string::npos;) {
                unfolded.erase(at, 3);
            }
            EXPECT_NE(unfolded.find(limit.written), std::string::npos) << named;
        } else {
            EXPECT_EQ(outcome.status, 2) << named;
            EXPECT_EQ(outcome.out, "") << named;
            EXPECT_EQ(outcome.err, limit.refusal) << named;
        }
    }
}

// The line of standard error that `pieces` make.
std::string said(std::initializer_list<std::string_view> pieces) {
    std::string line = "lunar-anniversary: ";
    for (const std::string_view piece : pieces) line += piece;
    return line;
}

// Each text is refused from the command line and from a list, and shown alike.
TEST(AnniversaryLimits, EchoedInputShowsNoControlAndNoByteOfNoCharacter) {
    for (const auto& hostile : lunisolar::testing::hostile_inputs()) {
        const std::string shown = '"' + hostile.shown + '"';
        const auto err = [](std::vector<std::string> arguments, std::string list = {},
                            std::optional<std::string> epoch = "1798761600") {
            return run_limit({.arguments = std::move(arguments),
                              .list = std::move(list),
                              .epoch = std::move(epoch),
                              .refusal = {},
                              .written = {}})
                .err;
        };
        EXPECT_EQ(err({"--short-month", hostile.text, "3", "15"}),
                  said({"--short-month ", shown, " is neither last nor next\n"}))
            << hostile.name;
        EXPECT_EQ(err({"--count", hostile.text, "3", "15"}),
                  said({"--count ", shown, " is not a number\n"}))
            << hostile.name;
        EXPECT_EQ(err({hostile.text, "15"}), said({"MONTH ", shown, " is not a number\n"}))
            << hostile.name;
        EXPECT_EQ(err({"3", "15", "--ics", "--key", hostile.text}),
                  said({"--key ", shown, not_a_key}))
            << hostile.name;
        EXPECT_EQ(err({"--file", "-"}, "a\t3\t" + hostile.text + "\n"),
                  said({"standard input:1: DAY ", shown, " is not a number\n"}))
            << hostile.name;
        EXPECT_EQ(err({"--file", "-"}, "a\t3\t15\t" + hostile.text + "\n"),
                  said({"standard input:1: the word ", shown,
                        " is none of leap, keep-leap, short-month=last, short-month=next, eve, "
                        "key=WORD\n"}))
            << hostile.name;
        EXPECT_EQ(err({"3", "15"}, {}, hostile.text),
                  said({"SOURCE_DATE_EPOCH ", shown, not_an_epoch}))
            << hostile.name;
    }
}

}  // namespace
}  // namespace lunar_anniversary
