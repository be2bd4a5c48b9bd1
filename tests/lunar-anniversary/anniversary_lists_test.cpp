// lunar-anniversary's lists as people write them, the customs of each line, the eve, the keys
// that name an anniversary in its UIDs, and the runs that give no date.
#include <gtest/gtest.h>
#include <lunisolar/calendar.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "anniversary.h"
#include "calendar_events.h"
#include "list_file.h"
#include "output.h"
#include "program.h"
#include "support/bad_input.h"
#include "support/schedule.h"

namespace lunar_anniversary {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr Customs common{};
constexpr Customs keep_leap_next{.keep_leap = true, .short_month = ShortMonth::next};

// The program as a whole, in-process, on 2027-01-01.
Outcome run_with(const std::vector<std::string>& arguments, const std::string& input = {},
                 const char* epoch = "1798761600") {
    std::istringstream in(input);
    return run(arguments, {.source_date_epoch = epoch, .now = {}, .local_today = {}}, in);
}

struct LooseCase {
    const char* name;
    std::string text;
    std::vector<Anniversary> expected;
};

void PrintTo(const LooseCase& c, std::ostream* os) { *os << c.name; }

class AnniversaryLooseList : public ::testing::TestWithParam<LooseCase> {};

TEST_P(AnniversaryLooseList, ReadsTheAnniversaries) {
    EXPECT_EQ(read_list(GetParam().text, "family.tsv"), GetParam().expected);
}

const Anniversary grandfather{.title = "Grandfather's jesa", .month = 3, .day = 15};
const Anniversary father{.title = "아버지 제사", .month = 11, .day = 30, .leap = true};

INSTANTIATE_TEST_SUITE_P(
    Lists, AnniversaryLooseList,
    ::testing::Values(
        LooseCase{"SpacesAroundFields", "  Grandfather's jesa \t 3 \t15 \n", {grandfather}},
        LooseCase{"TrailingSpaceAfterDay", "Grandfather's jesa\t3\t15 \n", {grandfather}},
        LooseCase{"TabsTurnedToSpaces", "Grandfather's jesa    3   15\n", {grandfather}},
        LooseCase{"SpacesAndWords", "아버지 제사 11 30 leap\r\n", {father}},
        LooseCase{
            "NumbersInTheTitle", "Mother 70 2 3\n", {{.title = "Mother 70", .month = 2, .day = 3}}},
        LooseCase{"ByteOrderMarkOfAJoinedList",
                  "\xEF\xBB\xBFGrandfather's jesa\t3\t15\n\xEF\xBB\xBF아버지 제사\t11\t30\tleap\n",
                  {grandfather, father}},
        LooseCase{"WordsByCommasOrSpaces",
                  "a\t4\t30\tleap, keep-leap  short-month=next,eve,key=a.b_c-9\n",
                  {{.title = "a",
                    .month = 4,
                    .day = 30,
                    .leap = true,
                    .customs = keep_leap_next,
                    .eve = true,
                    .key = "a.b_c-9"}}},
        LooseCase{"WordsAfterSpaces",
                  "Dad 3 15 eve,key=dad\n",
                  {{.title = "Dad", .month = 3, .day = 15, .eve = true, .key = "dad"}}},
        LooseCase{"EmptyFourthField", "Grandfather's jesa\t3\t15\t \n", {grandfather}},
        LooseCase{"CustomsThatCannotMoveTheDateAreNoneAndRepeatsAreOne",
                  "Grandfather's jesa\t3\t15\nGrandfather's jesa\t3\t15\tkeep-leap "
                  "short-month=next\nGrandfather's jesa 3 15\n",
                  {grandfather}},
        LooseCase{"IdenticalKeyedLinesAreOne",
                  "a\t1\t1\tkey=k\na\t1\t1\tkey=k\n",
                  {{.title = "a", .month = 1, .day = 1, .key = "k"}}}),
    [](const auto& test) { return std::string(test.param.name); });

// A word of a line overrides the command line's option for that line alone.
TEST(AnniversaryLineCustoms, OverrideTheCommandLine) {
    const std::vector<Anniversary> list =
        read_list("a\t4\t30\tleap\nb\t4\t30\tleap short-month=last\nc\t4\t30\tleap,eve\n", "f.tsv",
                  keep_leap_next, false);
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0].customs, keep_leap_next);
    EXPECT_FALSE(list[0].eve);
    EXPECT_EQ(list[1].customs, (Customs{.keep_leap = true, .short_month = ShortMonth::last}));
    EXPECT_EQ(list[2].customs, keep_leap_next);
    EXPECT_TRUE(list[2].eve);
    const std::vector<Anniversary> eve = read_list("a\t4\t2\n", "f.tsv", common, true);
    ASSERT_EQ(eve.size(), 1U);
    EXPECT_TRUE(eve[0].eve);
}

struct LooseFault {
    const char* name;
    std::string text;
    const char* message;
};

void PrintTo(const LooseFault& c, std::ostream* os) { *os << c.name; }

class AnniversaryLooseListFault : public ::testing::TestWithParam<LooseFault> {};

TEST_P(AnniversaryLooseListFault, NamesTheLine) {
    EXPECT_EQ(fault_of([] { read_list(GetParam().text, "family.tsv"); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AnniversaryLooseListFault,
    ::testing::Values(
        LooseFault{"UnknownWord", "ok\t1\t1\na\t1\t1\tleap, eves\n",
                   "family.tsv:2: the word \"eves\" is none of leap, keep-leap, "
                   "short-month=last, short-month=next, eve, key=WORD"},
        LooseFault{"UnknownWordAfterSpaces", "Mother 2 3 tomorrow\n",
                   "family.tsv:1: the word \"tomorrow\" is none of leap, keep-leap, "
                   "short-month=last, short-month=next, eve, key=WORD"},
        LooseFault{"FifthField", "a\t1\t1\tleap\teve\n",
                   "family.tsv:1: expected TITLE<TAB>MONTH<TAB>DAY, and leap in a fourth field "
                   "for a leap month; found 5 fields"},
        LooseFault{"KeyTooLong", "a\t1\t1\tkey=" + std::string(65, 'k') + "\n",
                   "family.tsv:1: the key \"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...\" is "
                   "not 1-64 letters, digits, dots, underscores or hyphens"},
        LooseFault{"KeyWithASlash", "a\t1\t1\tkey=a/b\n",
                   "family.tsv:1: the key \"a/b\" is not 1-64 letters, digits, dots, "
                   "underscores or hyphens"},
        LooseFault{"EmptyKey", "a\t1\t1\tkey=\n",
                   "family.tsv:1: the key \"\" is not 1-64 letters, digits, dots, underscores "
                   "or hyphens"},
        LooseFault{"KeyTwice", "a\t1\t1\tkey=a key=b\n",
                   "family.tsv:1: the line gives a key twice"},
        LooseFault{"SameKeyOnTwoAnniversaries", "a\t1\t1\tkey=k\n\nb\t1\t1\tkey=k\n",
                   "family.tsv:3: the key \"k\" is already that of family.tsv:1"},
        LooseFault{"SameKeyAfterAnEdit",
                   "Grandfather jesa\t3\t15\tkey=gf\n"
                   "Grandfather's jesa\t3\t15\tkey=gf\n",
                   "family.tsv:2: the key \"gf\" is already that of family.tsv:1"},
        LooseFault{"TitleOnlyBeforeTheDate", "3 15\n",
                   "family.tsv:1: expected TITLE<TAB>MONTH<TAB>DAY, and leap in a fourth field "
                   "for a leap month; found no tab, and no TITLE MONTH DAY separated by spaces"},
        LooseFault{"SpacedDayOutOfRange", "Mother 2 31\n", "family.tsv:1: DAY 31 is outside 1-30"},
        LooseFault{"SpacedMonthNotANumber", "Mother x 3\n",
                   "family.tsv:1: MONTH \"x\" is not a number"},
        LooseFault{"BlankTitleAroundTabs", "   \t3\t15\n", "family.tsv:1: the title is blank"},
        LooseFault{"ByteOrderMarkInsideATitle", "a\xEF\xBB\xBF\t3\t15\n",
                   "family.tsv:1: the title holds the byte order mark U+FEFF at byte 2"}),
    [](const auto& test) { return std::string(test.param.name); });

// The key across lists, which are one list.
TEST(AnniversaryKeys, AreOneAcrossLists) {
    ListReader reader;
    reader.begin("a.tsv");
    reader.read("x\t1\t1\tkey=k\n");
    reader.end();
    reader.begin("b.tsv");
    EXPECT_EQ(fault_of([&] { reader.read("y\t2\t2\tkey=k\n"); }),
              "b.tsv:1: the key \"k\" is already that of a.tsv:1");
}

// The same title, date and customs under another key, or with a key and without, are two
// anniversaries whose days are written twice: a warning names both lines. A line that repeats
// one, its key too, adds nothing without a word; another title or custom is another anniversary.
TEST(AnniversaryKeys, TheSameAnniversaryUnderAnotherKeyIsWarnedOf) {
    ListReader reader;
    reader.begin("a.tsv");
    reader.read("Mother\t3\t15\tkey=m\nFather\t3\t15\tkey=f\nMother\t3\t15\tkey=m2\n");
    reader.end();
    reader.begin("b.tsv");
    reader.read(
        "Mother 3 15\nMother\t3\t15\tkey=m\nFather\t3\t15\teve key=f2\n"
        "Mother\t3\t15\tkey=m2\nMother\t3\t15\tkeep-leap short-month=next key=m3\n");
    reader.end();
    EXPECT_EQ(reader.warnings(),
              "a.tsv:3: the same anniversary as a.tsv:1 under another key: written once for "
              "each key\n"
              "b.tsv:1: the same anniversary as a.tsv:1, one of them without a key: written once "
              "for each\n"
              "b.tsv:5: the same anniversary as a.tsv:1 under another key: written once for "
              "each key\n");
    EXPECT_EQ(reader.anniversaries().size(), 6U);

    const Outcome o =
        run_with({"--file", "-", "--count", "1"}, "Mother\t3\t15\tkey=m\nMother\t3\t15\tkey=n\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out,
              "2027-04-21\tWED\t2027-03-15\tMother\n"
              "2027-04-21\tWED\t2027-03-15\tMother\n");
    EXPECT_EQ(o.err,
              "lunar-anniversary: standard input:2: the same anniversary as standard input:1 "
              "under another key: written once for each key\n");
}

// With a key, the UID is the key's and the year's: a title or a custom can change and the
// events stay the same ones; without one, the customs count, the eve among them.
TEST(AnniversaryKeys, MakeTheUidAlone) {
    const Anniversary keyed{.title = "Grandfather jesa", .month = 3, .day = 15, .key = "gf"};
    EXPECT_EQ(event_uid(keyed, 2033), "lunar-anniversary-key-gf-2033@korean-lunisolar.invalid");
    Anniversary edited = keyed;
    edited.title = "Grandfather's jesa";
    edited.day = 16;
    edited.customs = keep_leap_next;
    edited.eve = true;
    EXPECT_EQ(event_uid(edited, 2033), event_uid(keyed, 2033));
    EXPECT_NE(event_uid(keyed, 2034), event_uid(keyed, 2033));
    Anniversary other = keyed;
    other.key = "gf2";
    EXPECT_NE(event_uid(other, 2033), event_uid(keyed, 2033));

    Anniversary plain{.title = "할머니 생신", .month = 3, .day = 15};
    EXPECT_EQ(event_uid(plain, 2027),
              "lunar-anniversary-2027-7b11e41ddb816cb4@korean-lunisolar.invalid")
        << "a line without a key keeps its UID";
    plain.eve = true;
    EXPECT_NE(event_uid(plain, 2027),
              "lunar-anniversary-2027-7b11e41ddb816cb4@korean-lunisolar.invalid");
}

// On every asked date of the table, in every year, under the four customs: kept on the eve is
// the solar day before the day that the customs give, and its lunar date is that day's.
TEST(AnniversaryEve, IsTheDayBeforeOnEveryDate) {
    const sys_days first = days_of(lunisolar::first_solar_day);
    long long checked = 0;
    for (const bool keep_leap : {false, true}) {
        for (const ShortMonth short_month : {ShortMonth::last, ShortMonth::next}) {
            const Customs customs{.keep_leap = keep_leap, .short_month = short_month};
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= 30; ++day) {
                    for (const bool leap : {false, true}) {
                        Anniversary asked{.title = "x",
                                          .month = month,
                                          .day = day,
                                          .leap = leap,
                                          .customs = customs};
                        const Years years{.from = lunisolar::first_lunar_year};
                        const Schedule plain = schedule(asked, years, first);
                        asked.eve = true;
                        const Schedule eve = schedule(asked, years, first);
                        const std::size_t skipped = eve.left_out_before > 0 ? 1 : 0;
                        // A day past the table's end whose eve is its last day.
                        const auto brought_back =
                            static_cast<std::size_t>(plain.left_out - eve.left_out);
                        ASSERT_EQ(brought_back,
                                  month == 12 && day == 30 && short_month == ShortMonth::next &&
                                          lunisolar::lunar_month_days(lunisolar::last_lunar_year,
                                                                      12, false) == 29
                                      ? 1U
                                      : 0U);
                        ASSERT_EQ(eve.occurrences.size() + skipped,
                                  plain.occurrences.size() + brought_back);
                        if (brought_back > 0) {
                            ASSERT_EQ(eve.occurrences.back().solar, lunisolar::last_solar_day);
                            ASSERT_TRUE(eve.occurrences.back().eve);
                        }
                        for (std::size_t i = 0; i + brought_back < eve.occurrences.size(); ++i) {
                            const Occurrence& o = eve.occurrences[i];
                            const Occurrence& p = plain.occurrences[i + skipped];
                            ASSERT_EQ(days_of(o.solar), days_of(p.solar) - days{1});
                            ASSERT_EQ(o.kept, *lunisolar::to_lunar(days_of(o.solar)));
                            ASSERT_EQ(o.lunar_year, p.lunar_year);
                            ASSERT_EQ(o.leap_move, p.leap_move);
                            ASSERT_EQ(o.day_move, p.day_move);
                            ASSERT_TRUE(o.eve && o.moved());
                            ++checked;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 4 * 720 * 160);
}

TEST(AnniversaryEve, ShowsTheEvesLunarDateAndSaysSo) {
    const Outcome o = run_with({"--eve", "--count", "2", "1", "1"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out,
              "2027-02-06\tSAT\t2026-12-30\tlunar 1-1\tkept on the eve\n"
              "2028-01-26\tWED\t2027-12-30\tlunar 1-1\tkept on the eve\n");
    const Outcome listed = run_with({"--file", "-", "--from", "2033", "--to", "2033"},
                                    "Father\t11\t30\tleap eve\nMother\t11\t30\tleap\n");
    EXPECT_EQ(listed.out,
              "2033-12-20\tTUE\t2033-11-29\tFather\tleap month kept in the regular month; "
              "kept on the eve\n"
              "2033-12-21\tWED\t2033-11-30\tMother\tleap month kept in the regular month\n");
    const Outcome first = run_with({"--eve", "--from", "1881", "--to", "1882", "1", "1"});
    EXPECT_TRUE(first.out.starts_with("1882-02-17\tFRI\t1881-12-29\tlunar 1-1\tkept on the eve\n"))
        << first.out;
    EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 1);
    EXPECT_EQ(first.err, "lunar-anniversary: 1 date kept on the eve before the table's start (" +
                             solar_date_text(lunisolar::first_solar_day) + ") left out\n");
}

// At both ends of the table, every date a list can ask for under every custom: each day written
// is the day its customs give (the 29th and the day after it for a day 30 of 29 days, the day
// before on the eve), reckoned here by the days, and every such day that lies in the table is
// written, the others counted on standard error. The eve of a day past the end may lie in it.
TEST(AnniversaryEve, EveryDayInTheTableIsWrittenAtBothEnds) {
    std::string list;
    struct Line {
        int month;
        int day;
        bool leap, keep_leap, next, eve;
    };
    std::vector<Line> lines;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 30; ++day) {
            for (int words = 0; words < 16; ++words) {
                const Line l{
                    month,           day, (words & 1) != 0, (words & 2) != 0, (words & 4) != 0,
                    (words & 8) != 0};
                list += std::to_string(lines.size()) + '\t' + std::to_string(month) + '\t' +
                        std::to_string(day) + '\t' + (l.leap ? "leap " : "") +
                        (l.keep_leap ? "keep-leap " : "") + (l.next ? "short-month=next " : "") +
                        (l.eve ? "eve" : "") + '\n';
                lines.push_back(l);
            }
        }
    }
    const sys_days first = days_of(lunisolar::first_solar_day);
    const sys_days last = days_of(lunisolar::last_solar_day);
    for (const int year : {lunisolar::first_lunar_year, lunisolar::last_lunar_year}) {
        std::string expected;
        long long past_end = 0;
        long long before_start = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            const bool in_leap = l.leap && l.keep_leap && lunisolar::leap_month(year) == l.month;
            const int length = lunisolar::lunar_month_days(year, l.month, in_leap);
            sys_days kept =
                days_of(*lunisolar::to_solar({year, l.month, std::min(l.day, length), in_leap}));
            if (l.day > length && l.next) kept += days{1};
            if (l.eve) kept -= days{1};
            if (kept < first) {
                ++before_start;
            } else if (kept > last) {
                ++past_end;
            } else {
                expected += solar_date_text(lunisolar::solar_date(kept)) + ' ' +
                            lunar_date_text(*lunisolar::to_lunar(kept)) + ' ' + std::to_string(i) +
                            '\n';
            }
        }
        const std::string y = std::to_string(year);
        const Outcome o = run_with({"--file", "-", "--from", y, "--to", y}, list);
        ASSERT_EQ(o.status, 0) << o.err;
        // The solar date, the lunar date and the title of each line, in the order written.
        std::string written;
        std::istringstream out(o.out);
        const std::string computed_line =
            "# The lunar years from 2051 on are computed: KASI has published its calendar to "
            "2050.";
        for (std::string line; std::getline(out, line);) {
            // The computed years' line, before the dates of 2100.
            if (year == lunisolar::last_lunar_year && line == computed_line) continue;
            const std::size_t weekday = line.find('\t');
            const std::size_t lunar = line.find('\t', weekday + 1);
            const std::size_t title = line.find('\t', lunar + 1);
            written += line.substr(0, weekday) + ' ' + line.substr(lunar + 1, title - lunar - 1) +
                       ' ' + line.substr(title + 1, line.find('\t', title + 1) - title - 1) + '\n';
        }
        std::vector<std::string> sorted_expected;
        std::vector<std::string> sorted_written;
        for (auto [text, sorted] :
             {std::pair{&expected, &sorted_expected}, std::pair{&written, &sorted_written}}) {
            std::istringstream in(*text);
            for (std::string line; std::getline(in, line);) sorted->push_back(line);
            std::sort(sorted->begin(), sorted->end());
        }
        EXPECT_EQ(sorted_written, sorted_expected) << "lunar " << year;
        EXPECT_GT(sorted_expected.size(), lines.size() * 9 / 10);
        std::string left_out;
        if (past_end > 0) {
            left_out = std::to_string(past_end) + " dates past the table's end (lunar " +
                       std::to_string(lunisolar::last_lunar_year) + ", solar " +
                       solar_date_text(lunisolar::last_solar_day) + ")";
        }
        if (before_start > 0) {
            if (!left_out.empty()) left_out += " and ";
            left_out += std::to_string(before_start) +
                        " dates kept on the eve before the table's start (" +
                        solar_date_text(lunisolar::first_solar_day) + ")";
        }
        EXPECT_GT(past_end + before_start, 0);
        EXPECT_EQ(o.err, "lunar-anniversary: " + left_out + " left out\n") << "lunar " << year;
    }
}

TEST(AnniversaryEve, IsAnAllDayEventOfTheEve) {
    const Outcome o = run_with({"--ics", "--eve", "--count", "1", "1", "1"});
    EXPECT_NE(o.out.find("DTSTART;VALUE=DATE:20270206\r\nDTEND;VALUE=DATE:20270207\r\n"),
              std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("DESCRIPTION:lunar 2026-12-30\\nkept on the eve\r\n"), std::string::npos);
}

// Every date a list can ask for, every other one kept on the eve: written as they are made,
// they come in the order of all of them sorted, those of one day in the list's order.
TEST(AnniversaryEve, StreamsInDateOrder) {
    std::string list;
    for (int day = 1; day <= 30; ++day) {
        for (int month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                list += std::to_string(month) + (leap ? "L-" : "-") + std::to_string(day) + '\t' +
                        std::to_string(month) + '\t' + std::to_string(day) + '\t' +
                        (leap ? "leap" : "") + ((month + day) % 2 == 0 ? " eve" : "") + '\n';
            }
        }
    }
    const std::vector<Anniversary> anniversaries = read_list(list, "all.tsv", keep_leap_next);
    const Years years{.from = 2020, .to = 2030};
    std::vector<Event> events;
    for (const Anniversary& a : anniversaries) {
        for (const Occurrence& o : schedule(a, years, {}).occurrences) {
            events.push_back({&a, o});
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return days_of(a.occurrence.solar) < days_of(b.occurrence.solar);
    });
    for (const bool ics : {false, true}) {
        std::vector<std::string> arguments = {
            "--file", "-", "--from", "2020", "--to", "2030", "--keep-leap", "--short-month=next"};
        if (ics) arguments.emplace_back("--ics");
        const Outcome o = run_with(arguments, list);
        ASSERT_EQ(o.status, 0) << o.err;
        const std::string held =
            ics ? calendar_file(events, {.name = "Lunar anniversaries"},
                                std::chrono::sys_seconds{std::chrono::seconds{1798761600}})
                : text_lines(events);
        EXPECT_TRUE(o.out == held) << "--ics: " << ics;
    }
}

// No date: one line on standard error, nothing on standard output, and done. No list: bad input.
TEST(AnniversaryProgram, SaysSoWhenThereIsNoDate) {
    // 2026-12-31: lunar 2026's 1-1 lies behind.
    for (const bool ics : {false, true}) {
        std::vector<std::string> arguments = {"--to", "2026", "1", "1"};
        if (ics) arguments.insert(arguments.begin(), "--ics");
        const Outcome o = run_with(arguments, {}, "1798675200");
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err,
                  "lunar-anniversary: no dates to give in the years asked; nothing written\n");
    }
    const std::string end =
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                           (days_of(lunisolar::last_solar_day) + days{1}).time_since_epoch())
                           .count());
    const Outcome past = run_with({"--ics", "3", "15"}, {}, end.c_str());
    EXPECT_EQ(past.status, 0);
    EXPECT_EQ(past.out, "");
    EXPECT_TRUE(
        past.err.starts_with("lunar-anniversary: no dates to give: 10 dates past the "
                             "table's end"))
        << past.err;
    EXPECT_TRUE(past.err.ends_with(" left out; nothing written\n"));
    EXPECT_EQ(std::count(past.err.begin(), past.err.end(), '\n'), 1);
}

TEST(AnniversaryProgram, RefusesAListOfNoAnniversary) {
    for (const char* list : {"", "# none yet\n\n", "\xEF\xBB\xBF"}) {
        const Outcome o = run_with({"--ics", "--file", "-"}, list);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err,
                  "lunar-anniversary: the list holds no anniversary, only blank lines and "
                  "comments\n");
    }
}

// A list of comments alone still warns of those that would be anniversaries, before the fault.
TEST(AnniversaryProgram, WarnsOfTheCommentsOfAListOfNoAnniversary) {
    const Outcome o = run_with({"--file", "-"}, "# Mother\t3\t15\n# to do\n#Father 11 30 eve\n");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err,
              "lunar-anniversary: standard input:1: a comment, skipped, though without its # it "
              "is an anniversary\n"
              "lunar-anniversary: standard input:3: a comment, skipped, though without its # it "
              "is an anniversary\n"
              "lunar-anniversary: the list holds no anniversary, only blank lines and comments\n");
}

TEST(AnniversaryProgram, TakesAKeyForOneAnniversary) {
    const Outcome o = run_with({"--ics", "--key", "gm", "--count", "1", "3", "15"});
    EXPECT_NE(o.out.find("UID:lunar-anniversary-key-gm-2027@korean-lunisolar.invalid\r\n"),
              std::string::npos)
        << o.out;
}

}  // namespace
}  // namespace lunar_anniversary
