// lunar-anniversary in-process: the customs, the years, the text lines, the list reader, the
// titles, the command line and the calendar as libical's own parser reads it back.
#include "anniversary.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calendar_events.h"
#include "list_file.h"
#include "occurrences.h"
#include "options.h"
#include "output.h"
#include "program.h"
#include "support/dates.h"
#include "support/schedule.h"
#include "titles.h"

namespace lunar_anniversary {
namespace {

using lunisolar::LunarDate;
using lunisolar::SolarDate;
using std::chrono::sys_days;

constexpr Customs common{};
constexpr Customs keep_leap{.keep_leap = true};
constexpr Customs next_day{.short_month = ShortMonth::next};
constexpr Customs keep_leap_next_day{.keep_leap = true, .short_month = ShortMonth::next};

sys_days day(int y, unsigned m, unsigned d) {
    return sys_days{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
}

Anniversary asked(int month, int d, bool leap = false) {
    return {.title = default_title(month, d, leap), .month = month, .day = d, .leap = leap};
}

// `anniversary` kept by `customs`.
Anniversary kept_by(Anniversary anniversary, const Customs& customs) {
    anniversary.customs = customs;
    return anniversary;
}

struct CustomCase {
    const char* name;
    Anniversary anniversary;
    Customs customs;
    int year;
    SolarDate solar;
    LunarDate kept;
    const char* custom;  // the fifth field of the text line
};

void PrintTo(const CustomCase& c, std::ostream* os) { *os << c.name; }

class AnniversaryCustoms : public ::testing::TestWithParam<CustomCase> {};

TEST_P(AnniversaryCustoms, KeepTheDateOnTheDayTheCustomSays) {
    const CustomCase& c = GetParam();
    const auto found = occurrence_in(kept_by(c.anniversary, c.customs), c.year);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->lunar_year, c.year);
    EXPECT_EQ(found->solar, c.solar);
    EXPECT_EQ(found->kept, c.kept);
    EXPECT_EQ(custom_text(c.anniversary, *found), c.custom);
    EXPECT_EQ(found->moved(), !std::string_view(c.custom).empty());
    // The kept day is that lunar date.
    EXPECT_EQ(lunisolar::to_solar(found->kept), found->solar);
}

// 2033 repeats month 11 (29 days; the regular month 11 has 30); month 1 of 2027 has 29 days;
// month 12 of 2030 has 29 days; 2036 repeats month 6, the regular month of 29 days, the leap
// month of 30. No year of the table repeats month 12.
INSTANTIATE_TEST_SUITE_P(
    Table, AnniversaryCustoms,
    ::testing::Values(
        CustomCase{
            "AnOrdinaryDate", asked(3, 15), common, 2027, {2027, 4, 21}, {2027, 3, 15, false}, ""},
        CustomCase{"LeapDateInTheRegularMonthByTheCommonCustom",
                   asked(11, 1, true),
                   common,
                   2033,
                   {2033, 11, 22},
                   {2033, 11, 1, false},
                   "leap month kept in the regular month"},
        CustomCase{"LeapDateInTheLeapMonthWithKeepLeap",
                   asked(11, 1, true),
                   keep_leap,
                   2033,
                   {2033, 12, 22},
                   {2033, 11, 1, true},
                   ""},
        CustomCase{"KeepLeapInAYearThatDoesNotRepeatTheMonth",
                   asked(11, 1, true),
                   keep_leap,
                   2034,
                   {2034, 12, 11},
                   {2034, 11, 1, false},
                   "no leap month 11 this year: kept in the regular month"},
        CustomCase{"KeepLeapForAMonthNoYearRepeats",
                   asked(12, 1, true),
                   keep_leap,
                   2030,
                   {2030, 12, 25},
                   {2030, 12, 1, false},
                   "no leap month 12 this year: kept in the regular month"},
        CustomCase{"RegularDateInALeapYearStaysInTheRegularMonth",
                   asked(11, 1),
                   keep_leap,
                   2033,
                   {2033, 11, 22},
                   {2033, 11, 1, false},
                   ""},
        CustomCase{"Day30OfA29DayMonthOnThe29th",
                   asked(1, 30),
                   common,
                   2027,
                   {2027, 3, 7},
                   {2027, 1, 29, false},
                   "month 1 has 29 days this year: kept on the 29th"},
        CustomCase{"Day30OfA29DayMonthOnTheNextDay",
                   asked(1, 30),
                   next_day,
                   2027,
                   {2027, 3, 8},
                   {2027, 2, 1, false},
                   "month 1 has 29 days this year: kept on the next day"},
        CustomCase{"Day30OfA30DayMonthUnmoved",
                   asked(2, 30),
                   next_day,
                   2027,
                   {2027, 4, 6},
                   {2027, 2, 30, false},
                   ""},
        CustomCase{"Day30OfTheLastMonthOnTheNextDayIsNewYearsDay",
                   asked(12, 30),
                   next_day,
                   2030,
                   {2031, 1, 23},
                   {2031, 1, 1, false},
                   "month 12 has 29 days this year: kept on the next day"},
        CustomCase{"Day30OfA29DayLeapMonthOnThe29th",
                   asked(11, 30, true),
                   keep_leap,
                   2033,
                   {2034, 1, 19},
                   {2033, 11, 29, true},
                   "leap month 11 has 29 days this year: kept on the 29th"},
        CustomCase{"Day30OfA29DayLeapMonthOnTheNextDay",
                   asked(11, 30, true),
                   keep_leap_next_day,
                   2033,
                   {2034, 1, 20},
                   {2033, 12, 1, false},
                   "leap month 11 has 29 days this year: kept on the next day"},
        CustomCase{"LeapDay30InTheRegularMonthOf30Days",
                   asked(11, 30, true),
                   common,
                   2033,
                   {2033, 12, 21},
                   {2033, 11, 30, false},
                   "leap month kept in the regular month"},
        CustomCase{"LeapDay30InTheLeapMonthOf30Days",
                   asked(6, 30, true),
                   keep_leap,
                   2036,
                   {2036, 8, 21},
                   {2036, 6, 30, true},
                   ""},
        CustomCase{"LeapDay30InTheRegularMonthOf29DaysTwoCustoms",
                   asked(6, 30, true),
                   common,
                   2036,
                   {2036, 7, 22},
                   {2036, 6, 29, false},
                   "leap month kept in the regular month; month 6 has 29 days this year: kept "
                   "on the 29th"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AnniversaryOccurrence, Day30OfTheTablesLastMonthOnTheNextDayLiesPastTheEnd) {
    const bool short_last_month =
        lunisolar::lunar_month_days(lunisolar::last_lunar_year, 12, false) == 29;
    EXPECT_EQ(
        occurrence_in(kept_by(asked(12, 30), next_day), lunisolar::last_lunar_year).has_value(),
        !short_last_month);
    EXPECT_TRUE(occurrence_in(asked(12, 30), lunisolar::last_lunar_year).has_value());
}

std::vector<SolarDate> days_of_schedule(const Schedule& s) {
    std::vector<SolarDate> days;
    for (const Occurrence& o : s.occurrences) days.push_back(o.solar);
    return days;
}

// The occurrences that the program's walk gives for a list of `a` alone, held to the schedule
// walked on its own.
Schedule occurrences_of(const Anniversary& a, const Years& years, sys_days today) {
    const std::vector<Anniversary> list = {a};
    OccurrenceWalk walk(list, year_span(years, today), today);
    Schedule walked;
    while (walk.next_year()) {
        for (const Listed& l : walk.ready()) walked.occurrences.push_back(l.occurrence);
    }
    for (const Listed& l : walk.held()) walked.occurrences.push_back(l.occurrence);
    walked.left_out = walk.left_out();
    walked.left_out_before = walk.left_out_before();
    const Schedule alone = schedule(a, years, today);
    EXPECT_EQ(days_of_schedule(walked), days_of_schedule(alone));
    EXPECT_EQ(walked.left_out, alone.left_out);
    EXPECT_EQ(walked.left_out_before, alone.left_out_before);
    return walked;
}

TEST(AnniversarySchedule, TenFromTodayOnWithTodayIncluded) {
    // Lunar 2027-03-15 is 2027-04-21.
    const Schedule on_the_day = occurrences_of(asked(3, 15), {}, day(2027, 4, 21));
    ASSERT_EQ(on_the_day.occurrences.size(), 10u);
    EXPECT_EQ(on_the_day.occurrences.front().solar, (SolarDate{2027, 4, 21}));
    EXPECT_EQ(on_the_day.occurrences.back().lunar_year, 2036);
    EXPECT_EQ(on_the_day.left_out, 0);
    const Schedule day_after = occurrences_of(asked(3, 15), {}, day(2027, 4, 22));
    EXPECT_EQ(day_after.occurrences.front().lunar_year, 2028);
    const Schedule three = occurrences_of(asked(3, 15), {.count = 3}, day(2027, 1, 1));
    EXPECT_EQ(days_of_schedule(three),
              (std::vector<SolarDate>{{2027, 4, 21}, {2028, 4, 9}, {2029, 4, 28}}));
}

TEST(AnniversarySchedule, TodaysOccurrenceMayBeThatOfTheYearBefore) {
    // Lunar 2030-12-30 does not exist; on the next day it is 2031-01-01, solar 2031-01-23.
    const Schedule s =
        occurrences_of(kept_by(asked(12, 30), next_day), {.count = 2}, day(2031, 1, 23));
    ASSERT_EQ(s.occurrences.size(), 2u);
    EXPECT_EQ(s.occurrences[0].lunar_year, 2030);
    EXPECT_EQ(s.occurrences[0].solar, (SolarDate{2031, 1, 23}));
    EXPECT_EQ(s.occurrences[1].lunar_year, 2031);
}

TEST(AnniversarySchedule, FromAloneRunsToTheTablesEnd) {
    const Schedule s = occurrences_of(asked(3, 15), {.from = 2040}, day(2027, 1, 1));
    EXPECT_EQ(s.occurrences.size(),
              static_cast<std::size_t>(lunisolar::last_lunar_year - 2040 + 1));
    EXPECT_EQ(s.occurrences.front().lunar_year, 2040);
    EXPECT_EQ(s.occurrences.back().lunar_year, lunisolar::last_lunar_year);
    EXPECT_EQ(s.left_out, 0);
}

TEST(AnniversarySchedule, ARangeIgnoresToday) {
    const Schedule s = occurrences_of(asked(3, 15), {.from = 1990, .to = 1992}, day(2027, 6, 1));
    EXPECT_EQ(s.occurrences.size(), 3u);
    EXPECT_EQ(s.occurrences.front().lunar_year, 1990);
}

TEST(AnniversarySchedule, ToAloneStartsAtTodaysOccurrence) {
    const Schedule s = occurrences_of(asked(3, 15), {.to = 2030}, day(2027, 4, 22));
    EXPECT_EQ(days_of_schedule(s),
              (std::vector<SolarDate>{{2028, 4, 9}, {2029, 4, 28}, {2030, 4, 17}}));
}

TEST(AnniversarySchedule, ACountPastTheTablesEndLeavesTheRestOut) {
    const sys_days last = days_of(lunisolar::last_solar_day);
    const Schedule at_end = occurrences_of(asked(1, 1), {.count = 3}, last);
    EXPECT_TRUE(at_end.occurrences.empty());
    EXPECT_EQ(at_end.left_out, 3);
    const Schedule after = occurrences_of(asked(1, 1), {}, last + std::chrono::days{400});
    EXPECT_TRUE(after.occurrences.empty());
    EXPECT_EQ(after.left_out, default_count);
    const int year = lunisolar::last_lunar_year - 1;
    const Schedule two_left = occurrences_of(asked(1, 1), {.count = 4},
                                             days_of(*lunisolar::to_solar({year, 1, 1, false})));
    EXPECT_EQ(two_left.occurrences.size(), 2u);
    EXPECT_EQ(two_left.left_out, 2);
}

TEST(AnniversarySchedule, YearsThatMakeNoRangeAreBadInput) {
    const sys_days today = day(2027, 6, 1);
    EXPECT_THROW(check_years({.from = 2031, .to = 2030}, today), BadInput);
    EXPECT_THROW(check_years({.to = 2026}, today), BadInput);
    EXPECT_NO_THROW(check_years({.to = 2027}, today));
    EXPECT_NO_THROW(check_years({.from = 2030, .to = 2030}, today));
    EXPECT_NO_THROW(check_years({.from = 1990, .to = 2000}, today));
}

TEST(AnniversaryTextLines, OneLineAnOccurrenceWithTheCustomWhenOneMovedIt) {
    const Anniversary birthday{.title = "Grandmother's birthday", .month = 3, .day = 15};
    const Anniversary rite = asked(11, 30, true);
    const Anniversary rite_kept = kept_by(rite, keep_leap);
    const std::vector<Event> events = {
        {&birthday, *occurrence_in(birthday, 2027)},
        {&rite_kept, *occurrence_in(rite_kept, 2033)},
        {&rite, *occurrence_in(rite, 2034)},
    };
    EXPECT_EQ(text_lines(events),
              "2027-04-21\tWED\t2027-03-15\tGrandmother's birthday\n"
              "2034-01-19\tTHU\t2033-11L-29\tlunar leap 11-30\tleap month 11 has 29 days this "
              "year: kept on the 29th\n"
              "2035-01-09\tTUE\t2034-11-30\tlunar leap 11-30\tleap month kept in the regular "
              "month\n");
}

TEST(AnniversaryTextLines, ATitleStaysOnItsLine) {
    const Anniversary a{.title = "a\tb\nc\\d 제사", .month = 3, .day = 15};
    const std::vector<Event> events = {{&a, *occurrence_in(a, 2027)}};
    EXPECT_EQ(text_lines(events), "2027-04-21\tWED\t2027-03-15\ta\\tb\\nc\\\\d 제사\n");
}

TEST(AnniversaryDefaultTitle, NamesTheDate) {
    EXPECT_EQ(default_title(3, 15, false), "lunar 3-15");
    EXPECT_EQ(default_title(4, 2, true), "lunar leap 4-2");
}

struct ListCase {
    const char* name;
    std::string text;
    std::vector<Anniversary> expected;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class AnniversaryList : public ::testing::TestWithParam<ListCase> {};

TEST_P(AnniversaryList, ReadsTheAnniversaries) {
    EXPECT_EQ(read_list(GetParam().text, "family.tsv"), GetParam().expected);
}

const Anniversary father{.title = "아버지 제사", .month = 11, .day = 30, .leap = true};
const Anniversary mother{.title = "Mother, 70", .month = 2, .day = 3};

INSTANTIATE_TEST_SUITE_P(
    Lists, AnniversaryList,
    ::testing::Values(
        ListCase{"Plain", "아버지 제사\t11\t30\tleap\nMother, 70\t2\t3\n", {father, mother}},
        ListCase{
            "CommentsAndBlankLines",
            "# family\n\n   \n\t\n아버지 제사\t11\t30\tleap\n#Mother\t1\t1\nMother, 70\t02\t03",
            {father, mother}},
        ListCase{
            "CrlfLineEnds", "아버지 제사\t11\t30\tleap\r\nMother, 70\t2\t3\r\n", {father, mother}},
        ListCase{"ByteOrderMark", "\xEF\xBB\xBF아버지 제사\t11\t30\tleap\n", {father}},
        ListCase{
            "DuplicatesAreOne",
            "Mother, 70\t2\t3\n아버지 제사\t11\t30\tleap\nMother, 70\t2\t3\r\nMother, 70\t02\t3\n",
            {mother, father}},
        ListCase{"SameTitleOtherDateIsAnother",
                 "Mother, 70\t2\t3\nMother, 70\t2\t3\tleap\n",
                 {mother, {.title = "Mother, 70", .month = 2, .day = 3, .leap = true}}},
        ListCase{"Empty", "", {}}, ListCase{"OnlyComments", "# none yet\n", {}}),
    [](const auto& test) { return std::string(test.param.name); });

struct ListFault {
    const char* name;
    std::string text;
    const char* message;
};

void PrintTo(const ListFault& c, std::ostream* os) { *os << c.name; }

class AnniversaryListFault : public ::testing::TestWithParam<ListFault> {};

TEST_P(AnniversaryListFault, NamesTheLine) {
    try {
        read_list(GetParam().text, "family.tsv");
        FAIL() << "no fault found";
    } catch (const BadInput& fault) {
        EXPECT_STREQ(fault.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AnniversaryListFault,
    ::testing::Values(
        ListFault{"TooFewFields", "# list\nMother\t2\n",
                  "family.tsv:2: expected TITLE<TAB>MONTH<TAB>DAY, and leap in a fourth field "
                  "for a leap month; found 2 fields"},
        ListFault{"TooManyFields", "a\t1\t1\tleap\tx\n",
                  "family.tsv:1: expected TITLE<TAB>MONTH<TAB>DAY, and leap in a fourth field "
                  "for a leap month; found 5 fields"},
        ListFault{"NoTabsAndNoDate", "\nMother 2\n",
                  "family.tsv:2: expected TITLE<TAB>MONTH<TAB>DAY, and leap in a fourth field "
                  "for a leap month; found no tab, and no TITLE MONTH DAY separated by spaces"},
        ListFault{"MonthOutOfRange", "a\t1\t1\r\nb\t13\t1\r\n",
                  "family.tsv:2: MONTH 13 is outside 1-12"},
        ListFault{"DayOutOfRange", "a\t1\t31\n", "family.tsv:1: DAY 31 is outside 1-30"},
        ListFault{"DayZero", "a\t1\t0\n", "family.tsv:1: DAY 0 is outside 1-30"},
        ListFault{"MonthNotANumber", "a\tthree\t1\n",
                  "family.tsv:1: MONTH \"three\" is not a number"},
        ListFault{"TwoSigns", "a\t1\t+-1\n", "family.tsv:1: DAY \"+-1\" is not a number"},
        ListFault{"NotLeap", "a\t1\t1\tLEAP\n",
                  "family.tsv:1: the word \"LEAP\" is none of leap, keep-leap, "
                  "short-month=last, short-month=next, eve, key=WORD"},
        ListFault{"EmptyTitle", "\t1\t1\n", "family.tsv:1: the title is empty"},
        ListFault{"CarriageReturnInTitle", "a\rb\t1\t1\n",
                  "family.tsv:1: the title holds the control character U+000D at byte 2"},
        ListFault{"NotUtf8", "ok\t1\t1\n\xC0\xAF\t1\t1\n",
                  "family.tsv:2: the title is not valid UTF-8 at byte 1"}),
    [](const auto& test) { return std::string(test.param.name); });

struct TitleCase {
    const char* name;
    std::string title;
    const char* fault;  // "" for a title
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class AnniversaryTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(AnniversaryTitles, AreUtf8WithoutControlCharacters) {
    EXPECT_EQ(title_fault(GetParam().title), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnniversaryTitles,
    ::testing::Values(
        TitleCase{"Hangul", "할머니 생신", ""}, TitleCase{"NewlineAndTab", "a\nb\tc", ""},
        TitleCase{"FourByteCharacter", "\xF0\x9F\x8E\x82 \xF4\x8F\xBF\xBD", ""},
        TitleCase{"Empty", "", "the title is empty"},
        TitleCase{"CarriageReturn", "a\r\n",
                  "the title holds the control character U+000D at byte 2"},
        TitleCase{"Nul", std::string("a\0b", 3),
                  "the title holds the control character U+0000 at byte 2"},
        TitleCase{"Escape", "\x1b[31m", "the title holds the control character U+001B at byte 1"},
        TitleCase{"Delete", "a\x7F", "the title holds the control character U+007F at byte 2"},
        TitleCase{"C1Control", "a\xC2\x85",
                  "the title holds the control character U+0085 at byte 2"},
        TitleCase{"Overlong", "a\xC0\x80", "the title is not valid UTF-8 at byte 2"},
        TitleCase{"OverlongThreeBytes", "\xE0\x80\xAF", "the title is not valid UTF-8 at byte 1"},
        TitleCase{"Surrogate", "\xED\xA0\x80", "the title is not valid UTF-8 at byte 1"},
        TitleCase{"AboveUnicode", "\xF4\x90\x80\x80", "the title is not valid UTF-8 at byte 1"},
        TitleCase{"Truncated", "할\xEB\xA8", "the title is not valid UTF-8 at byte 4"},
        TitleCase{"LoneContinuation", "ab\x80", "the title is not valid UTF-8 at byte 3"},
        TitleCase{"Latin1", "caf\xE9", "the title is not valid UTF-8 at byte 4"}),
    [](const auto& test) { return std::string(test.param.name); });

// A UID names one anniversary in one year under the customs that can move it, and is the same
// in every version of the program: a calendar imported again updates its events.
TEST(AnniversaryUid, IsStableAndTellsTheAnniversariesApart) {
    const Anniversary a{.title = "할머니 생신", .month = 3, .day = 15};
    EXPECT_EQ(event_uid(a, 2027),
              "lunar-anniversary-2027-7b11e41ddb816cb4@korean-lunisolar.invalid");
    EXPECT_EQ(event_uid(a, 2027), event_uid(kept_by(a, keep_leap_next_day), 2027))
        << "customs that cannot move a regular date before day 30 do not count";
    const auto differs = [&](const Anniversary& b, int year) {
        return event_uid(b, year) != event_uid(a, 2027);
    };
    EXPECT_TRUE(differs(a, 2028));
    EXPECT_TRUE(differs({.title = "할머니 생신 ", .month = 3, .day = 15}, 2027));
    EXPECT_TRUE(differs({.title = a.title, .month = 3, .day = 16}, 2027));
    EXPECT_TRUE(differs({.title = a.title, .month = 4, .day = 15}, 2027));
    EXPECT_TRUE(differs({.title = a.title, .month = 3, .day = 15, .leap = true}, 2027));
    const Anniversary leap{.title = "x", .month = 3, .day = 15, .leap = true};
    EXPECT_NE(event_uid(leap, 2027), event_uid(kept_by(leap, keep_leap), 2027));
    const Anniversary day30{.title = "x", .month = 3, .day = 30};
    EXPECT_NE(event_uid(day30, 2027), event_uid(kept_by(day30, next_day), 2027));
    EXPECT_EQ(event_uid(day30, 2027), event_uid(kept_by(day30, keep_leap), 2027));
}

struct Refusal {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

const std::string table_years =
    "the table's lunar years 1881-" + std::to_string(lunisolar::last_lunar_year);

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class AnniversaryCommandLine : public ::testing::TestWithParam<Refusal> {};

TEST_P(AnniversaryCommandLine, RefusesWithOneMessage) {
    try {
        parse_options(GetParam().arguments);
        FAIL() << "accepted";
    } catch (const BadInput& fault) {
        EXPECT_EQ(fault.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnniversaryCommandLine,
    ::testing::Values(
        Refusal{"NoDate", {}, "missing MONTH and DAY (or --file FILE); see --help"},
        Refusal{"NoDay", {"3"}, "missing DAY after MONTH 3"},
        Refusal{"ExtraArgument", {"3", "15", "2027"}, "unexpected argument \"2027\" after DAY"},
        Refusal{"MonthZero", {"0", "1"}, "MONTH 0 is outside 1-12"},
        Refusal{"DayNotANumber", {"3", "1.5"}, "DAY \"1.5\" is not a number"},
        Refusal{"NegativeDay", {"3", "-1"}, "DAY -1 is outside 1-30"},
        Refusal{"UnknownLongOption", {"--lep", "3", "1"}, "unknown option \"--lep\""},
        Refusal{"UnknownShortOption", {"-x", "3", "1"}, "unknown option \"-x\""},
        Refusal{
            "Ambiguous", {"--s=x", "3", "1"}, "ambiguous option --s (--short-month, --summary)"},
        Refusal{"ValueForAFlag", {"--ics=yes", "3", "1"}, "option --ics takes no value"},
        Refusal{"MissingValue", {"3", "1", "--count"}, "option --count needs a value"},
        Refusal{"CountZero", {"--count=0", "3", "1"}, "--count 0 is below 1"},
        Refusal{"CountNegative", {"--count", "-2", "3", "1"}, "--count -2 is below 1"},
        Refusal{"CountTooLarge",
                {"--count", "99999999999", "3", "1"},
                "--count 99999999999 is too large"},
        Refusal{"CountWithRange",
                {"--count", "3", "--to", "2040", "3", "1"},
                "--count cannot be given with --from or --to"},
        Refusal{"YearBeforeTheTable",
                {"--from", "1880", "3", "1"},
                "--from 1880 is outside " + table_years},
        Refusal{"YearAfterTheTable",
                {"--to", "99999999999999999999999", "3", "1"},
                "--to 99999999999999999999999 is outside " + table_years},
        Refusal{
            "YearNotANumber", {"--from", "twenty", "3", "1"}, "--from \"twenty\" is not a year"},
        Refusal{"ShortMonthChoice",
                {"--short-month", "first", "3", "1"},
                "--short-month \"first\" is neither last nor next"},
        Refusal{"SummaryWithControl",
                {"--summary", "a\rb", "3", "1"},
                "--summary: the title holds the control character U+000D at byte 2"},
        Refusal{"SummaryWithFile",
                {"--file", "-", "--summary", "x"},
                "--summary cannot be given with --file"},
        Refusal{"LeapWithFile", {"--leap", "--file", "-"}, "--leap cannot be given with --file"},
        Refusal{"DateWithFile",
                {"--file", "-", "3", "1"},
                "MONTH DAY cannot be given with --file (found \"3\")"},
        Refusal{"LongTextCut",
                {std::string(50, 'x'), "1"},
                "MONTH \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is not a number"},
        Refusal{"ControlCharactersShown", {"1\n2", "1"}, "MONTH \"1\\x0A2\" is not a number"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AnniversaryCommandLine, TakesBothFormsOfValuesAndOptionsAfterTheDate) {
    const Options a = parse_options({"--leap", "4", "2", "--from=2030", "--to", "2040",
                                     "--short-month=next", "--keep-leap", "--ics"});
    EXPECT_TRUE(a.leap);
    EXPECT_EQ(a.month, 4);
    EXPECT_EQ(a.day, 2);
    EXPECT_EQ(a.years.from, 2030);
    EXPECT_EQ(a.years.to, 2040);
    EXPECT_EQ(a.customs, keep_leap_next_day);
    EXPECT_TRUE(a.ics);
    const Options b = parse_options({"--count", "3", "--summary", "--leap", "--", "3", "15"});
    EXPECT_EQ(b.summary, "--leap") << "a value is taken whole, even when it looks like an option";
    EXPECT_FALSE(b.leap);
    EXPECT_EQ(b.years.count, 3);
    EXPECT_EQ(parse_options({"--file", "-"}).files, std::vector<std::string>{"-"});
    EXPECT_EQ(parse_options({"--he"}).action, Options::Action::help);
    EXPECT_EQ(parse_options({"3", "--version", "--bogus"}).action, Options::Action::version);
}

// The program as a whole, in-process.
Environment fixed_environment() {
    return {.source_date_epoch = "1798761600",  // 2027-01-01T00:00:00Z
            .now = {},
            .local_today = std::chrono::year{2000} / 1 / 1};
}

Outcome run_with(const std::vector<std::string>& arguments, const std::string& input = {},
                 const Environment& environment = fixed_environment()) {
    std::istringstream in(input);
    return run(arguments, environment, in);
}

TEST(AnniversaryProgram, ListsTheNextTenFromSourceDateEpoch) {
    const Outcome o = run_with({"3", "15"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_TRUE(o.out.starts_with("2027-04-21\tWED\t2027-03-15\tlunar 3-15\n2028-04-09\tSUN\t"))
        << o.out;
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 10);
}

TEST(AnniversaryProgram, TodayIsTheLocalDateWithoutSourceDateEpoch) {
    Environment local = fixed_environment();
    local.source_date_epoch.reset();
    local.local_today = std::chrono::year{2027} / 4 / 22;
    const Outcome o = run_with({"--count=1", "3", "15"}, {}, local);
    EXPECT_EQ(o.out, "2028-04-09\tSUN\t2028-03-15\tlunar 3-15\n");
}

TEST(AnniversaryProgram, MergesAListInDateOrder) {
    const Outcome o = run_with({"--file", "-", "--from", "2027", "--to", "2028"},
                               "Mother\t3\t15\nFather\t1\t1\nAlso on the 15th\t3\t15\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out,
              "2027-02-07\tSUN\t2027-01-01\tFather\n"
              "2027-04-21\tWED\t2027-03-15\tMother\n"
              "2027-04-21\tWED\t2027-03-15\tAlso on the 15th\n"
              "2028-01-27\tTHU\t2028-01-01\tFather\n"
              "2028-04-09\tSUN\t2028-03-15\tMother\n"
              "2028-04-09\tSUN\t2028-03-15\tAlso on the 15th\n");
}

TEST(AnniversaryProgram, BadInputWritesNothingButOneLine) {
    const Outcome o = run_with({"--ics", "--file", "-"}, "ok\t1\t1\nbad\t1\t31\n");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "lunar-anniversary: standard input:2: DAY 31 is outside 1-30\n");
}

TEST(AnniversaryProgram, SaysWhatItLeftOutPastTheTablesEnd) {
    Environment late = fixed_environment();
    const int year = lunisolar::last_lunar_year - 1;
    const sys_days seollal = days_of(*lunisolar::to_solar({year, 1, 1, false}));
    late.source_date_epoch = std::to_string(
        std::chrono::duration_cast<std::chrono::seconds>(seollal.time_since_epoch()).count());
    const Outcome o = run_with({"--count", "5", "1", "1"}, {}, late);
    EXPECT_EQ(o.status, 0);
    // Two dates, after the line that says their years are computed.
    EXPECT_TRUE(o.out.starts_with("# The lunar years from 2051 on are computed")) << o.out;
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 3);
    EXPECT_EQ(o.err, "lunar-anniversary: 3 dates past the table's end (lunar " +
                         std::to_string(lunisolar::last_lunar_year) + ", solar " +
                         solar_date_text(lunisolar::last_solar_day) + ") left out\n");
}

// libical's own parser, the reference implementation, reads every title back as it was, also
// where a backslash stands before a character that has an escape of its own.
TEST(AnniversaryCalendar, LibicalReadsEveryTitleBack) {
    const std::vector<std::string> titles = {
        "할머니 생신, 제사; 큰집\\작은집\n둘째 줄\t끝\\",
        R"(\, \; \\ \n \N %2C %3A %3B %5C ::: "quoted" \)",
        std::string(200, ',') + std::string(100, '\\') + "한" + std::string(99, ';'),
    };
    for (const std::string& title : titles) {
        const Outcome o = run_with({"--ics", "--summary", title, "--count", "2", "3", "15"});
        ASSERT_EQ(o.status, 0) << o.err;
        const std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(
            icalparser_parse_string(o.out.c_str()), icalcomponent_free);
        ASSERT_NE(calendar, nullptr);
        int events = 0;
        for (icalcomponent* e =
                 icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
             e != nullptr;
             e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
            ++events;
            EXPECT_EQ(std::string(icalcomponent_get_summary(e)), title);
        }
        EXPECT_EQ(events, 2);
    }
}

}  // namespace
}  // namespace lunar_anniversary
