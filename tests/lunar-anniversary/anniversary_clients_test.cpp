// Every calendar that lunar-anniversary writes here is read back by two readers that no one here
// wrote: Python's icalendar (Debian python3-icalendar, for /usr/bin/python3) and khal, which
// imports it into a scratch calendar and lists the events back on their dates.
#include <gtest/gtest.h>
#include <lunisolar/calendar.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/dates.h"
#include "support/khal.h"
#include "support/process.h"
#include "support/scratch.h"

namespace lunisolar::testing {
namespace {

constexpr const char* program = LUNAR_ANNIVERSARY_PATH;
constexpr const char* python = "/usr/bin/python3";
const std::string epoch_2027 = "SOURCE_DATE_EPOCH=1798761600";  // 2027-01-01T00:00:00Z

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    std::size_t end = text.find(separator);
    while (end != std::string::npos) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
        end = text.find(separator, start);
    }
    parts.push_back(text.substr(start));
    return parts;
}

Finished run_program(std::vector<std::string> arguments, const std::string& input = {},
                     const std::string& epoch = epoch_2027) {
    arguments.insert(arguments.begin(), program);
    return run_command(
        {.arguments = std::move(arguments), .environment = {epoch, "TZ=UTC"}, .input = input});
}

// An event as a reader gives it.
struct Event {
    std::string date;  // DTSTART, a date
    std::string end;   // DTEND (Python), the last day (khal)
    std::string summary;
    std::string description;
    std::string uid;
    friend bool operator==(const Event&, const Event&) = default;
};

void PrintTo(const Event& e, std::ostream* os) {
    *os << e.date << " / " << e.end << " / " << ::testing::PrintToString(e.summary) << " / "
        << ::testing::PrintToString(e.description) << " / " << e.uid;
}

std::string next_day(const std::string& iso) {
    return text_of(std::chrono::sys_days{solar_date_of(iso)} + std::chrono::days{1});
}

// The events that the text lines of the same command describe: the title (\t, \n, \\ undone),
// and as description the lunar date and the custom, if any.
std::vector<Event> events_of_text(const std::string& text) {
    std::vector<Event> events;
    bool computed = false;  // after the line that says the computed years begin
    for (const std::string& line : split(text, '\n')) {
        if (line.empty()) continue;
        if (line.starts_with("# ")) {
            computed = true;
            continue;
        }
        const std::vector<std::string> fields = split(line, '\t');
        std::string title;
        for (std::size_t i = 0; i < fields[3].size(); ++i) {
            if (fields[3][i] != '\\') {
                title += fields[3][i];
                continue;
            }
            const char c = fields[3][++i];
            title += c == 't' ? '\t' : c == 'n' ? '\n' : c;
        }
        std::string description = "lunar " + fields[2] + (computed ? " (computed)" : "");
        if (fields.size() == 5) description += "\n" + fields[4];
        events.push_back({fields[0], next_day(fields[0]), title, description, ""});
    }
    return events;
}

bool python_icalendar_present() {
    return run_command({.arguments = {python, "-c", "import icalendar"}}).status == 0;
}

bool khal_present() { return run_command({.arguments = {"khal", "--version"}}).status == 0; }

// Python's reading: the calendar's VERSION and PRODID, then the events. Fails the test when the
// reader reports a fault or an event whose dates are not dates.
constexpr const char* python_reader = R"(
import sys, icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
faults = [c.errors for c in calendar.walk() if c.errors]
if faults:
    sys.exit('faults: %r' % faults)
out = [str(calendar['VERSION']), str(calendar['PRODID'])]
for e in calendar.walk('VEVENT'):
    start, end = e['DTSTART'].dt, e['DTEND'].dt
    if type(start).__name__ != 'date' or type(end).__name__ != 'date':
        sys.exit('not a date: %r %r' % (start, end))
    out.append('\x1f'.join([start.isoformat(), end.isoformat(), str(e['SUMMARY']),
                            str(e['DESCRIPTION']), str(e['UID']), e['DTSTAMP'].dt.isoformat()]))
sys.stdout.buffer.write('\x1e'.join(out).encode('utf-8'))
)";

struct PythonReading {
    std::string version;
    std::string product;
    std::vector<Event> events;
    std::set<std::string> stamps;
};

PythonReading read_with_python(const std::string& calendar) {
    const Scratch scratch("anniversary");
    const std::string file = scratch.write("calendar.ics", calendar);
    const Finished run = run_command({.arguments = {python, "-c", python_reader, file}});
    EXPECT_EQ(run.status, 0) << run.err;
    PythonReading reading;
    const std::vector<std::string> records = split(run.out, '\x1e');
    if (records.size() < 2) return reading;
    reading.version = records[0];
    reading.product = records[1];
    for (std::size_t i = 2; i < records.size(); ++i) {
        const std::vector<std::string> f = split(records[i], '\x1f');
        if (f.size() != 6) {
            ADD_FAILURE() << "a record of " << f.size() << " fields";
            continue;
        }
        reading.events.push_back({f[0], f[1], f[2], f[3], f[4]});
        reading.stamps.insert(f[5]);
    }
    return reading;
}

// khal: imports the calendars, one after the other, into one scratch calendar, and lists all
// its events from `first` to `last` (ISO dates).
std::vector<Event> read_with_khal(const std::vector<std::string>& calendars,
                                  const std::string& first, const std::string& last) {
    const std::string listed =
        khal_list(calendars, "{start-date}\x1f{end-date}\x1f{title}\x1f{description}\x1f{uid}\x1e",
                  first, next_day(last));
    std::vector<Event> events;
    for (std::string record : split(listed, '\x1e')) {
        if (record.starts_with('\n')) record.erase(0, 1);
        if (record.empty()) continue;
        const std::vector<std::string> f = split(record, '\x1f');
        if (f.size() != 5) {
            ADD_FAILURE() << "a khal record of " << f.size() << " fields: " << record;
            continue;
        }
        events.push_back({f[0], f[1], f[2], f[3], f[4]});
    }
    return events;
}

// The lines of an iCalendar file: CRLF ends, none longer than 75 octets, none folded inside a
// UTF-8 character.
void expect_rfc5545_lines(const std::string& calendar) {
    ASSERT_TRUE(calendar.ends_with("END:VCALENDAR\r\n"));
    std::size_t start = 0;
    int number = 0;
    while (start < calendar.size()) {
        const std::size_t end = calendar.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = calendar.substr(start, end - start);
        ++number;
        EXPECT_LE(line.size(), 75u) << "line " << number;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "line " << number;
        if (line.starts_with(' ') && line.size() > 1) {
            EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0u, 0x80u)
                << "line " << number << " begins inside a character";
        }
        start = end + 2;
    }
}

// Reads `calendar` back with both readers and expects the events of `text`, the same command's
// text lines, stamped `stamp`.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): calendar, text, stamp, in that order
void expect_read_back(const std::string& calendar, const std::string& text,
                      const std::string& stamp = "2027-01-01T00:00:00+00:00") {
    expect_rfc5545_lines(calendar);
    const std::vector<Event> expected = events_of_text(text);
    ASSERT_FALSE(expected.empty());
    if (!python_icalendar_present()) {
        GTEST_SKIP() << "python3-icalendar is not installed for /usr/bin/python3";
    }
    const PythonReading python_read = read_with_python(calendar);
    EXPECT_EQ(python_read.version, "2.0");
    EXPECT_EQ(python_read.product, "-//korean-lunisolar//lunar-anniversary 1.2//EN");
    EXPECT_EQ(python_read.stamps, std::set<std::string>{stamp});
    ASSERT_EQ(python_read.events.size(), expected.size());
    std::set<std::string> uids;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Event e = python_read.events[i];
        uids.insert(e.uid);
        e.uid.clear();
        EXPECT_EQ(e, expected[i]);
    }
    EXPECT_EQ(uids.size(), expected.size()) << "one UID an event";

    if (!khal_present()) GTEST_SKIP() << "khal is not installed";
    const std::vector<Event> khal_read =
        read_with_khal({calendar}, expected.front().date, expected.back().date);
    ASSERT_EQ(khal_read.size(), expected.size());
    // khal lists the events of a day in an order of its own.
    const auto by_day_and_title = [](const Event& a, const Event& b) {
        return std::tie(a.date, a.summary, a.description) <
               std::tie(b.date, b.summary, b.description);
    };
    std::vector<Event> listed;
    for (Event e : khal_read) {
        EXPECT_EQ(e.end, e.date) << "an event of one day";
        EXPECT_TRUE(uids.contains(e.uid)) << e.uid;
        e.end = next_day(e.date);
        e.uid.clear();
        listed.push_back(e);
    }
    std::vector<Event> sorted = expected;
    std::sort(listed.begin(), listed.end(), by_day_and_title);
    std::sort(sorted.begin(), sorted.end(), by_day_and_title);
    EXPECT_EQ(listed, sorted);
}

void expect_calendar_of(const std::vector<std::string>& arguments, const std::string& input = {}) {
    std::vector<std::string> with_ics = arguments;
    with_ics.insert(with_ics.begin(), "--ics");
    const Finished calendar = run_program(with_ics, input);
    const Finished text = run_program(arguments, input);
    ASSERT_EQ(calendar.status, 0) << calendar.err;
    ASSERT_EQ(text.status, 0) << text.err;
    expect_read_back(calendar.out, text.out);
}

TEST(AnniversaryClients, ReadTheNextTenBirthdays) {
    expect_calendar_of({"--summary", "Grandmother's birthday", "3", "15"});
}

TEST(AnniversaryClients, ReadALeapMonthDateOverARange) {
    expect_calendar_of(
        {"--leap", "4", "2", "--from", "2030", "--to", std::to_string(lunisolar::last_lunar_year)});
}

TEST(AnniversaryClients, ReadAListOfAnniversaries) {
    expect_calendar_of({"--file", "-", "--count", "4", "--keep-leap", "--short-month=next"},
                       "\xEF\xBB\xBF# the family\r\n"
                       "할머니 생신\t3\t15\r\n"
                       "아버지 제사\t11\t30\tleap\r\n"
                       "\r\n"
                       "Mother's birthday, 70th; at home\t1\t30\r\n"
                       "할머니 생신\t3\t15\r\n");
}

// Commas, semicolons, backslashes, newlines, a tab, quotes and hangul, long enough to be folded
// between hangul syllables.
const std::string hard_title =
    "할머니 생신, 제사; 큰집\\작은집 C:\\가족\\사진 \"큰\" 상:차림\n"
    "둘째 줄, 셋째; 넷째\n\t들여쓴 줄 a\\b 끝\\";

TEST(AnniversaryClients, ReadAHardTitleBackUnchanged) {
    expect_calendar_of({"--summary", hard_title, "--leap", "11", "30", "--keep-leap", "--from",
                        "2030", "--to", "2036"});
    expect_calendar_of({"--summary", hard_title, "1", "30", "--short-month=next", "--count", "12"});
}

// Titles of two-, three- and four-byte characters after 0 to 3 bytes of ASCII, so that the
// 75th octet of a line falls on every byte of a character.
TEST(AnniversaryClients, ReadTitlesFoldedAtEveryByteOfACharacter) {
    std::string list;
    for (int shift = 0; shift < 4; ++shift) {
        std::string title(static_cast<std::size_t>(shift), 'a');
        for (int i = 0; i < 30; ++i) title += "é가😀";
        list += title + "\t3\t15\n";
    }
    expect_calendar_of({"--file", "-", "--count", "1"}, list);
}

// Titles whose lines end on every octet of a line and of a fold: ASCII of every length from 1
// to 300, hangul after 0 to 2 ASCII bytes, and commas and semicolons, which escaping doubles
// (backslashes too, in anniversary_tests: some releases of Python's icalendar misread them).
TEST(AnniversaryClients, ReadTitlesOfEveryLengthBackUnchanged) {
    std::string list;
    for (std::size_t length = 1; length <= 300; ++length) {
        list += std::string(length, 'x') + "\t3\t15\n";
    }
    for (std::size_t n = 1; n <= 60; ++n) {
        std::string hangul;
        std::string escaped;
        for (std::size_t i = 0; i < n; ++i) {
            hangul += "생";
            escaped += i % 2 == 0 ? ";" : ",";
        }
        for (const std::string& title :
             {hangul + "x", "y" + hangul, "yz" + hangul, escaped + "x", "y" + escaped}) {
            list += title;
            list += "\t3\t15\n";
        }
    }
    expect_calendar_of({"--file", "-", "--count", "1"}, list);
}

TEST(AnniversaryClients, ReadTheSameCalendarOnEveryRunWithSourceDateEpoch) {
    const std::vector<std::string> arguments = {"--ics", "--leap", "4", "2"};
    const Finished first = run_program(arguments);
    const Finished again = run_program(arguments);
    EXPECT_EQ(first.out, again.out);
    expect_read_back(first.out, run_program({"--leap", "4", "2"}).out);
}

TEST(AnniversaryClients, ReadDtstampAsTheCurrentTimeWithoutSourceDateEpoch) {
    const auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const Finished calendar = run_command(
        {.arguments = {program, "--ics", "--count=1", "3", "15"}, .unset = {"SOURCE_DATE_EPOCH"}});
    ASSERT_EQ(calendar.status, 0);
    const std::size_t at = calendar.out.find("DTSTAMP:");
    ASSERT_NE(at, std::string::npos);
    const std::string stamp = calendar.out.substr(at + 8, 16);  // 20270101T000000Z
    std::tm t{};
    ASSERT_NE(::strptime(stamp.c_str(), "%Y%m%dT%H%M%SZ", &t), nullptr) << stamp;
    const auto written = std::chrono::system_clock::from_time_t(::timegm(&t));
    EXPECT_GE(written, before);
    EXPECT_LE(written, before + std::chrono::minutes{1});
    const std::string iso = stamp.substr(0, 4) + '-' + stamp.substr(4, 2) + '-' +
                            stamp.substr(6, 2) + 'T' + stamp.substr(9, 2) + ':' +
                            stamp.substr(11, 2) + ':' + stamp.substr(13, 2) + "+00:00";
    expect_read_back(calendar.out,
                     run_command({.arguments = {program, "--count=1", "3", "15"},
                                  .unset = {"SOURCE_DATE_EPOCH"}})
                         .out,
                     iso);
}

// The UIDs are the same on every run: khal, given a longer range later, updates the events it
// has and adds the others, and Python finds the first calendar's UIDs in the second.
TEST(AnniversaryClients, ImportingALongerRangeLaterUpdatesInsteadOfDuplicating) {
    const std::vector<std::string> shorter = {"--ics",  "--summary", "제사", "12",  "30",
                                              "--from", "2030",      "--to", "2033"};
    std::vector<std::string> longer = shorter;
    longer.back() = "2036";
    const Finished first = run_program(shorter);
    const Finished second = run_program(longer, {}, "SOURCE_DATE_EPOCH=1830297600");  // 2028
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    std::vector<std::string> text_arguments(longer.begin() + 1, longer.end());
    expect_read_back(first.out, run_program({shorter.begin() + 1, shorter.end()}).out);
    expect_read_back(second.out, run_program(text_arguments).out, "2028-01-01T00:00:00+00:00");
    if (!python_icalendar_present()) GTEST_SKIP() << "python3-icalendar is not installed";
    std::set<std::string> second_uids;
    for (const Event& e : read_with_python(second.out).events) second_uids.insert(e.uid);
    for (const Event& e : read_with_python(first.out).events) {
        EXPECT_TRUE(second_uids.contains(e.uid)) << e.uid;
    }
    if (!khal_present()) GTEST_SKIP() << "khal is not installed";
    const std::vector<Event> imported =
        read_with_khal({first.out, second.out}, "2030-01-01", "2037-12-31");
    EXPECT_EQ(imported.size(), 7u);
    std::set<std::string> uids;
    for (const Event& e : imported) uids.insert(e.uid);
    EXPECT_EQ(uids, second_uids);
}

// A backslash before a comma, a semicolon, a backslash or the letter n, and the texts %2C, %3A,
// %3B and %5C. libical's own parser reads them back (anniversary_tests); some releases of
// Python's icalendar, which khal uses too, read \\ as \ and %2C as a comma.
TEST(AnniversaryClients, ReadBackslashesBeforeEscapedCharactersBackUnchanged) {
    if (!python_icalendar_present()) GTEST_SKIP() << "python3-icalendar is not installed";
    const PythonReading probe = read_with_python(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//probe//EN\r\nBEGIN:VEVENT\r\n"
        "UID:probe\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270101\r\n"
        "DTEND;VALUE=DATE:20270102\r\nSUMMARY:a\\\\\\\\b %2C\r\nDESCRIPTION:x\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n");
    ASSERT_EQ(probe.events.size(), 1u);
    if (probe.events[0].summary != R"(a\\b %2C)") {
        const Finished version = run_command(
            {.arguments = {python, "-c", "import icalendar; print(icalendar.__version__)"}});
        GTEST_SKIP() << "this Python icalendar (" << version.out.substr(0, version.out.find('\n'))
                     << R"() reads the text a\\\\b %2C as )"
                     << ::testing::PrintToString(probe.events[0].summary)
                     << ": it unescapes backslashes twice and undoes percent-encoding in text "
                        "values (icalendar issues 1008 and 355, fixed in later releases)";
    }
    expect_calendar_of(
        {"--summary", R"(\, \; \\ \n \N %2C %3A %3B %5C \)", "--count", "2", "3", "15"});
}

}  // namespace
}  // namespace lunisolar::testing
