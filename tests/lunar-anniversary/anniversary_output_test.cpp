// lunar-anniversary --output FILE as a cron job runs it: the file whole or as it was, never a
// broken or an empty calendar in its place, and no file left beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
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

    const Finished missing =
        run_program({"--ics", "--output", scratch.folder() / "no-such-folder" / "x.ics", "1", "1"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos) << missing.err;
}

// Through symbolic links, the file that the last one names is replaced, or made when it is not
// there, each relative link read from its own folder, and the links stay; a loop of links is
// refused with its reason. The new file's name beside the target fits beside a name of 255 bytes.
TEST(AnniversaryOutputFile, GoesThroughLinksAndTakesAnyName) {
    const Scratch scratch("anniversary-output");
    fs::create_directory(scratch.path("sub"));
    const std::string written = run_program({"1", "1"}).out;
    ASSERT_FALSE(written.empty());
    const std::string longest(255, 'n');
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // the link, what it holds
        std::string output;                                      // the name given to --output
        std::string target;                                      // the file written, "" for none
        std::string err;
    };
    const std::vector<Case> cases = {
        {"ToAFile", {{"link.ics", "family.ics"}}, "link.ics", "family.ics", ""},
        {"Dangling", {{"link.ics", "new.ics"}}, "link.ics", "new.ics", ""},
        {"DanglingIntoAFolder", {{"link.ics", "sub/new.ics"}}, "link.ics", "sub/new.ics", ""},
        {"ThroughTwoFolders",
         {{"sub/inner.ics", "../family.ics"}, {"link.ics", "sub/inner.ics"}},
         "link.ics",
         "family.ics",
         ""},
        {"ALoop",
         {{"a.ics", "b.ics"}, {"b.ics", "a.ics"}},
         "a.ics",
         "",
         "lunar-anniversary: cannot write " + scratch.path("a.ics") +
             ": Too many levels of symbolic links\n"},
        {"ALinkToItself",
         {{"a.ics", "a.ics"}},
         "a.ics",
         "",
         "lunar-anniversary: cannot write " + scratch.path("a.ics") +
             ": Too many levels of symbolic links\n"},
        {"TheLongestName", {}, longest, longest, ""},
        {"ALinkToTheLongestName", {{"link.ics", longest}}, "link.ics", longest, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string old = "old\n";
        std::ofstream(scratch.path("family.ics")) << old;
        for (const auto& [link, holds] : c.links) fs::create_symlink(holds, scratch.path(link));
        const Finished done = run_program({"--output", scratch.path(c.output), "1", "1"});
        EXPECT_EQ(done.status, c.target.empty() ? 1 : 0);
        EXPECT_EQ(done.err, c.err);
        EXPECT_EQ(done.out, "");
        for (const auto& [link, holds] : c.links) {
            std::error_code error;
            EXPECT_EQ(fs::read_symlink(scratch.path(link), error), holds) << link << " stays";
        }
        if (!c.target.empty()) {
            EXPECT_EQ(scratch.read(c.target), written);
        }
        if (c.target != "family.ics") {
            EXPECT_EQ(scratch.read("family.ics"), old);
        }
        // Nothing else, and no new file left beside any.
        std::vector<std::string> expected = {"family.ics", "sub"};
        for (const auto& [link, holds] : c.links) {
            if (!link.starts_with("sub/")) expected.push_back(link);
        }
        if (!c.target.empty() && !c.target.starts_with("sub/")) expected.push_back(c.target);
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(scratch.names(), expected);
        std::vector<std::string> in_sub;
        for (const auto& entry : fs::directory_iterator(scratch.path("sub"))) {
            in_sub.push_back(entry.path().filename());
        }
        for (const std::string& name : in_sub) {
            EXPECT_TRUE(name == "inner.ics" || name == "new.ics") << name;
        }
        for (const std::string& name : scratch.names()) {
            if (name != "sub") fs::remove(scratch.path(name));
        }
        for (const std::string& name : in_sub) fs::remove(scratch.path("sub/" + name));
    }
}

// A new file has the mode that the umask leaves of 0666; a file replaced keeps its own, also
// through a link.
TEST(AnniversaryOutputFile, HasTheUmasksModeOrTheOldFilesOne) {
    struct Case {
        const char* umask;
        int old_mode;  // -1: no file there
        bool through_a_link;
        fs::perms mode;
    };
    constexpr auto rw = fs::perms::owner_read | fs::perms::owner_write;
    constexpr auto r = fs::perms::group_read | fs::perms::others_read;
    const std::vector<Case> cases = {
        {"022", -1, false, rw | r},
        {"077", -1, false, rw},
        {"002", -1, false, rw | r | fs::perms::group_write},
        {"022", -1, true, rw | r},
        {"077", 0640, false, rw | fs::perms::group_read},
        {"022", 0600, false, rw},
        {"077", 0604, true, rw | fs::perms::others_read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("umask ") + c.umask + ", old mode " + std::to_string(c.old_mode) +
                     (c.through_a_link ? ", through a link" : ""));
        const Scratch scratch("anniversary-output");
        const std::string calendar = scratch.path("family.ics");
        if (c.old_mode >= 0) {
            std::ofstream(calendar) << "old\n";
            fs::permissions(calendar, static_cast<fs::perms>(c.old_mode));
        }
        std::string output = calendar;
        if (c.through_a_link) {
            output = scratch.path("link.ics");
            fs::create_symlink("family.ics", output);
        }
        const Finished done = run_command(
            {.arguments = {"sh", "-c", std::string("umask ") + c.umask + R"( && exec "$0" "$@")",
                           program, "--output", output, "1", "1"},
             .environment = {"SOURCE_DATE_EPOCH=1798761600"}});
        EXPECT_EQ(done.status, 0) << done.err;
        EXPECT_EQ(fs::status(calendar).permissions(), c.mode);
        EXPECT_TRUE(file_text(calendar).starts_with("2027-02-07\t"));
    }
}

// A run ended by SIGHUP, SIGINT or SIGTERM while it writes its file (a cron job's timeout, a
// terminal closed) leaves the old file as it was and no new file beside it, and ends by that
// signal, as it did before; a signal the process ignores stays ignored.
TEST(AnniversaryOutputFile, AnInterruptedRunLeavesNoNewFile) {
    std::string list;
    for (int i = 0; i < 2000; ++i) {
        list += "n" + std::to_string(i) + '\t' + std::to_string(i % 12 + 1) + '\t' +
                std::to_string(i % 30 + 1) + '\n';
    }
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        SCOPED_TRACE(::strsignal(signal));
        const Scratch scratch("anniversary-output");
        const std::string calendar = scratch.write("family.ics", "old\n");
        Child child(program,
                    {.arguments = {"--ics", "--from", "1881", "--file", "-", "--output", calendar},
                     .environment = {"SOURCE_DATE_EPOCH=1798761600"}});
        ASSERT_TRUE(child.started()) << child.start_error();
        ASSERT_TRUE(child.write_input(list));
        child.close_input();
        // Under way: the new file is there and has its first blocks.
        bool writing = false;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!writing && Clock::now() < deadline) {
            for (const auto& entry : fs::directory_iterator(scratch.folder())) {
                std::error_code ignored;
                if (entry.path().filename() != "family.ics" &&
                    fs::file_size(entry.path(), ignored) >= 65536) {
                    writing = true;
                }
            }
            if (!writing) ::usleep(1000);
        }
        ASSERT_TRUE(writing);
        ASSERT_TRUE(child.send(signal));
        const Finished ended = child.finish({}, 20);
        EXPECT_EQ(ended.signal, signal) << ended.err;
        EXPECT_EQ(ended.status, -1);
        EXPECT_EQ(scratch.names(), std::vector<std::string>{"family.ics"});
        EXPECT_EQ(scratch.read("family.ics"), "old\n");
    }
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
