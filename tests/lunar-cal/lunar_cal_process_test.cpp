// lunar-cal as a process: its language from the locale, with the build tree's message
// catalogues; its statuses; its output on a pipe.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "support/process.h"
#include "support/scratch.h"
#include "texts.h"

namespace {

using lunisolar::testing::Command;
using lunisolar::testing::file_text;
using lunisolar::testing::Finished;
using lunisolar::testing::Launch;
using lunisolar::testing::run_command;
using lunisolar::testing::Terminal;

const std::vector<std::string> locale_variables = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
// And COLUMNS, which would lay the months out in other widths.
const std::vector<std::string> unset_variables = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE",
                                                  "COLUMNS"};

Finished cal(std::vector<std::string> arguments, std::vector<std::string> environment = {}) {
    arguments.insert(arguments.begin(), LUNAR_CAL_PATH);
    return run_command(
        {.arguments = arguments, .environment = std::move(environment), .unset = unset_variables});
}

// Korean whichever variable asks for it, as gettext reads them; a Korean locale that the
// machine lacks is a failure here, never a skip (CI makes ko_KR.UTF-8).
TEST(LunarCalProcess, SpeaksKoreanWhenTheLocaleAsks) {
    const std::vector<std::vector<std::string>> asking = {
        {"LANG=ko_KR.UTF-8"},
        {"LC_MESSAGES=ko_KR.UTF-8", "LC_CTYPE=ko_KR.UTF-8"},
        {"LC_ALL=ko_KR.UTF-8"},
        {"LC_ALL=ko_KR.UTF-8", "LANG=C"},
    };
    for (const std::vector<std::string>& environment : asking) {
        const Finished done = cal({"2", "2027"}, environment);
        ASSERT_EQ(done.status, 0) << done.err;
        EXPECT_NE(done.out.find("2027년 2월"), std::string::npos)
            << testing::PrintToString(environment) << " gave\n"
            << done.out;
        EXPECT_NE(done.out.find(" 일   월   화   수   목   금   토"), std::string::npos);
        EXPECT_NE(done.out.find("정미(丁未)년 양띠  단기 4360년"), std::string::npos);
        EXPECT_NE(done.out.find(" 7  설날"), std::string::npos);
    }
    const Finished leap = cal({"12", "2033"}, {"LANG=ko_KR.UTF-8"});
    EXPECT_NE(leap.out.find("(30) 윤11  (2)"), std::string::npos) << leap.out;
    const Finished list = cal({"--holidays", "2027"}, {"LANG=ko_KR.UTF-8"});
    EXPECT_NE(list.out.find("2027-02-07\t일\tregular\t설날\tSeollal\n"), std::string::npos)
        << list.out;
}

TEST(LunarCalProcess, SpeaksEnglishOtherwise) {
    const std::vector<std::vector<std::string>> others = {
        {}, {"LANG=C.UTF-8"}, {"LC_ALL=C", "LANG=ko_KR.UTF-8"}, {"LANG=en_US.UTF-8"}};
    for (const std::vector<std::string>& environment : others) {
        const Finished done = cal({"2", "2027"}, environment);
        ASSERT_EQ(done.status, 0) << done.err;
        EXPECT_NE(done.out.find("February 2027"), std::string::npos)
            << testing::PrintToString(environment);
        EXPECT_EQ(done.out.find("일"), std::string::npos);
    }
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Bad input in the language that the locale's variables ask for: one line on standard error,
// nothing on standard output, status 2. Korean by LANG and by LC_ALL over LANG; and
// SOURCE_DATE_EPOCH read from the environment. (Each message is checked in-process: in English
// in lunar_cal_request_test.cpp, in Korean in lunar_cal_test.cpp.)
TEST(LunarCalProcess, BadInputIsToldInTheLocalesLanguage) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        std::string err;
    };
    const std::string english = "lunar-cal: month 13 is outside 1-12\n";
    const std::string korean = "lunar-cal: 월 13: 1-12 범위 밖입니다\n";
    const std::vector<Case> cases = {
        {{"13", "2027"}, {"LANG=C.UTF-8"}, english},
        {{"13", "2027"}, {"LANG=ko_KR.UTF-8"}, korean},
        {{"13", "2027"}, {"LC_ALL=ko_KR.UTF-8", "LANG=C"}, korean},
        {{},
         {"LANG=C.UTF-8", "SOURCE_DATE_EPOCH=soon"},
         "lunar-cal: SOURCE_DATE_EPOCH \"soon\" is not a number of seconds since 1970-01-01 (up "
         "to the year 9999)\n"},
        {{},
         {"LANG=ko_KR.UTF-8", "SOURCE_DATE_EPOCH=soon"},
         "lunar-cal: SOURCE_DATE_EPOCH \"soon\": 1970-01-01부터 센 초가 아닙니다 (9999년까지)\n"},
    };
    for (const Case& c : cases) {
        const Finished done = cal(c.arguments, c.environment);
        EXPECT_EQ(done.status, 2) << testing::PrintToString(c.environment);
        EXPECT_EQ(done.out, "");
        EXPECT_EQ(done.err, c.err) << testing::PrintToString(c.environment);
    }
}

// --help in both languages: every line within 80 columns (hangul two), the options' words
// starting at one column, the same options in the same order.
TEST(LunarCalProcess, HelpIsInTheLocalesLanguage) {
    const Finished english = cal({"--help"}, {"LANG=C.UTF-8"});
    const Finished korean = cal({"--help"}, {"LANG=ko_KR.UTF-8"});
    ASSERT_EQ(english.status, 0);
    ASSERT_EQ(korean.status, 0);
    EXPECT_EQ(english.err, "");
    EXPECT_EQ(korean.err, "");
    EXPECT_TRUE(english.out.starts_with("Usage: lunar-cal [OPTION]... [[MONTH] YEAR]\n"))
        << english.out;
    EXPECT_TRUE(korean.out.starts_with("사용법: lunar-cal [옵션]... [[월] 연도]\n")) << korean.out;
    EXPECT_TRUE(english.out.ends_with("ends), 1 the output could not be written, 2 bad input.\n"));
    EXPECT_TRUE(korean.out.ends_with("1 출력을 쓸 수 없음, 2 잘못된 입력.\n"));
    const auto options_of = [](const std::string& help) {
        std::vector<std::string> options;
        for (const std::string& line : lines_of(help)) {
            EXPECT_LE(lunar_cal::display_width(line), 80) << line;
            if (!line.starts_with("  -") && !line.starts_with("      --")) continue;
            // The option's words start at column 24, after at least one space.
            std::size_t words = 0;
            while (words < line.size() && lunar_cal::display_width(line.substr(0, words)) < 24)
                ++words;
            EXPECT_EQ(lunar_cal::display_width(line.substr(0, words)), 24) << line;
            EXPECT_NE(line[words], ' ') << line;
            EXPECT_EQ(line[words - 1], ' ') << line;
            options.push_back(line.substr(0, line.find_first_of(" =[", line.find("--"))));
        }
        return options;
    };
    const std::vector<std::string> english_options = options_of(english.out);
    EXPECT_EQ(english_options.size(), 16U);
    EXPECT_EQ(options_of(korean.out), english_options);
}

// A write error in the locale's language, with the system's reason in it as the C library gives
// it for that locale; 1 as the status in both.
TEST(LunarCalProcess, AWriteErrorIsToldInTheLocalesLanguage) {
    const std::vector<std::string> english_locale = {"LANG=C.UTF-8"};
    const Finished english = run_command({.arguments = {LUNAR_CAL_PATH, "2027"},
                                          .environment = english_locale,
                                          .unset = locale_variables,
                                          .output_to_full_disk = true});
    EXPECT_EQ(english.status, 1);
    EXPECT_EQ(english.err, "lunar-cal: cannot write standard output: No space left on device\n");

    locale_t korean_locale = newlocale(LC_ALL_MASK, "ko_KR.UTF-8", nullptr);
    ASSERT_NE(korean_locale, nullptr) << "the ko_KR.UTF-8 locale is missing";
    const std::string reason = strerror_l(ENOSPC, korean_locale);
    freelocale(korean_locale);
    for (const std::vector<std::string>& environment :
         std::vector<std::vector<std::string>>{{"LANG=ko_KR.UTF-8"}, {"LC_ALL=ko_KR.UTF-8"}}) {
        const Finished korean = run_command({.arguments = {LUNAR_CAL_PATH, "--help"},
                                             .environment = environment,
                                             .unset = locale_variables,
                                             .output_to_full_disk = true});
        EXPECT_EQ(korean.status, 1);
        EXPECT_EQ(korean.err, "lunar-cal: 표준 출력에 쓸 수 없습니다: " + reason + "\n");
    }
}

// Months that show everything, exactly: a leap month, Seollal and Chuseok with their substitute
// days, two holidays on one day, a month that starts on a Saturday, the table's first and last
// months; in English and in Korean, with and without colour (today 2027-02-10).
TEST(LunarCalProcess, MonthsExactly) {
    struct Case {
        std::string file;
        std::string language;
        std::vector<std::string> arguments;
    };
    const std::vector<Case> cases = {
        {"leap-month-2033-12", "C.UTF-8", {"12", "2033"}},
        {"leap-month-2033-12.ko", "ko_KR.UTF-8", {"12", "2033"}},
        {"seollal-2027-02", "C.UTF-8", {"2", "2027"}},
        {"seollal-2027-02.ko", "ko_KR.UTF-8", {"2", "2027"}},
        {"seollal-2027-02.colour", "C.UTF-8", {"--color=always", "2", "2027"}},
        {"seollal-2027-02.colour.ko", "ko_KR.UTF-8", {"--color=always", "2", "2027"}},
        {"chuseok-2028-10", "C.UTF-8", {"10", "2028"}},
        {"chuseok-2028-10.ko", "ko_KR.UTF-8", {"10", "2028"}},
        {"chuseok-2028-10.colour", "C.UTF-8", {"--color=always", "10", "2028"}},
        {"saturday-2027-05", "C.UTF-8", {"5", "2027"}},
        {"saturday-2027-05.monday", "C.UTF-8", {"-m", "5", "2027"}},
        {"first-1881-01", "C.UTF-8", {"1", "1881"}},
        {"first-1881-01.ko", "ko_KR.UTF-8", {"1", "1881"}},
        {"computed-2051-02", "C.UTF-8", {"2", "2051"}},
        {"computed-2051-02.ko", "ko_KR.UTF-8", {"2", "2051"}},
        {"last-2101-01", "C.UTF-8", {"1", "2101"}},
        {"last-2101-01.ko", "ko_KR.UTF-8", {"1", "2101"}},
        {"children-buddha-2025-05.ko", "ko_KR.UTF-8", {"5", "2025"}},
    };
    for (const Case& c : cases) {
        const Finished done =
            cal(c.arguments, {"LANG=" + c.language, "SOURCE_DATE_EPOCH=1802217600"});
        EXPECT_EQ(done.status, 0) << c.file << ": " << done.err;
        EXPECT_EQ(done.out, file_text(std::string(LUNAR_CAL_DATA) + "/" + c.file + ".txt"))
            << c.file;
    }
}

// February 2027 on a terminal 80 columns wide, with these arguments and environment.
Finished on_terminal(const std::vector<std::string>& arguments,
                     std::vector<std::string> environment) {
    std::vector<std::string> unset = unset_variables;
    unset.insert(unset.end(), {"NO_COLOR", "TERM"});
    environment.emplace_back("LANG=C.UTF-8");
    Terminal terminal(LUNAR_CAL_PATH,
                      Launch{.arguments = arguments,
                             .environment = std::move(environment),
                             .unset = std::move(unset)},
                      80);
    return terminal.finish();
}

// Colour where standard output is a terminal (unless NO_COLOR or TERM=dumb says otherwise) or
// where --color=always asks; bare --color is auto, never always; on a pipe and on a
// pseudo-terminal.
TEST(LunarCalProcess, ColourOnATerminalOrWhenAskedOnAPipeAndAPseudoTerminal) {
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> environment;
        bool on_pipe;
        bool on_terminal;
    };
    const std::vector<Case> cases = {
        {{}, {"TERM=xterm"}, false, true},
        {{"--color"}, {"TERM=xterm"}, false, true},
        {{"--color=auto"}, {"TERM=xterm"}, false, true},
        {{"--color=always"}, {"TERM=xterm"}, true, true},
        {{"--color=never"}, {"TERM=xterm"}, false, false},
        {{"--color"}, {"TERM=xterm", "NO_COLOR=1"}, false, false},
        {{}, {"TERM=xterm", "NO_COLOR="}, false, true},
        {{"--color"}, {"TERM=dumb"}, false, false},
        {{}, {}, false, true},
        {{"--color=always"}, {"TERM=dumb", "NO_COLOR=1"}, true, true},
        {{"--color=always", "--color"}, {"TERM=xterm"}, false, true},
        {{"--color", "--color=always"}, {"TERM=xterm"}, true, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"2", "2027"});
        std::vector<std::string> environment = c.environment;
        environment.emplace_back("LANG=C.UTF-8");
        std::vector<std::string> unset = unset_variables;
        unset.insert(unset.end(), {"NO_COLOR", "TERM"});
        arguments.insert(arguments.begin(), LUNAR_CAL_PATH);
        const Finished pipe =
            run_command({.arguments = arguments, .environment = environment, .unset = unset});
        arguments.erase(arguments.begin());
        const Finished terminal = on_terminal(arguments, c.environment);
        const std::string label =
            testing::PrintToString(c.options) + " " + testing::PrintToString(c.environment);
        EXPECT_EQ(pipe.status, 0) << label;
        EXPECT_EQ(terminal.status, 0) << label;
        EXPECT_EQ(pipe.out.find("\x1b[") != std::string::npos, c.on_pipe) << "pipe " << label;
        EXPECT_EQ(terminal.out.find("\x1b[") != std::string::npos, c.on_terminal)
            << "terminal " << label;
    }
}

// On a terminal the lunar row is secondary: every lunar day dim, and only dim, whatever the
// colour of its solar day (a Sunday's and a holiday's red, a Saturday's blue); the solar days
// keep their colours. Without colour each lunar day is set apart in parentheses, or names its
// month, never a bare number.
TEST(LunarCalProcess, OnATerminalTheLunarRowIsDimAndNeverRed) {
    const Finished done = on_terminal({"2", "2027"}, {"TERM=xterm", "SOURCE_DATE_EPOCH=0"});
    ASSERT_EQ(done.status, 0) << done.err;
    const std::vector<std::string> lines = lines_of(done.out);
    ASSERT_GE(lines.size(), 13U) << done.out;
    // Weeks from the fourth line, two lines each: the solar days, then the lunar days.
    const std::string dim = "\x1b[2m";
    for (std::size_t week = 0; week < 5; ++week) {
        const std::string& solar = lines[3 + 2 * week];
        const std::string& lunar = lines[4 + 2 * week];
        SCOPED_TRACE(solar);
        SCOPED_TRACE(lunar);
        // Sundays start each week's solar line in red (Seollal, 7 February, too).
        if (week > 0) {
            EXPECT_NE(solar.find("\x1b[31m"), std::string::npos);
        }
        EXPECT_EQ(lunar.find("\x1b[31m"), std::string::npos);
        EXPECT_EQ(lunar.find("\x1b[34m"), std::string::npos);
        std::size_t days = 0;
        for (std::size_t at = lunar.find("\x1b["); at != std::string::npos;
             at = lunar.find("\x1b[", at + 1)) {
            const std::string sequence = lunar.substr(at, 4);
            if (sequence == "\x1b[0m") continue;
            EXPECT_EQ(sequence, dim);
            ++days;
        }
        EXPECT_EQ(days, week == 0 ? 6U : week == 4 ? 1U : 7U);
    }
    const Finished plain = on_terminal({"2", "2027"}, {"TERM=dumb"});
    const std::vector<std::string> plain_lines = lines_of(plain.out);
    ASSERT_GE(plain_lines.size(), 5U);
    // 4 February, 입춘: its mark after the day.
    EXPECT_EQ(plain_lines[3], "       1    2    3    4*   5    6");
    EXPECT_EQ(plain_lines[4], "     (25) (26) (27) (28) (29) (30)");
}

TEST(LunarCalProcess, StatusesAndStreams) {
    const Finished bad = cal({"13", "2027"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "lunar-cal: month 13 is outside 1-12\n");

    const Finished full =
        run_command({.arguments = {LUNAR_CAL_PATH, "2027"}, .output_to_full_disk = true});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "lunar-cal: cannot write standard output: No space left on device\n");

    // On a pipe: no colour, 80 columns, so two months side by side and the third below them.
    const Finished pipe = cal({"-3", "5", "2027"}, {"SOURCE_DATE_EPOCH=1809388800"});
    EXPECT_EQ(pipe.status, 0);
    EXPECT_EQ(pipe.out.find('\x1b'), std::string::npos);
    EXPECT_TRUE(
        pipe.out.starts_with("            April 2027                            May 2027\n"))
        << pipe.out;
    EXPECT_NE(pipe.out.find("\n            June 2027\n"), std::string::npos) << pipe.out;

    const Finished version = cal({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "lunar-cal (korean-lunisolar) " LUNISOLAR_VERSION "\n");
}

}  // namespace
