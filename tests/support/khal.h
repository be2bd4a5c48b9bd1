// khal, the terminal calendar, as a reader of the programs' calendars: the calendars imported,
// one after the other, into one scratch calendar, and its events listed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "process.h"
#include "scratch.h"

namespace lunisolar::testing {

// What `khal list --format FORMAT FIRST END` prints of the imported calendars (each import
// expected to succeed in silence, and the listing too), in UTC.
inline std::string khal_list(const std::vector<std::string>& calendars, const std::string& format,
                             const std::string& first, const std::string& end) {
    const Scratch scratch("khal");
    std::filesystem::create_directory(scratch.path("calendar"));
    const std::string config = scratch.write(
        "config", "[calendars]\n[[scratch]]\npath = " + scratch.path("calendar") +
                      "\ntype = calendar\n"
                      "[locale]\nlocal_timezone = UTC\ndefault_timezone = UTC\n"
                      "timeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                      "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                      "[sqlite]\npath = " +
                      scratch.path("khal.db") + "\n");
    const std::vector<std::string> environment = {"HOME=" + scratch.path(""),
                                                  "XDG_CONFIG_HOME=" + scratch.path(""),
                                                  "XDG_DATA_HOME=" + scratch.path(""), "TZ=UTC"};
    int n = 0;
    for (const std::string& calendar : calendars) {
        const std::string file = scratch.write("import" + std::to_string(n++) + ".ics", calendar);
        const Finished imported = run_command(
            {.arguments = {"khal", "-c", config, "import", "--batch", "-a", "scratch", file},
             .environment = environment});
        EXPECT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(imported.err, "");
    }
    const Finished listed = run_command({.arguments = {"khal", "-c", config, "list", "--day-format",
                                                       "", "--format", format, first, end},
                                         .environment = environment});
    EXPECT_EQ(listed.status, 0) << listed.err;
    return listed.out;
}

}  // namespace lunisolar::testing
