// The programs load the iCalendar writer (and libical with it) only to write a calendar: their
// own dynamic sections name neither libical nor ICU, a copy of a program without the writer's
// module beside it still writes text and refuses a calendar with one line and status 1, and the
// module put at its place beside the copy, as an install lays it out, writes the calendar.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/scratch.h"

namespace {

using lunisolar::testing::Finished;
using lunisolar::testing::run_command;
using lunisolar::testing::Scratch;
namespace fs = std::filesystem;

struct Program {
    std::string path;
    std::vector<std::string> text;      // arguments that ask for text
    std::vector<std::string> calendar;  // the same as a calendar
};

const std::vector<Program> programs = {
    {LUNAR_CAL_PATH, {"--holidays=2027"}, {"--holidays=2027", "--ics"}},
    {LUNAR_ANNIVERSARY_PATH, {"--from=2027", "3", "15"}, {"--from=2027", "--ics", "3", "15"}},
};

Finished run(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), program);
    return run_command({.arguments = arguments,
                        .environment = {"SOURCE_DATE_EPOCH=1798761600"},
                        .unset = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}});
}

TEST(WriterModule, TheProgramsLinkNoLibicalNorIcu) {
    for (const Program& program : programs) {
        const Finished dynamic = run("readelf", {"--dynamic", program.path});
        ASSERT_EQ(dynamic.status, 0) << dynamic.err;
        EXPECT_NE(dynamic.out.find("(NEEDED)"), std::string::npos) << dynamic.out;
        EXPECT_EQ(dynamic.out.find("libical"), std::string::npos) << program.path << dynamic.out;
        EXPECT_EQ(dynamic.out.find("libicu"), std::string::npos) << program.path << dynamic.out;
    }
}

TEST(WriterModule, WithoutItTextIsWrittenAndACalendarRefusedWithOneLine) {
    for (const Program& program : programs) {
        const std::string name = fs::path(program.path).filename();
        const Scratch scratch("writer-module");
        fs::create_directory(scratch.folder() / "bin");
        const fs::path copy = scratch.folder() / "bin" / name;
        fs::copy_file(program.path, copy);

        const Finished text = run(copy, program.text);
        EXPECT_EQ(text.status, 0) << name << ": " << text.err;
        EXPECT_EQ(text.out, run(program.path, program.text).out) << name;

        const Finished calendar = run(copy, program.calendar);
        EXPECT_EQ(calendar.status, 1) << name;
        EXPECT_EQ(calendar.out, "") << name;
        const std::string start = name + ": cannot write the calendar: ";
        EXPECT_TRUE(calendar.err.starts_with(start)) << calendar.err;
        EXPECT_NE(calendar.err.find("/ical-writer.so: "), std::string::npos) << calendar.err;
        EXPECT_EQ(calendar.err.find('\n'), calendar.err.size() - 1) << calendar.err;
    }
}

TEST(WriterModule, ACopyFindsItAtItsPlaceBesideTheProgramsFolder) {
    // The module's place from the program's folder, as the build lays both out.
    const fs::path module_from_programs =
        fs::path(ICAL_WRITER_PATH).lexically_relative(fs::path(LUNAR_CAL_PATH).parent_path());
    for (const Program& program : programs) {
        const std::string name = fs::path(program.path).filename();
        const Scratch scratch("writer-module");
        fs::create_directories(scratch.folder() / "bin");
        const fs::path module =
            (scratch.folder() / "bin" / module_from_programs).lexically_normal();
        fs::create_directories(module.parent_path());
        fs::copy_file(ICAL_WRITER_PATH, module);
        fs::copy_file(program.path, scratch.folder() / "bin" / name);

        const Finished calendar = run(scratch.folder() / "bin" / name, program.calendar);
        EXPECT_EQ(calendar.status, 0) << name << ": " << calendar.err;
        EXPECT_EQ(calendar.out, run(program.path, program.calendar).out) << name;
        EXPECT_TRUE(calendar.out.starts_with("BEGIN:VCALENDAR\r\n")) << calendar.out;
    }
}

}  // namespace
