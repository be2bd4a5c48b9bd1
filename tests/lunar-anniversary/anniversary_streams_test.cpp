// lunar-anniversary on the standard streams as a parent may leave them: an input that cannot be
// read, an output that is non-blocking.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/scratch.h"

namespace lunisolar::testing {
namespace {

constexpr const char* program = LUNAR_ANNIVERSARY_PATH;
const std::string epoch_2027 = "SOURCE_DATE_EPOCH=1798761600";  // 2027-01-01T00:00:00Z

// A list that cannot be read is bad input, never an empty list: a calendar made from it would
// replace a good one with an empty one.
TEST(AnniversaryStreams, AStandardInputThatCannotBeReadIsBadInput) {
    struct Case {
        const char* name;
        Input input;
        int error;
    };
    const std::array<Case, 3> cases = {{
        {"closed", Input::closed, EBADF},
        {"open for writing only", Input::write_only, EBADF},
        {"a directory", Input::directory, EISDIR},
    }};
    for (const Case& c : cases) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"--file", "-"},
              std::vector<std::string>{"--ics", "--file=-"}}) {
            Child child(program, {.arguments = arguments,
                                  .input = c.input,
                                  .environment = {epoch_2027},
                                  .unset = {}});
            const Finished run = child.finish("", 10);
            EXPECT_EQ(run.status, 2) << c.name << ", " << arguments[0];
            EXPECT_EQ(run.out, "") << c.name << ", " << arguments[0];
            EXPECT_EQ(run.err, std::string("lunar-anniversary: cannot read standard input: ") +
                                   std::strerror(c.error) + "\n")
                << c.name << ", " << arguments[0];
        }
    }
}

// A non-blocking standard output fills when its reader is slower than the program; the program
// waits for room and loses nothing.
TEST(AnniversaryStreams, ANonBlockingOutputBehindASlowReaderComesOutWhole) {
    const Scratch scratch("anniversary-nonblocking");
    std::string list;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 28; day += 3) {
            list += "day " + std::to_string(day) + '\t' + std::to_string(month) + '\t' +
                    std::to_string(day) + '\n';
        }
    }
    const std::string list_file = scratch.write("list.tsv", list);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--from", "1881", "--file", list_file},
          std::vector<std::string>{"--ics", "--from", "1990", "--file", list_file}}) {
        const Finished blocking =
            run_command({.arguments =
                             [&] {
                                 std::vector<std::string> command = {program};
                                 command.insert(command.end(), arguments.begin(), arguments.end());
                                 return command;
                             }(),
                         .environment = {epoch_2027}});
        ASSERT_EQ(blocking.status, 0) << blocking.err;
        ASSERT_GT(blocking.out.size(), std::size_t{1} << 18);

        Child child(
            program,
            {.arguments = arguments, .environment = {epoch_2027}, .nonblocking_output = true});
        ASSERT_TRUE(child.wait_for_full_output(std::chrono::seconds(10)));
        const Finished run = child.finish("", 60);
        EXPECT_EQ(run.status, 0) << arguments[0];
        EXPECT_EQ(run.err, "") << arguments[0];
        EXPECT_EQ(run.out.size(), blocking.out.size()) << arguments[0];
        EXPECT_TRUE(run.out == blocking.out) << arguments[0];
    }
}

}  // namespace
}  // namespace lunisolar::testing
