// The built programs as a user runs them: pipes, files, a full disk, a closed input, garbage.
#include "support/process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "build_version.h"
#include "support/dates.h"
#include "support/prompts.h"
#include "support/scratch.h"
#include "support/transcript_rules.h"

namespace lunisolar {
namespace {

using testing::Child;
using testing::Finished;
using testing::Input;
using testing::Launch;
using testing::Output;
using testing::Scratch;
using testing::Terminal;
namespace prompts = testing::prompts;

struct Program {
    const char* name;
    const char* path;
    std::string (*check)(std::string_view);
    std::vector<std::string> prompts;
    std::string (*batch)(int copies);
    std::vector<std::string> answers;  // one date, an answer to each prompt
    std::string conversion;            // what the program prints for it
};

std::string every_solar_date(int copies) {
    std::string input;
    for (int copy = 0; copy < copies; ++copy) {
        testing::for_each_solar_date(first_solar_day, {2043, 12, 31}, [&](SolarDate d) {
            input += std::to_string(d.year) + ' ' + std::to_string(d.month) + ' ' +
                     std::to_string(d.day) + '\n';
        });
    }
    return input + "0\n";
}

std::string every_lunar_date(int copies) {
    std::string input;
    for (int copy = 0; copy < copies; ++copy) {
        testing::for_each_lunar_date(1881, 2043, [&](LunarDate d) {
            input += std::to_string(d.year) + ' ' + std::to_string(d.month) + ' ' +
                     std::to_string(d.day) + (d.leap ? " 1\n" : " 0\n");
        });
    }
    return input + "0\n";
}

const std::array<Program, 2> programs = {{
    {"solar2lunar",
     SOLAR2LUNAR_PATH,
     testing::check_solar2lunar_transcript,
     {std::string(prompts::year), std::string(prompts::month), std::string(prompts::solar_day)},
     every_solar_date,
     {"2016", "2", "8"},
     "Solar date       : 2016. 2. 8. MON\n"
     "Lunar date       : 2016 [BYEONG-SIN, MONKEY] 1. 1. GYEONG-SIN\n"},
    {"lunar2solar",
     LUNAR2SOLAR_PATH,
     testing::check_lunar2solar_transcript,
     {std::string(prompts::year), std::string(prompts::month), std::string(prompts::lunar_day),
      std::string(prompts::leap_month)},
     every_lunar_date,
     {"2016", "1", "1", "0"},
     "Lunar date       : 2016[BYEONG-SIN] MONKEY 1. 1. [GYEONG-SIN]\n"
     "Solar date       : 2016(4349). 2. 8. MON\n"},
}};

// The answers as one line.
std::string answer_line(const Program& p) {
    std::string line;
    for (const std::string& answer : p.answers) line += (line.empty() ? "" : " ") + answer;
    return line + '\n';
}

// The output of one pass that converts the sample date: every prompt, then the conversion.
std::string converted_pass(const Program& p) {
    std::string pass;
    for (const std::string& prompt : p.prompts) pass += prompt;
    return pass + p.conversion;
}

const std::string year_prompt(prompts::year);

std::size_t count_of(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST(Programs, EachPromptReachesTheReaderBeforeTheProgramWaits) {
    for (const Program& p : programs) {
        Child child(p.path, {});
        const std::vector<std::string> answers = {"1881\n", "7\n", "1\n"};
        for (std::size_t i = 0; i < p.prompts.size(); ++i) {
            EXPECT_EQ(child.read_output(p.prompts[i].size(), std::chrono::seconds(5)), p.prompts[i])
                << p.name << " prompt " << i;
            if (i < answers.size()) {
                EXPECT_TRUE(child.write_input(answers[i]));
            }
        }
    }
}

TEST(Programs, APipedBatchOfEveryDateComesOutWhole) {
    for (const Program& p : programs) {
        for (const Output output : {Output::pipe, Output::file}) {
            const Scratch scratch(std::string(p.name) + "-batch");
            const std::string input = p.batch(1);
            const std::size_t dates = count_of(input, "\n") - 1;
            Child child(p.path, {.output = output, .file = scratch.path("output.txt")});
            Finished run = child.finish(input, 60);
            if (output == Output::file) run.out = scratch.read("output.txt");
            EXPECT_EQ(run.status, 0) << p.name;
            EXPECT_EQ(run.err, "") << p.name;
            EXPECT_EQ(count_of(run.out, "\nLunar date") + count_of(run.out, "\nSolar date"), dates)
                << p.name;
            EXPECT_TRUE(run.out.ends_with("\n" + year_prompt)) << p.name;
            EXPECT_EQ(p.check(run.out), "") << p.name;
        }
    }
}

TEST(Programs, OutputThatCannotBeWrittenIsOneLineOnStandardErrorAndStatus1) {
    for (const Program& p : programs) {
        Child child(p.path, {.output = Output::full});
        const Finished run = child.finish(p.batch(1), 30);
        EXPECT_EQ(run.status, 1) << p.name;
        EXPECT_EQ(run.err, std::string(p.name) +
                               ": cannot write standard output: No space left on device\n");
        EXPECT_LT(run.seconds, 10);
    }
}

TEST(Programs, EmptyInputEndsWithStatus0) {
    for (const Program& p : programs) {
        Child child(p.path, {.input = Input::empty});
        const Finished run = child.finish("", 10);
        EXPECT_EQ(run.status, 0) << p.name;
        EXPECT_EQ(run.out, year_prompt) << p.name;
        EXPECT_EQ(run.err, "") << p.name;
    }
}

// A read that fails is no end of the input: it is reported, as cat and wc report it.
TEST(Programs, InputThatCannotBeReadIsOneLineOnStandardErrorAndStatus1) {
    struct Case {
        const char* name;
        Input input;
        const char* why;
    };
    const std::array<Case, 3> cases = {{
        {"closed", Input::closed, "Bad file descriptor"},
        {"open for writing only", Input::write_only, "Bad file descriptor"},
        {"a directory", Input::directory, "Is a directory"},
    }};
    for (const Program& p : programs) {
        for (const Case& c : cases) {
            Child child(p.path, {.input = c.input});
            const Finished run = child.finish("", 10);
            EXPECT_EQ(run.status, 1) << p.name << ", " << c.name;
            EXPECT_EQ(run.out, year_prompt) << p.name << ", " << c.name;
            EXPECT_EQ(run.err,
                      std::string(p.name) + ": cannot read standard input: " + c.why + "\n")
                << c.name;
        }
    }
}

// The converters speak as they always have whatever the locale: a Korean one, however it is
// asked for, leaves their dialogue, their help, their refusals and the shell's lines for a
// write or read error the same bytes as under C.
TEST(Programs, AKoreanLocaleChangesNoByte) {
    struct Case {
        const char* name;
        Launch launch;
        std::string input;
    };
    const std::vector<std::string> locale_variables = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    const std::vector<std::vector<std::string>> korean = {
        {"LANG=ko_KR.UTF-8"}, {"LC_ALL=ko_KR.UTF-8"}, {"LC_MESSAGES=ko_KR.UTF-8", "LANGUAGE=ko"}};
    for (const Program& p : programs) {
        const std::vector<Case> cases = {
            {"a dialogue", {}, answer_line(p) + "x\n" + answer_line(p) + "0\n"},
            {"--help", {.arguments = {"--help"}, .input = Input::empty}, ""},
            {"--version", {.arguments = {"--version"}, .input = Input::empty}, ""},
            {"a refused argument", {.arguments = {"--hlep"}, .input = Input::empty}, ""},
            {"a full disk", {.output = Output::full}, p.batch(1)},
            {"--help on a full disk",
             {.arguments = {"--help"}, .input = Input::empty, .output = Output::full},
             ""},
            {"a directory for input", {.input = Input::directory}, ""},
        };
        for (const Case& c : cases) {
            Launch in_c = c.launch;
            in_c.unset = locale_variables;
            in_c.environment = {"LC_ALL=C"};
            Child plain(p.path, in_c);
            const Finished expected = plain.finish(c.input, 30);
            for (const std::vector<std::string>& environment : korean) {
                Launch in_korean = c.launch;
                in_korean.unset = locale_variables;
                in_korean.environment = environment;
                Child child(p.path, in_korean);
                const Finished run = child.finish(c.input, 30);
                EXPECT_EQ(run.status, expected.status) << p.name << ", " << c.name;
                EXPECT_EQ(run.out, expected.out) << p.name << ", " << c.name;
                EXPECT_EQ(run.err, expected.err) << p.name << ", " << c.name;
                if (c.launch.output == Output::full) {
                    EXPECT_EQ(run.err, std::string(p.name) +
                                           ": cannot write standard output: No space left on "
                                           "device\n");
                }
            }
        }
    }
}

// Many random answers, most of them dates inside the range, some not.
std::string random_answers(std::mt19937& random, std::size_t per_pass) {
    std::string input;
    for (int i = 0; i < 100000; ++i) {
        const auto year = static_cast<int>(1881 + random() % 163);
        const int month = static_cast<int>(random() % 16) - 2;
        input += std::to_string(year) + ' ' + std::to_string(month) + ' ' +
                 std::to_string(static_cast<int>(random() % 36) - 3);
        if (per_pass == 4) input += ' ' + std::to_string(random() % 3);
        input += random() % 4 == 0 ? "\n" : " ";
    }
    return input;
}

TEST(Programs, RandomAnswersGetRealConversions) {
    std::mt19937 random(1881);
    for (const Program& p : programs) {
        Child child(p.path, {});
        const Finished run = child.finish(random_answers(random, p.prompts.size()), 30);
        EXPECT_EQ(run.status, 0) << p.name;
        EXPECT_GT(count_of(run.out, "\nSolar date") + count_of(run.out, "\nLunar date"), 10000u);
        EXPECT_EQ(p.check(run.out), "") << p.name;
    }
}

TEST(Programs, GarbageEndsQuicklyAndTheOutputKeepsTheRules) {
    std::mt19937 random(20261223);
    std::string noise(4 << 20, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::string inputs[] = {
        noise,
        "2000 " + std::string(1'000'000, '9') + "\n2000 1 1 0\n",
        std::string(1'000'000, '\0') + "\n2000 1 1 0\n",
        "2000 1 " + std::string(1'000'000, '-') + "\n",
        "1900\n" + std::string(3'000'000, '\n') + "1 1 0\n",
    };
    for (const Program& p : programs) {
        for (const std::string& input : inputs) {
            Child child(p.path, {});
            const Finished run = child.finish(input, 20);
            EXPECT_EQ(run.status, 0) << p.name;
            EXPECT_LT(run.seconds, 10) << p.name;
            EXPECT_EQ(run.err, "") << p.name;
            EXPECT_EQ(p.check(run.out), "") << p.name;
        }
    }
}

// A parent may leave standard input non-blocking: a read then finds nothing yet, which is not
// the end of the input.
TEST(Programs, ANonBlockingInputIsWaitedFor) {
    for (const Program& p : programs) {
        Launch launch;
        launch.nonblocking_input = true;
        Child child(p.path, launch);
        ASSERT_EQ(child.read_output(year_prompt.size(), std::chrono::seconds(5)), year_prompt)
            << p.name;
        ::usleep(50'000);  // the program now meets an empty pipe
        const Finished run = child.finish(answer_line(p) + "0\n", 10);
        EXPECT_EQ(run.status, 0) << p.name;
        EXPECT_EQ(year_prompt + run.out, converted_pass(p) + year_prompt) << p.name;
        EXPECT_EQ(run.err, "") << p.name;
    }
}

// A non-blocking standard output fills when its reader is slower than the program; the program
// waits for room and loses nothing.
TEST(Programs, ANonBlockingOutputBehindASlowReaderComesOutWhole) {
    for (const Program& p : programs) {
        const Scratch scratch(std::string(p.name) + "-nonblocking");
        const std::string input = p.batch(1);
        Launch launch;
        launch.input = Input::file;
        launch.file = scratch.write("input.txt", input);
        launch.nonblocking_output = true;
        Child child(p.path, launch);
        ASSERT_TRUE(child.wait_for_full_output(std::chrono::seconds(10))) << p.name;
        const Finished run = child.finish("", 60);
        EXPECT_EQ(run.status, 0) << p.name;
        EXPECT_EQ(run.err, "") << p.name;
        EXPECT_GT(run.out.size(), std::size_t{1} << 16) << p.name;
        EXPECT_EQ(count_of(run.out, "\nLunar date") + count_of(run.out, "\nSolar date"),
                  count_of(input, "\n") - 1)
            << p.name;
        EXPECT_TRUE(run.out.ends_with("\n" + year_prompt)) << p.name;
        EXPECT_EQ(p.check(run.out), "") << p.name;
    }
}

// A reader that goes away ends the program by SIGPIPE, as it ends other filters; where SIGPIPE
// was left ignored, the failed write is reported.
TEST(Programs, AReaderThatGoesAwayEndsTheProgramBySigpipe) {
    ::signal(SIGPIPE, SIG_IGN);
    for (const Program& p : programs) {
        for (const bool default_sigpipe : {true, false}) {
            Launch launch;
            launch.default_sigpipe = default_sigpipe;
            Child child(p.path, launch);
            ASSERT_EQ(child.read_output(year_prompt.size(), std::chrono::seconds(5)), year_prompt)
                << p.name;
            child.close_output();
            const Finished run = child.finish(p.batch(1), 30);
            if (default_sigpipe) {
                EXPECT_EQ(run.signal, SIGPIPE) << p.name;
                EXPECT_EQ(run.err, "") << p.name;
            } else {
                EXPECT_EQ(run.status, 1) << p.name;
                EXPECT_EQ(run.err, std::string(p.name) + ": cannot write standard output: " +
                                       std::strerror(EPIPE) + "\n");
            }
        }
    }
}

// A byte order mark at the start of a file, as some editors write it, costs no date; anywhere
// else it is bad input.
TEST(Programs, AByteOrderMarkAtTheStartOfTheInputIsPassedOver) {
    const std::string mark = "\xEF\xBB\xBF";
    for (const Program& p : programs) {
        Child child(p.path, {});
        std::string input = mark;
        input += answer_line(p);
        input += mark;
        input += answer_line(p);
        const Finished run = child.finish(input, 10);
        EXPECT_EQ(run.status, 0) << p.name;
        EXPECT_EQ(count_of(run.out, p.conversion), 1u) << p.name;
        EXPECT_TRUE(run.out.starts_with(converted_pass(p))) << p.name;
        EXPECT_EQ(p.check(run.out), "") << p.name;
    }
    Child child(SOLAR2LUNAR_PATH, {});
    const Finished run = child.finish("2016 2 8\n" + mark + "2016 2 8\n", 10);
    // The mark is no number: the rest of its line goes with it.
    EXPECT_EQ(run.out,
              converted_pass(programs[0]) + year_prompt + "\nInput data error !!" + year_prompt);
}

// Only --help or --version, alone and spelled out, is taken; anything else is refused before
// the dialogue starts, in one whole line that names the first argument that breaks the rule.
TEST(Programs, TheCommandLine) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* out;      // a pattern, where NAME stands for the program's name; empty when
                              // the command line is refused
        std::string refused;  // the argument the refusal names
    };
    const std::string version =
        std::string("NAME \\(korean-lunisolar\\) ") +
        std::regex_replace(std::string(build::version), std::regex("\\."), "\\.") + "\n";
    const std::string usage = "Usage: NAME [\\s\\S]*man NAME\n";
    const std::vector<Case> cases = {
        {"no arguments: the dialogue", {}, "\nYear \\[1881-2043\\] : ", {}},
        {"--help", {"--help"}, usage.c_str(), {}},
        {"--version", {"--version"}, version.c_str(), {}},
        {"an abbreviation", {"--vers"}, "", "--vers"},
        {"the end of the options", {"--"}, "", "--"},
        {"--help and more", {"--help", "extra"}, "", "extra"},
        {"--version twice", {"--version", "--version"}, "", "--version"},
        {"--help and --version", {"--help", "--version"}, "", "--version"},
        {"a date", {"2016", "2", "8"}, "", "2016"},
        {"a short option", {"-h"}, "", "-h"},
        {"upper case", {"--HELP"}, "", "--HELP"},
        {"an option with a value", {"--help=yes"}, "", "--help=yes"},
        {"an empty argument", {""}, "", ""},
    };
    for (const Program& p : programs) {
        const auto pattern = [&](const char* text) {
            return std::regex(std::regex_replace(std::string(text), std::regex("NAME"), p.name));
        };
        for (const Case& c : cases) {
            Launch launch;
            launch.input = Input::empty;
            launch.arguments = c.arguments;
            Child child(p.path, launch);
            const Finished run = child.finish("", 10);
            const bool refusal = std::string_view(c.out).empty();
            std::string err;
            if (refusal) {
                err.append(p.name).append(": unexpected argument '").append(c.refused);
                err.append("'; see '").append(p.name).append(" --help'\n");
            }
            EXPECT_TRUE(std::regex_match(run.out, pattern(c.out)))
                << p.name << ", " << c.name << ": " << run.out;
            EXPECT_EQ(run.err, err) << p.name << ", " << c.name;
            EXPECT_EQ(run.status, refusal ? 2 : 0) << p.name << ", " << c.name;
        }
    }
}

TEST(Programs, HelpAndVersionThatCannotBeWrittenGiveStatus1) {
    for (const Program& p : programs) {
        for (const char* option : {"--help", "--version"}) {
            Launch launch;
            launch.input = Input::empty;
            launch.output = Output::full;
            launch.arguments = {option};
            Child child(p.path, launch);
            const Finished run = child.finish("", 10);
            EXPECT_EQ(run.status, 1) << p.name << ' ' << option;
            EXPECT_EQ(run.err, std::string(p.name) +
                                   ": cannot write standard output: No space left on device\n");
        }
    }
}

// In 1881 a month below 1 is a date before the table, refused in silence; the day is still
// asked for and read, so the answers that follow stay in step.
TEST(Programs, AMonthBelow1In1881StillTakesItsDay) {
    const Program& p = programs[0];
    Child child(p.path, {});
    const Finished run = child.finish("1881 0 15\n2016 2 8\n", 10);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              p.prompts[0] + p.prompts[1] + p.prompts[2] + converted_pass(p) + year_prompt);

    std::string batch;
    for (int i = 0; i < 100'000; ++i) {
        batch += "1881 " + std::to_string(-(i % 4)) + ' ' + std::to_string(i % 40 - 5) + '\n';
        batch += answer_line(p);
    }
    Child batch_child(p.path, {});
    const Finished batch_run = batch_child.finish(batch, 30);
    EXPECT_EQ(batch_run.status, 0);
    EXPECT_EQ(count_of(batch_run.out, p.conversion), 100'000u);
    EXPECT_EQ(count_of(batch_run.out, prompts::solar_day), 200'000u);
    EXPECT_EQ(p.check(batch_run.out), "");
}

// A day counted back before the table's first day (1881-01-30) has no lunar date: refused in
// silence. Counting back inside the table converts as before.
TEST(Programs, NoLunarDateBeforeTheTable) {
    const Program& p = programs[0];
    const std::string refused = p.prompts[0] + p.prompts[1] + p.prompts[2] + year_prompt;
    for (const char* date : {"1881 2 -2\n", "1881 2 -40\n", "1881 1 29\n", "1881 2 -32768\n"}) {
        Child child(p.path, {});
        const Finished run = child.finish(date, 10);
        EXPECT_EQ(run.out, refused) << date;
        EXPECT_EQ(run.status, 0) << date;
    }
    struct Case {
        const char* input;
        const char* conversion;
    };
    const Case kept[] = {
        {"1881 2 -1\n",
         "Solar date       : 1881. 2. -1. SUN\n"
         "Lunar date       : 1881 [SIN-SAH, SNAKE] 1. 1. GAP-JAH\n"},
        {"2016 3 0\n",
         "Solar date       : 2016. 3. 0. MON\n"
         "Lunar date       : 2016 [BYEONG-SIN, MONKEY] 1. 22. SIN-SAH\n"},
        {"2043 1 -32768\n",
         "Solar date       : 2043. 1. -32768. TUE\n"
         "Lunar date       : 1953 [GYE-SAH, SNAKE] 3. 1. EUL-MEE\n"},
    };
    for (const Case& c : kept) {
        Child child(p.path, {});
        const Finished run = child.finish(c.input, 10);
        EXPECT_EQ(run.out, p.prompts[0] + p.prompts[1] + p.prompts[2] + c.conversion + year_prompt)
            << c.input;
    }
}

// Before solar 1881-01-01 the true Gregorian date is printed.
TEST(Programs, SolarDatesBefore1881AreTrueDates) {
    const Program& p = programs[1];
    Child child(p.path, {});
    const Finished run = child.finish("1881 1 -40 0\n1881 1 -29 0\n1881 1 1 0\n", 10);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(count_of(run.out, "\nSolar date       : 1880(4213). 12. 20. MON\n"), 1u);
    EXPECT_EQ(count_of(run.out, "\nSolar date       : 1880(4213). 12. 31. FRI\n"), 1u);
    EXPECT_EQ(count_of(run.out, "\nSolar date       : 1881(4214). 1. 30. SUN\n"), 1u);
}

// Each prompt is on the screen while the program waits for its answer. A date whose last
// number is ended by Ctrl-D, and a second Ctrl-D, convert it and end the program, as a pipe
// that ends there does. The answer stands on the screen without its Enter: the conversion starts
// a line of its own, and the last prompt's line is ended before the shell takes over.
TEST(Terminals, CtrlDAfterTheLastNumberConvertsAndEnds) {
    for (const Program& p : programs) {
        Terminal terminal(p.path);
        std::string expected;
        for (std::size_t i = 0; i < p.prompts.size(); ++i) {
            expected += p.prompts[i];
            ASSERT_EQ(terminal.read_until(p.prompts[i]), expected) << p.name;
            terminal.type(i + 1 < p.prompts.size() ? p.answers[i] + "\n" : p.answers[i]);
        }
        terminal.type_end_of_input();  // ends the number
        terminal.type_end_of_input();  // ends the input
        const Finished run = terminal.finish();
        expected += "\n" + p.conversion;
        expected += year_prompt;
        EXPECT_EQ(run.out, expected + "\n") << p.name;
        EXPECT_EQ(run.status, 0) << p.name;
        EXPECT_EQ(run.err, "") << p.name;
    }
}

// An answer ended by Ctrl-D stands on the screen without its Enter: whatever the program writes
// next, a prompt or a conversion, starts a line of its own. An answer typed on after the Ctrl-D
// is one number, ended by its Enter, and takes no line end.
TEST(Terminals, OutputAfterAnAnswerEndedByCtrlDStartsANewLine) {
    for (const Program& p : programs) {
        for (std::size_t at = 0; at < p.prompts.size(); ++at) {
            Terminal terminal(p.path);
            std::string expected;
            for (std::size_t i = 0; i < at; ++i) {
                expected += p.prompts[i];
                terminal.read_until(expected);
                terminal.type(p.answers[i] + "\n");
            }
            expected += p.prompts[at];
            terminal.read_until(expected);
            terminal.type(p.answers[at]);
            terminal.type_end_of_input();  // ends the answer's line, not the number
            terminal.type_end_of_input();  // ends the input, and so the number
            const Finished run = terminal.finish();
            expected += "\n";
            expected += at + 1 < p.prompts.size() ? p.prompts[at + 1] : p.conversion + year_prompt;
            EXPECT_EQ(run.out, expected + "\n") << p.name << " prompt " << at;
            EXPECT_EQ(run.status, 0) << p.name << " prompt " << at;
            EXPECT_EQ(run.err, "") << p.name << " prompt " << at;
        }

        Terminal terminal(p.path);
        terminal.read_until(year_prompt);
        terminal.type("20");
        terminal.type_end_of_input();
        terminal.type("16\n");
        const std::string shown = terminal.read_until(year_prompt + p.prompts[1]);
        EXPECT_EQ(shown, year_prompt + p.prompts[1]) << p.name;
    }
}

// Pipes and files are given exactly the bytes of the dialogue: an input that ends without a line
// end adds none.
TEST(Programs, AnInputEndedWithoutALineEndAddsNone) {
    for (const Program& p : programs) {
        for (const Output output : {Output::pipe, Output::file}) {
            const Scratch scratch(std::string(p.name) + "-unended");
            std::string input = answer_line(p);
            input.pop_back();
            Child child(p.path, {.output = output, .file = scratch.path("output.txt")});
            Finished run = child.finish(input, 10);
            if (output == Output::file) run.out = scratch.read("output.txt");
            EXPECT_EQ(run.out, converted_pass(p) + year_prompt) << p.name;
            EXPECT_EQ(run.status, 0) << p.name;
        }
    }
}

// What the program writes after an answer ended by Ctrl-D and begins with its own line end, an
// input error or the next Year prompt, takes no other: that line end ends the answer's line, and
// no empty line comes between. The second Ctrl-D ends the input.
TEST(Terminals, AnErrorOrARefusalAfterCtrlDTakesNoEmptyLine) {
    struct Case {
        const Program& program;
        std::vector<std::string> answers;  // each ended by its Enter, but the last, by Ctrl-D
        std::string after;                 // what follows the last answer's prompt
    };
    const std::string error = "\nInput data error !!";
    const std::vector<Case> cases = {
        {programs[0], {"2015", "2", "30"}, error + year_prompt},  // a day past the month's end
        {programs[0], {"2015", "x"}, error + year_prompt},        // no number
        {programs[0], {"2015", "2", "x"}, error + year_prompt},
        {programs[0], {"1881", "1", "29"}, year_prompt},       // before the table: silence
        {programs[1], {"2016", "1", "1", "1"}, year_prompt},   // 2016 has no leap month 1
        {programs[1], {"2016", "1", "31", "0"}, year_prompt},  // month 1 has 29 days
    };
    for (const Case& c : cases) {
        const Program& p = c.program;
        Terminal terminal(p.path);
        std::string expected;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            expected += p.prompts[i];
            ASSERT_EQ(terminal.read_until(expected), expected) << p.name;
            if (i + 1 < c.answers.size()) {
                terminal.type(c.answers[i] + "\n");
            } else {
                terminal.type(c.answers[i]);
                terminal.type_end_of_input();  // ends the answer's line
                terminal.type_end_of_input();  // ends the input
            }
        }
        const Finished run = terminal.finish();
        EXPECT_EQ(run.out, expected + c.after + "\n")
            << p.name << " " << ::testing::PrintToString(c.answers);
        EXPECT_EQ(run.status, 0) << p.name;
        EXPECT_EQ(run.err, "") << p.name;
    }
}

TEST(Terminals, CtrlDAtAPromptEndsItsLine) {
    for (const Program& p : programs) {
        for (std::size_t at = 0; at < p.prompts.size(); ++at) {
            Terminal terminal(p.path);
            std::string expected;
            for (std::size_t i = 0; i < at; ++i) {
                expected += p.prompts[i];
                terminal.read_until(p.prompts[i]);
                terminal.type(p.answers[i] + "\n");
            }
            terminal.read_until(p.prompts[at]);
            terminal.type_end_of_input();
            const Finished run = terminal.finish();
            EXPECT_EQ(run.out, expected + p.prompts[at] + "\n") << p.name << " prompt " << at;
            EXPECT_EQ(run.status, 0) << p.name;
        }
    }
}

// A year outside the table ends the program on the line that the user's Enter ended.
TEST(Terminals, AYearOutsideTheTableEndsAsBefore) {
    for (const Program& p : programs) {
        Terminal terminal(p.path);
        terminal.read_until(year_prompt);
        terminal.type(answer_line(p) + "0\n");
        const Finished run = terminal.finish();
        EXPECT_EQ(run.out, converted_pass(p) + year_prompt) << p.name;
        EXPECT_EQ(run.status, 0) << p.name;
    }
}

// A terminal that hangs up while the program waits makes the read fail: that is no end. Linux
// gives the reader either EIO or an end of the input, depending on when the read comes; the
// program says EIO for both, every time.
TEST(Terminals, AHangUpIsAFailedRead) {
    for (const Program& p : programs) {
        // The read that waits when the terminal hangs up fails with EIO. A read that starts once
        // the hang-up is done finds an end of the input: the program, stopped in its read, is let
        // go on only then, and its read is made again.
        for (int attempt = 0; attempt < 10; ++attempt) {
            Terminal terminal(p.path);
            ASSERT_EQ(terminal.read_until(year_prompt), year_prompt) << p.name;
            const bool read_after_the_hang_up = attempt % 2 == 1;
            if (read_after_the_hang_up) terminal.stop_program();
            terminal.hang_up();
            if (read_after_the_hang_up) {
                ::usleep(20'000);
                terminal.continue_program();
            }
            const Finished run = terminal.finish();
            EXPECT_EQ(run.status, 1) << p.name << ", attempt " << attempt;
            EXPECT_EQ(run.err, std::string(p.name) +
                                   ": cannot read standard input: " + std::strerror(EIO) + "\n")
                << p.name << ", attempt " << attempt;
        }
    }
}

TEST(Terminals, ANonBlockingTerminalIsWaitedFor) {
    for (const Program& p : programs) {
        Terminal terminal(p.path, true);
        ASSERT_EQ(terminal.read_until(year_prompt), year_prompt) << p.name;
        ::usleep(50'000);  // the program now meets a terminal with nothing typed
        terminal.type(answer_line(p) + "0\n");
        const Finished run = terminal.finish();
        EXPECT_EQ(run.out, converted_pass(p) + year_prompt) << p.name;
        EXPECT_EQ(run.status, 0) << p.name;
        EXPECT_EQ(run.err, "") << p.name;
    }
}

}  // namespace
}  // namespace lunisolar
