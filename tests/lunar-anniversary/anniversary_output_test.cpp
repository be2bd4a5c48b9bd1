// lunar-anniversary --output FILE as a cron job runs it: the file whole or as it was, never a
// broken or an empty calendar in its place, and no file left beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/scratch.h"

namespace lunisolar::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* program = LUNAR_ANNIVERSARY_PATH;

Finished run_program(std::vector<std::string> arguments, std::string input = {},
                     const char* epoch = "SOURCE_DATE_EPOCH=1798761600") {
    arguments.insert(arguments.begin(), program);
    return run_command({.arguments = std::move(arguments),
                        .environment = {epoch},
                        .unset = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"},
                        .input = std::move(input)});
}

TEST(AnniversaryOutputFile, HoldsWhatStandardOutputWouldAndKeepsItsMode) {
    const Scratch scratch("anniversary-output");
    const std::string calendar = scratch.path("family.ics");
    const Finished to_stdout = run_program({"--ics", "3", "15"});
    ASSERT_EQ(to_stdout.status, 0) << to_stdout.err;
    const Finished done = run_program({"--ics", "--output", calendar, "3", "15"});
    EXPECT_EQ(done.status, 0) << done.err;
    EXPECT_EQ(done.out, "");
    EXPECT_EQ(done.err, "");
    EXPECT_EQ(file_text(calendar), to_stdout.out);
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"family.ics"});

    fs::permissions(calendar,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const Finished again = run_program({"--output", calendar, "1", "1"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(file_text(calendar).starts_with("2027-02-07\tSUN\t2027-01-01\tlunar 1-1\n"));
    EXPECT_EQ(fs::status(calendar).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"family.ics"});
}

// Bad input, no date at all, a folder it cannot write: the good calendar stays as it was.
TEST(AnniversaryOutputFile, IsLeftAsItWasOnAnyFaultAndOnNoDate) {
    const Scratch scratch("anniversary-output");
    const std::string calendar = scratch.path("family.ics");
    ASSERT_EQ(run_program({"--ics", "--output", calendar, "3", "15"}).status, 0);
    const std::string good = file_text(calendar);
    ASSERT_FALSE(good.empty());

    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        const char* epoch;
        int status;
    };
    const std::vector<Case> cases = {
        {{"--ics", "--output", calendar, "--file", "-"},
         "ok\t1\t1\nbad\t1\t31\n",
         "SOURCE_DATE_EPOCH=1798761600",
         2},
        {{"--ics", "--output", calendar, "--file", "-"}, "", "SOURCE_DATE_EPOCH=1798761600", 2},
        {{"--ics", "--output", calendar, "--to", "2026", "1", "1"},
         "",
         "SOURCE_DATE_EPOCH=1798675200",
         0},
        {{"--ics", "--output", calendar, "13", "1"}, "", "SOURCE_DATE_EPOCH=1798761600", 2},
    };
    for (const Case& c : cases) {
        const Finished done = run_program(c.arguments, c.input, c.epoch);
        EXPECT_EQ(done.status, c.status) << done.err;
        EXPECT_EQ(done.out, "");
        EXPECT_EQ(std::count(done.err.begin(), done.err.end(), '\n'), 1) << done.err;
        EXPECT_EQ(file_text(calendar), good);
        EXPECT_EQ(scratch.names(), std::vector<std::string>{"family.ics"});
    }

    if (::geteuid() != 0) {  // root writes anywhere
        fs::permissions(scratch.folder(), fs::perms::owner_write, fs::perm_options::remove);
        const Finished refused = run_program({"--ics", "--output", calendar, "1", "1"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err,
                  "lunar-anniversary: cannot write " + calendar + ": Permission denied\n");
        fs::permissions(scratch.folder(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(file_text(calendar), good);
        EXPECT_EQ(scratch.names(), std::vector<std::string>{"family.ics"});
    }
    // A pipe, a device or a folder of that name is left as it is, and nothing is made beside it.
    const std::string pipe = scratch.path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& other : {pipe, scratch.folder().string()}) {
        const Finished refused = run_program({"--ics", "--output", other, "1", "1"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err,
                  "lunar-anniversary: cannot replace " + other + ": it is not a regular file\n");
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(scratch.names(), (std::vector<std::string>{"family.ics", "pipe"}));

    // Through a symbolic link, the file it names is replaced and the link stays.
    const std::string link = scratch.path("link.ics");
    fs::create_symlink(calendar, link);
    const Finished linked = run_program({"--output", link, "1", "1"});
    EXPECT_EQ(linked.status, 0) << linked.err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(file_text(calendar).starts_with("2027-02-07\tSUN\t2027-01-01\tlunar 1-1\n"));
    fs::remove(link);

    const Finished missing =
        run_program({"--ics", "--output", scratch.folder() / "no-such-folder" / "x.ics", "1", "1"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos) << missing.err;
}

// The manual page's list, as it stands and as a terminal copies it (its tabs turned to spaces),
// gives the same days; a list of no anniversary is bad input.
TEST(AnniversaryListFile, TheManualPagesListReadsTheSameWithSpacesForTabs) {
    std::ifstream page(std::string(LUNISOLAR_SOURCE_DIR) + "/docs/lunar-anniversary.1");
    std::string line;
    while (std::getline(page, line) && line != ".SH \"LIST FILES\"") {
    }
    while (std::getline(page, line) && line != ".nf") {
    }
    std::string list;
    while (std::getline(page, line) && line != ".fi") {
        for (std::size_t at = line.find("\\-"); at != std::string::npos; at = line.find("\\-")) {
            line.erase(at, 1);
        }
        list += line + '\n';
    }
    ASSERT_NE(list.find('\t'), std::string::npos) << list;
    std::string spaced = list;
    std::replace(spaced.begin(), spaced.end(), '\t', ' ');
    const Finished tabs = run_program({"--file", "-", "--count", "3"}, list);
    const Finished spaces = run_program({"--file", "-", "--count", "3"}, spaced);
    EXPECT_EQ(tabs.status, 0) << tabs.err;
    EXPECT_EQ(tabs.err, "");
    EXPECT_EQ(std::count(tabs.out.begin(), tabs.out.end(), '\n'), 9) << tabs.out;
    EXPECT_EQ(spaces.out, tabs.out);
    EXPECT_EQ(spaces.err, "");
    const Finished ics_tabs = run_program({"--ics", "--file", "-", "--count", "3"}, list);
    const Finished ics_spaces = run_program({"--ics", "--file", "-", "--count", "3"}, spaced);
    EXPECT_EQ(ics_spaces.out, ics_tabs.out) << "the same UIDs";

    const Finished empty = run_program({"--file", "/dev/null"});
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err,
              "lunar-anniversary: the list holds no anniversary, only blank lines and comments\n");
}

}  // namespace
}  // namespace lunisolar::testing
