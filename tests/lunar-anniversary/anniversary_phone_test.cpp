// lunar-anniversary's calendar as a phone's calendar takes it: its name, its reminders, its
// transparent events in the category ANNIVERSARY, read back by Python's icalendar (Debian
// python3-icalendar, for /usr/bin/python3); khal imports it, and imports an edited list with keys
// again as an update.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/calendar_rules.h"
#include "support/khal.h"
#include "support/process.h"
#include "support/scratch.h"

namespace lunisolar::testing {
namespace {

constexpr const char* program = LUNAR_ANNIVERSARY_PATH;
constexpr const char* python = "/usr/bin/python3";

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

Finished run_program(std::vector<std::string> arguments, const std::string& input = {}) {
    arguments.insert(arguments.begin(), program);
    return run_command({.arguments = std::move(arguments),
                        .environment = {"SOURCE_DATE_EPOCH=1798761600", "TZ=UTC"},
                        .unset = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"},
                        .input = input});
}

bool present(const std::vector<std::string>& probe) {
    return run_command({.arguments = probe}).status == 0;
}

// The calendar's name, then a line an event: its summary, TRANSP, CATEGORIES and its alarms,
// each ACTION/DESCRIPTION/the trigger's seconds from the day's start. An event's description
// never repeats its summary.
constexpr const char* python_reader = R"(
import sys, icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
faults = [c.errors for c in calendar.walk() if c.errors]
if faults:
    sys.exit('faults: %r' % faults)
print(calendar.get('X-WR-CALNAME'))
for e in calendar.walk('VEVENT'):
    if str(e['SUMMARY']) in str(e['DESCRIPTION']):
        sys.exit('the description %r repeats the summary' % str(e['DESCRIPTION']))
    alarms = ['%s/%s/%d' % (a['ACTION'], a['DESCRIPTION'], a['TRIGGER'].dt.total_seconds())
              for a in e.walk('VALARM')]
    print('|'.join([str(e['SUMMARY']), str(e['TRANSP']), e['CATEGORIES'].to_ical().decode()]
                   + alarms))
)";

std::vector<std::string> read_with_python(const std::string& calendar) {
    const Scratch scratch("anniversary-phone");
    const Finished read =
        run_command({.arguments = {python, "-c", python_reader, scratch.write("c.ics", calendar)}});
    EXPECT_EQ(read.status, 0) << read.err;
    return lines_of(read.out);
}

TEST(AnniversaryPhone, PythonReadsTheNameTheRemindersAndTheCategory) {
    if (!present({python, "-c", "import icalendar"})) {
        GTEST_SKIP() << "python3-icalendar is not installed for /usr/bin/python3";
    }
    const Finished named =
        run_program({"--ics", "--calendar-name", "우리 가족의 날", "--remind", "1d,7d",
                     "--remind=9h,90m,1d", "--count", "2", "--summary", "할머니 생신", "3", "15"});
    ASSERT_EQ(named.status, 0) << named.err;
    const std::string alarms =
        "|DISPLAY/할머니 생신/-86400|DISPLAY/할머니 생신/-604800"
        "|DISPLAY/할머니 생신/-32400|DISPLAY/할머니 생신/-5400";
    EXPECT_EQ(
        read_with_python(named.out),
        (std::vector<std::string>{"우리 가족의 날", "할머니 생신|TRANSPARENT|ANNIVERSARY" + alarms,
                                  "할머니 생신|TRANSPARENT|ANNIVERSARY" + alarms}));
    EXPECT_NE(named.out.find("TRIGGER:-P1D\r\n"), std::string::npos) << named.out;
    EXPECT_NE(named.out.find("TRIGGER:-PT9H\r\n"), std::string::npos);
    EXPECT_NE(named.out.find("TRIGGER:-PT1H30M\r\n"), std::string::npos);

    const Finished plain = run_program({"--ics", "--count", "1", "3", "15"});
    EXPECT_EQ(
        read_with_python(plain.out),
        (std::vector<std::string>{"Lunar anniversaries", "lunar 3-15|TRANSPARENT|ANNIVERSARY"}));
}

// X-WR-CALNAME is TEXT (RFC 5545 3.3.11): its backslashes, commas and semicolons are escaped as
// the SUMMARY's are, and a reader gives the name back as it was given.
TEST(AnniversaryPhone, TheCalendarsNameIsEscapedAsTheSummaryIs) {
    struct Case {
        std::string name;
        std::string escaped;
    };
    // A name longer than a line, folded between its characters and its escapes.
    std::string long_name;
    std::string long_escaped;
    for (int k = 0; k < 12; ++k) {
        long_name += "가족, 친척;";
        long_escaped += "가족\\, 친척\\;";
    }
    const std::vector<Case> cases = {
        {"N,a;m", "N\\,a\\;m"},
        {"C:\\dir", "C:\\\\dir"},
        {"우리, 가족; \"날\"", "우리\\, 가족\\; \"날\""},
        {"a;;b,,c\\", R"(a\;\;b\,\,c\\)"},
        {long_name, long_escaped},
    };
    const bool python_reads = present({python, "-c", "import icalendar"});
    for (const Case& c : cases) {
        const Finished done = run_program(
            {"--ics", "--calendar-name", c.name, "--summary", c.name, "--count", "1", "3", "15"});
        ASSERT_EQ(done.status, 0) << done.err;
        EXPECT_EQ(calendar_properties(done.out, "X-WR-CALNAME"),
                  std::vector<std::string>{"X-WR-CALNAME:" + c.escaped})
            << c.name;
        EXPECT_EQ(calendar_properties(done.out, "SUMMARY"),
                  std::vector<std::string>{"SUMMARY:" + c.escaped})
            << c.name;
        if (python_reads) {
            const std::vector<std::string> read = read_with_python(done.out);
            ASSERT_FALSE(read.empty()) << c.name;
            EXPECT_EQ(read.front(), c.name);
        }
    }
}

TEST(AnniversaryPhone, RemindersAndTheNameNeedACalendar) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"--remind", "1d", "3", "15"}, "--remind needs --ics"},
        {{"--calendar-name", "x", "3", "15"}, "--calendar-name needs --ics"},
        {{"--ics", "--remind", "1", "3", "15"},
         "--remind \"1\" is not a number and a unit, d, h or m (1d, 9h, 30m)"},
        {{"--ics", "--remind", "1d,,2d", "3", "15"},
         "--remind \"\" is not a number and a unit, d, h or m (1d, 9h, 30m)"},
        {{"--ics", "--remind", "-1d", "3", "15"},
         "--remind \"-1d\" is not a number and a unit, d, h or m (1d, 9h, 30m)"},
        {{"--ics", "--remind", "367d", "3", "15"},
         "--remind \"367d\" is more than 366 days before the day"},
        {{"--ics", "--remind", "99999999999999999999999m", "3", "15"},
         "--remind \"99999999999999999999999m\" is more than 366 days before the day"},
        {{"--ics", "--calendar-name", " ", "3", "15"}, "--calendar-name: the title is blank"},
        {{"--key", "a b", "3", "15"},
         "--key \"a b\" is not 1-64 letters, digits, dots, underscores or hyphens"},
        {{"--key", "k", "--file", "-"},
         "--key cannot be given with --file (give key=WORD on a line)"},
    };
    for (const Case& c : cases) {
        const Finished done = run_program(c.arguments);
        EXPECT_EQ(done.status, 2) << c.message;
        EXPECT_EQ(done.out, "");
        EXPECT_EQ(done.err, std::string("lunar-anniversary: ") + c.message + "\n");
    }
}

// khal imports the calendars one after the other into one scratch calendar and lists the
// titles and UIDs of its events, one a line.
std::vector<std::string> import_with_khal(const std::vector<std::string>& calendars) {
    const std::string listed =
        khal_list(calendars, "{start-date} {title} {uid}", "2027-01-01", "2040-01-01");
    std::vector<std::string> events;
    for (const std::string& line : lines_of(listed)) {
        if (!line.empty()) events.push_back(line);
    }
    std::sort(events.begin(), events.end());
    return events;
}

TEST(AnniversaryPhone, KhalImportsTheCalendarWithItsReminders) {
    if (!present({"khal", "--version"})) GTEST_SKIP() << "khal is not installed";
    const Finished calendar = run_program(
        {"--ics", "--calendar-name", "가족", "--remind", "1d,9h", "--count", "3", "--file", "-"},
        "할머니 생신\t3\t15\tkey=grandmother\n");
    ASSERT_EQ(calendar.status, 0) << calendar.err;
    EXPECT_EQ(import_with_khal({calendar.out}),
              (std::vector<std::string>{
                  "2027-04-21 할머니 생신 lunar-anniversary-key-grandmother-2027@korean-lunisolar."
                  "invalid",
                  "2028-04-09 할머니 생신 lunar-anniversary-key-grandmother-2028@korean-lunisolar."
                  "invalid",
                  "2029-04-28 할머니 생신 lunar-anniversary-key-grandmother-2029@korean-lunisolar."
                  "invalid"}));
}

// The typo of 2033-03-30: with a key, the corrected title and a new custom replace the events
// on a second import; without one, both stay.
TEST(AnniversaryPhone, AnEditedTitleWithAKeyUpdatesInsteadOfDuplicating) {
    if (!present({"khal", "--version"})) GTEST_SKIP() << "khal is not installed";
    const std::vector<std::string> arguments = {"--ics", "--from", "2033", "--to",
                                                "2034",  "--file", "-"};
    const Finished before = run_program(arguments, "Grandfather jesa\t2\t30\tkey=gf\n");
    const Finished after = run_program(arguments, "Grandfather's jesa\t2\t30\tkey=gf eve\n");
    ASSERT_EQ(before.status, 0) << before.err;
    ASSERT_EQ(after.status, 0) << after.err;
    ASSERT_NE(before.out.find("DTSTART;VALUE=DATE:20330330"), std::string::npos) << before.out;
    EXPECT_EQ(import_with_khal({before.out, after.out}),
              (std::vector<std::string>{
                  "2033-03-29 Grandfather's jesa lunar-anniversary-key-gf-2033@korean-lunisolar."
                  "invalid",
                  "2034-04-17 Grandfather's jesa lunar-anniversary-key-gf-2034@korean-lunisolar."
                  "invalid"}));

    const Finished unkeyed_before = run_program(arguments, "Grandfather jesa\t2\t30\n");
    const Finished unkeyed_after = run_program(arguments, "Grandfather's jesa\t2\t30\n");
    EXPECT_EQ(import_with_khal({unkeyed_before.out, unkeyed_after.out}).size(), 4U);
}

}  // namespace
}  // namespace lunisolar::testing
