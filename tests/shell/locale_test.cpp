// The programs that speak the locale's language, lunar-cal and lunar-anniversary, as processes
// under a locale whose character set is not UTF-8: ko_KR.EUC-KR, made for the test with
// localedef in a scratch folder that LOCPATH names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.h"
#include "support/scratch.h"

namespace lunisolar::testing {
namespace {

struct Program {
    std::string name;
    std::string path;
    std::vector<std::vector<std::string>> runs;  // each a run's arguments
};

std::vector<Program> speaking_programs() {
    std::vector<Program> programs = {
        {"lunar-cal",
         LUNAR_CAL_PATH,
         {{"2", "2027"}, {"--holidays", "2027"}, {"--help"}, {"-y"}, {"--bogus"}}},
    };
#ifdef LUNAR_ANNIVERSARY_PATH
    programs.push_back({"lunar-anniversary",
                        LUNAR_ANNIVERSARY_PATH,
                        {{"3", "15"},
                         {"--ics", "--output", "/nonexistent/folder/x.ics", "3", "15"},
                         {"--help"},
                         {"13", "1"}}});
#endif
    return programs;
}

const std::vector<std::string> locale_variables = {"LC_ALL",  "LC_CTYPE",         "LC_MESSAGES",
                                                   "LANG",    "LANGUAGE",         "LC_TIME",
                                                   "LOCPATH", "SOURCE_DATE_EPOCH"};

// They write UTF-8 alone. A locale of another character set would get the system's own texts
// (strerror's) in that set among their UTF-8, so it is refused before anything is done: one line
// in ASCII and status 2, however the locale is asked for, whatever the arguments. The C locale
// and a UTF-8 one are taken.
TEST(ProgramsInALocale, OfAnotherCharacterSetIsRefusedInOneAsciiLine) {
    const Scratch scratch("euc-kr-locale");
    const Finished made = run_command(
        {.arguments = {"localedef", "-i", "ko_KR", "-f", "EUC-KR", scratch.path("ko_KR.EUC-KR")}});
    if (made.status != 0) {
        GTEST_SKIP() << "localedef cannot make ko_KR.EUC-KR (Debian: locales): " << made.err;
    }
    const std::string locpath = "LOCPATH=" + scratch.path("");
    const std::vector<std::vector<std::string>> euc_kr = {
        {"LC_ALL=ko_KR.EUC-KR"}, {"LANG=ko_KR.EUC-KR"}, {"LC_CTYPE=ko_KR.EUC-KR"}};
    const std::string why =
        ": the locale's character set, EUC-KR, is not UTF-8, which this program writes: set "
        "LC_ALL, LC_CTYPE or LANG to a UTF-8 locale (C.UTF-8, ko_KR.UTF-8)\n";
    for (const Program& p : speaking_programs()) {
        for (const std::vector<std::string>& arguments : p.runs) {
            std::vector<std::string> command = {p.path};
            command.insert(command.end(), arguments.begin(), arguments.end());
            const std::string run_name = p.name + " " + ::testing::PrintToString(arguments);
            for (std::vector<std::string> environment : euc_kr) {
                environment.push_back(locpath);
                const Finished run = run_command(
                    {.arguments = command, .environment = environment, .unset = locale_variables});
                EXPECT_EQ(run.status, 2) << run_name << " " << environment[0];
                EXPECT_EQ(run.out, "") << run_name << " " << environment[0];
                EXPECT_EQ(run.err, p.name + why) << run_name << " " << environment[0];
            }
            for (const char* taken : {"LC_ALL=C", "LC_ALL=C.UTF-8"}) {
                const Finished run = run_command(
                    {.arguments = command, .environment = {taken}, .unset = locale_variables});
                EXPECT_EQ(run.err.find("character set"), std::string::npos)
                    << run_name << " " << taken;
            }
        }
    }
}

}  // namespace
}  // namespace lunisolar::testing
