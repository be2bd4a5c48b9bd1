// The built lunar-anniversary as a user runs it: arguments, environment, pipes, files, a full
// disk.
#include <gtest/gtest.h>
#include <lunisolar/calendar.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "build_version.h"
#include "support/dates.h"
#include "support/process.h"
#include "support/scratch.h"

namespace lunisolar::testing {
namespace {

constexpr const char* program = LUNAR_ANNIVERSARY_PATH;
const std::string epoch_2027 = "SOURCE_DATE_EPOCH=1798761600";  // 2027-01-01T00:00:00Z

Finished run_program(std::vector<std::string> arguments, std::vector<std::string> environment = {},
                     std::string input = {}) {
    arguments.insert(arguments.begin(), program);
    return run_command({.arguments = std::move(arguments),
                        .environment = std::move(environment),
                        .unset = {"SOURCE_DATE_EPOCH"},
                        .input = std::move(input)});
}

struct BadCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string input;
    std::string message;  // a regular expression for the line after "lunar-anniversary: "
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Bad input as the built program shows it, one case of each way it comes in: the arguments, a
// file, standard input, the environment. Every message is checked in-process
// (AnniversaryCommandLine, AnniversaryOptionMessage, AnniversaryRefused and the lists' faults).
class AnniversaryBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(AnniversaryBadInput, OneLineOnStandardErrorStatus2AndNothingOnStandardOutput) {
    const BadCase& c = GetParam();
    std::vector<std::string> environment = c.environment;
    if (std::none_of(environment.begin(), environment.end(),
                     [](const std::string& e) { return e.starts_with("SOURCE_DATE_EPOCH="); })) {
        environment.push_back(epoch_2027);
    }
    const Finished run = run_program(c.arguments, environment, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(std::regex_match(run.err, std::regex("lunar-anniversary: " + c.message + "\n")))
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnniversaryBadInput,
    ::testing::Values(
        BadCase{"NoArguments", {}, {}, {}, "missing MONTH and DAY .*"},
        BadCase{"MissingFile",
                {"--file", "/nonexistent/family.tsv"},
                {},
                {},
                "cannot read /nonexistent/family.tsv: No such file or directory"},
        BadCase{"ListLineOnStandardInput",
                {"--ics", "--file", "-"},
                {},
                "\xEF\xBB\xBF# family\r\nMother\t3\t15\r\n\r\nFather\t3\t15\tleap\tx\r\n",
                "standard input:4: expected TITLE<TAB>MONTH<TAB>DAY, .*; found 5 fields"},
        BadCase{"SourceDateEpochNotANumber",
                {"3", "15"},
                {"SOURCE_DATE_EPOCH=yesterday"},
                {},
                "SOURCE_DATE_EPOCH \"yesterday\" is not a number of seconds since 1970-01-01 .*"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AnniversaryFiles, ALineOfAListFileIsNamedByItsPathAndNumber) {
    const Scratch scratch("anniversary");
    const std::string list =
        scratch.write("family.tsv", "# family\nMother\t3\t15\n\nFather\t13\t1\n");
    const Finished run = run_program({"--ics", "--file", list}, {epoch_2027});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "lunar-anniversary: " + list + ":4: MONTH 13 is outside 1-12\n");
}

TEST(AnniversaryFiles, AListFileAndTheSameOnStandardInputGiveTheSameLines) {
    const std::string text = "\xEF\xBB\xBFMother\t3\t15\r\n아버지 제사\t11\t30\tleap\r\n";
    const Scratch scratch("anniversary");
    const Finished from_file =
        run_program({"--file", scratch.write("family.tsv", text)}, {epoch_2027});
    const Finished from_pipe = run_program({"--file", "-"}, {epoch_2027}, text);
    EXPECT_EQ(from_file.status, 0);
    EXPECT_EQ(from_file.err, "");
    EXPECT_EQ(from_file.out, from_pipe.out);
    EXPECT_EQ(std::count(from_file.out.begin(), from_file.out.end(), '\n'), 20);
    EXPECT_TRUE(
        from_file.out.starts_with("2027-01-07\tTHU\t2026-11-30\t아버지 제사\tleap month "
                                  "kept in the regular month\n"))
        << from_file.out;
}

TEST(AnniversaryOutput, WriteErrorIsOneLineAndStatus1) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{program, "3", "15"},
          std::vector<std::string>{program, "--ics", "3", "15"}}) {
        const Finished run = run_command(
            {.arguments = arguments, .environment = {epoch_2027}, .output_to_full_disk = true});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err,
                  "lunar-anniversary: cannot write standard output: No space left on device\n");
    }
}

TEST(AnniversaryOutput, VersionAndHelp) {
    const Finished version = run_program({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out,
              "lunar-anniversary (korean-lunisolar) " + std::string(build::version) + "\n");
    const Finished help = run_program({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with("Usage: lunar-anniversary ")) << help.out;
    for (const char* option :
         {"--count", "--from", "--to", "--leap", "--summary", "--file", "--keep-leap",
          "--short-month=last", "--short-month=next", "--ics", "SOURCE_DATE_EPOCH"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    EXPECT_NE(help.out.find(std::to_string(last_lunar_year)), std::string::npos);
}

// Without SOURCE_DATE_EPOCH today is the local date: at any moment the local dates of UTC-12
// and UTC+14 differ, so an anniversary on the western date is today there, and past in the east.
TEST(AnniversaryOutput, TodayIsTheLocalDate) {
    using namespace std::chrono;
    const auto west_today = floor<days>(system_clock::now() - hours{12});
    const auto lunar = to_lunar(west_today);
    ASSERT_TRUE(lunar.has_value());
    std::vector<std::string> arguments = {"--count=1", std::to_string(lunar->month),
                                          std::to_string(lunar->day)};
    if (lunar->leap) arguments.insert(arguments.begin(), {"--leap", "--keep-leap"});
    const Finished west = run_program(arguments, {"TZ=<-12>+12"});
    const Finished east = run_program(arguments, {"TZ=<+14>-14"});
    const std::string date = text_of(west_today);
    EXPECT_TRUE(west.out.starts_with(date + '\t')) << west.out;
    EXPECT_FALSE(east.out.starts_with(date + '\t')) << east.out;
    EXPECT_EQ(west.status, 0);
    EXPECT_EQ(east.status, 0);
}

TEST(AnniversaryOutput, DatesPastTheTablesEndAreLeftOutWithANote) {
    using namespace std::chrono;
    const int year = last_lunar_year;
    const sys_days seollal{year_month_day{*to_solar({year, 1, 1, false})}};
    const auto seconds = duration_cast<std::chrono::seconds>(seollal.time_since_epoch()).count();
    const Finished run =
        run_program({"--count", "3", "1", "1"}, {"SOURCE_DATE_EPOCH=" + std::to_string(seconds)});
    EXPECT_EQ(run.status, 0);
    // One date, after the line that says its year is computed.
    EXPECT_TRUE(run.out.starts_with("# The lunar years from 2051 on are computed")) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
    EXPECT_TRUE(std::regex_match(
        run.err, std::regex("lunar-anniversary: 2 dates past the table's end \\(lunar " +
                            std::to_string(last_lunar_year) + ", solar [0-9-]+\\) left out\n")))
        << run.err;
}

TEST(AnniversaryOutput, OptionsAfterTheDateAndTheEndOfOptions) {
    const Finished a = run_program({"3", "15", "--count", "2"}, {epoch_2027});
    const Finished b = run_program({"--count=2", "--", "3", "15"}, {epoch_2027});
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out,
              "2027-04-21\tWED\t2027-03-15\tlunar 3-15\n2028-04-09\tSUN\t2028-03-15\tlunar 3-15\n");
    EXPECT_EQ(a.out, b.out);
}

// Every --file, in order, as one list: duplicates across the files add nothing, and a message
// names the file and its line.
TEST(AnniversaryFiles, EveryFileIsReadInOrderAsOneList) {
    const Scratch scratch("anniversary");
    const std::string first = scratch.write("first.tsv", "Mother\t3\t15\n");
    const std::string second = scratch.write("second.tsv",
                                             "\xEF\xBB\xBF"
                                             "Father\t1\t1\nMother\t3\t15\n");
    const Finished run =
        run_program({"--file", first, "--file", "-", "--file", second, "--count", "1"},
                    {epoch_2027}, "Sister\t2\t2\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "2027-02-07\tSUN\t2027-01-01\tFather\n"
              "2027-03-09\tTUE\t2027-02-02\tSister\n"
              "2027-04-21\tWED\t2027-03-15\tMother\n");
    const std::string bad =
        scratch.write("bad.tsv", "ok\t1\t1\n#1 Dad memorial\t3\t15\nbad\t1\t31\n");
    const Finished refused = run_program({"--ics", "--file", first, "--file", bad}, {epoch_2027});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "lunar-anniversary: " + bad + ":3: DAY 31 is outside 1-30\n");
}

TEST(AnniversaryFiles, AListWithoutLineEndsIsRefusedAfterItsLongestLine) {
    const Finished run = run_program({"--ics", "--file", "/dev/zero"}, {epoch_2027});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "lunar-anniversary: /dev/zero:1: the line is longer than 65536 bytes\n");
}

TEST(AnniversaryOutput, PosixlyCorrectChangesNothing) {
    const Finished plain = run_program({"3", "15", "--ics", "--count", "2"}, {epoch_2027});
    const Finished posix =
        run_program({"3", "15", "--ics", "--count", "2"}, {epoch_2027, "POSIXLY_CORRECT=1"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(posix.status, 0) << posix.err;
    EXPECT_EQ(posix.out, plain.out);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_sanitizer = true;  // it maps more than any memory limit here allows
#else
constexpr bool address_sanitizer = false;
#endif

// The program under a limit of its address space, as `ulimit -v` sets it (KiB).
Finished run_limited(int kibibytes, std::vector<std::string> arguments) {
    arguments.insert(
        arguments.begin(),
        {"/bin/sh", "-c", "ulimit -v " + std::to_string(kibibytes) + R"( && exec "$@")", "sh",
         program});
    return run_command({.arguments = std::move(arguments), .environment = {epoch_2027}});
}

// Written as they are made, 660,000 lines (29 MB) need little memory: under 80 MiB of address
// space, where the program and its libraries take some 45.
TEST(AnniversaryOutput, EventsAreWrittenAsTheyAreMade) {
    if (address_sanitizer) GTEST_SKIP() << "under AddressSanitizer";
    std::string list;
    for (int i = 0; i < 3000; ++i) {
        list += "family " + std::to_string(i) + '\t' + std::to_string(i % 12 + 1) + '\t' +
                std::to_string(i % 30 + 1) + (i % 7 == 0 ? "\tleap\n" : "\n");
    }
    const Scratch scratch("anniversary");
    const std::string file = scratch.write("family.tsv", list);
    const Finished run = run_limited(80 * 1024, {"--file", file, "--from", "1881"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // A line a date, and the line before the first date of the computed years.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'),
              3000 * (last_lunar_year - first_lunar_year + 1) + 1);
}

TEST(AnniversaryOutput, MemoryThatRunsOutIsOneLineAndStatus1) {
    if (address_sanitizer) GTEST_SKIP() << "under AddressSanitizer";
    std::string list;
    for (int i = 0; i < 1'000'000; ++i) {
        list += "anniversary " + std::to_string(i) + "\t3\t15\n";
    }
    const Scratch scratch("anniversary");
    const std::string file = scratch.write("family.tsv", list);
    const Finished run = run_limited(64 * 1024, {"--file", file, "--count", "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "lunar-anniversary: out of memory\n");
}

// A write error on a long calendar ends it at once, with one line: in a small part of the time
// the whole calendar takes, written to /dev/null just before (a limit in seconds would move with
// the machine's load, and would not tell the two apart where the whole takes a second).
TEST(AnniversaryOutput, AWriteErrorStopsALongCalendar) {
    std::string list;
    for (int i = 0; i < 720; ++i) {
        list += "family " + std::to_string(i) + '\t' + std::to_string(i % 12 + 1) + '\t' +
                std::to_string(i % 30 + 1) + '\n';
    }
    const Scratch scratch("anniversary");
    const std::string file = scratch.write("family.tsv", list);
    const Launch launch{.arguments = {"--ics", "--from", "1881", "--file", file},
                        .environment = {epoch_2027}};
    Launch to_null = launch;
    to_null.output = Output::file;
    to_null.file = "/dev/null";
    const Finished whole = Child(program, to_null).finish("", 600);
    ASSERT_EQ(whole.status, 0) << whole.err;
    Launch to_full = launch;
    to_full.output = Output::full;
    const Finished run = Child(program, to_full).finish("", 600);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "lunar-anniversary: cannot write standard output: No space left on device\n");
    EXPECT_LT(run.seconds * 4, whole.seconds)
        << "to a full disk " << run.seconds << " s, the whole calendar " << whole.seconds << " s";
}

}  // namespace
}  // namespace lunisolar::testing
