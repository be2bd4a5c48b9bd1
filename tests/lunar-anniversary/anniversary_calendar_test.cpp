// lunar-anniversary's calendars, byte by byte: every line ends in CRLF and holds at most 75
// octets, no fold splits a UTF-8 character, no CR or LF stands anywhere else, and libical's own
// parser reads every title back as it was.
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ics_component.h"
#include "ics_text.h"
#include "output.h"
#include "program.h"
#include "support/calendar_rules.h"
#include "support/schedule.h"

namespace lunar_anniversary {
namespace {

using lunisolar::ical::append_folded;
using lunisolar::ical::component_text;
using lunisolar::testing::check_calendar_lines;
using lunisolar::testing::read_calendar;
using lunisolar::testing::ReadEvent;

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// Titles whose lines end on every octet of a line, of a fold and of a character: ASCII of every
// length from 1 to 300, with and without the spaces, semicolons and colons where a fold may
// fall; hangul after 0 to 2 ASCII bytes; backslashes, commas and semicolons, which escaping
// doubles, and newlines, which it writes as \n.
std::vector<std::string> hard_titles() {
    std::vector<std::string> titles;
    for (std::size_t length = 1; length <= 300; ++length) {
        titles.emplace_back(length, 'x');
        std::string spaced(length, 'a');
        // Not at the end: libical's parser drops a value's spaces at either end.
        for (std::size_t i = 2; i + 1 < length; i += 5) spaced[i] = " ;:"[i % 3];
        titles.push_back(spaced);
    }
    for (std::size_t n = 1; n <= 100; ++n) {
        titles.push_back(repeated("생", n) + "x");
        titles.push_back(std::string("x").append(repeated("생", n)));
        titles.push_back(std::string("xy").append(repeated("생", n)));
        titles.push_back(repeated("\\", n));
        titles.push_back(repeated("a\\", n));
        titles.push_back(repeated(",;", n) + "x");
        titles.push_back(repeated("\n", n) + "x");
        titles.push_back(repeated("é가😀", n));
    }
    return titles;
}

// The program's calendar of one occurrence for each title.
TEST(AnniversaryCalendarLines, EveryTitleAsSummaryKeepsTheLineRulesAndReadsBack) {
    for (const std::string& title : hard_titles()) {
        std::istringstream no_input;
        const Outcome o =
            run({"--ics", "--summary", title, "--count", "1", "11", "30", "--leap"},
                {.source_date_epoch = "1798761600", .now = {}, .local_today = {}}, no_input);
        ASSERT_EQ(o.status, 0) << o.err;
        ASSERT_EQ(check_calendar_lines(o.out), "") << ::testing::PrintToString(title);
        const auto reading = read_calendar(o.out);
        ASSERT_EQ(reading.fault, "") << ::testing::PrintToString(title);
        ASSERT_EQ(reading.events.size(), 1U);
        EXPECT_EQ(reading.events[0].summary, title);
    }
}

// The writer's folding, for any text in SUMMARY and DESCRIPTION alike.
TEST(AnniversaryCalendarLines, EveryTextAsSummaryAndDescriptionKeepsTheLineRulesAndReadsBack) {
    for (const std::string& title : hard_titles()) {
        const std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(
            icalcomponent_new(ICAL_VCALENDAR_COMPONENT), icalcomponent_free);
        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(event, icalproperty_new_summary(title.c_str()));
        icalcomponent_add_property(event, icalproperty_new_description(title.c_str()));
        icalcomponent_add_component(calendar.get(), event);
        const std::string text = component_text(calendar.get());
        ASSERT_EQ(check_calendar_lines(text), "") << ::testing::PrintToString(title);
        const auto reading = read_calendar(text);
        ASSERT_EQ(reading.fault, "") << ::testing::PrintToString(title);
        EXPECT_EQ(reading.events, (std::vector<ReadEvent>{{title, title}}));
    }
}

// The fold itself: at most 75 octets, between characters, a CRLF at the end.
TEST(AnniversaryCalendarLines, AFoldFallsBetweenCharactersAtMost75Octets) {
    std::string out;
    append_folded(out, std::string(75, 'a'));
    EXPECT_EQ(out, std::string(75, 'a') + "\r\n");
    out.clear();
    append_folded(out, std::string(76, 'a'));
    EXPECT_EQ(out, std::string(75, 'a') + "\r\n a\r\n");
    out.clear();
    append_folded(out, std::string(73, 'a') + "생" + std::string(74, 'b'));
    EXPECT_EQ(out, std::string(73, 'a') + "\r\n 생" + std::string(71, 'b') + "\r\n bbb\r\n");
}

// The checker finds what it is meant to find.
TEST(AnniversaryCalendarLines, TheCheckerFindsEachBrokenRule) {
    EXPECT_EQ(check_calendar_lines("A:b\r\n c\r\n"), "");
    EXPECT_NE(check_calendar_lines("A:" + std::string(74, 'b') + "\r\n"), "");
    EXPECT_NE(check_calendar_lines("A:b\r\r\n \nB:c\r\n"), "");
    EXPECT_NE(check_calendar_lines("A:b\nB:c\r\n"), "");
    EXPECT_NE(check_calendar_lines("A:b"), "");
    EXPECT_NE(check_calendar_lines("A:\xEC\x83\r\n \x9D\r\n"), "");
    EXPECT_NE(check_calendar_lines("A:\xC0\xAF\r\n"), "");
}

}  // namespace
}  // namespace lunar_anniversary

namespace lunar_anniversary {
namespace {

// The output as it was made when every event was held: each anniversary's schedule, then all of
// them in date order, those of the same day in the list's order.
std::string held_output(const std::vector<Anniversary>& list, const Customs& customs,
                        const Years& years, std::chrono::sys_days today, bool ics) {
    std::vector<Event> events;
    // Each kept by the command line's customs, as the list's lines that give none are.
    std::vector<Anniversary> kept;
    kept.reserve(list.size());
    for (Anniversary a : list) {
        a.customs = customs;
        kept.push_back(settled(std::move(a)));
    }
    for (const Anniversary& a : kept) {
        for (const Occurrence& o : schedule(a, years, today).occurrences) {
            events.push_back({&a, o});
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return days_of(a.occurrence.solar) < days_of(b.occurrence.solar);
    });
    return ics ? calendar_file(events, {.name = "Lunar anniversaries"},
                               std::chrono::sys_seconds{std::chrono::seconds{1798761600}})
               : text_lines(events);
}

// Every date a list can ask for, under every custom and for every kind of range: the events
// written as they are made come in the same order as when all were held and sorted.
TEST(AnniversaryStreamedOutput, IsInTheOrderOfAllEventsSorted) {
    std::string list;
    std::vector<Anniversary> anniversaries;
    // Month 1 before month 12: day 30 of month 12 kept on the day after shares its day with
    // month 1, day 1 of the next year, which comes first.
    for (int day = 1; day <= 30; ++day) {
        for (int month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                const std::string title =
                    std::to_string(month) + (leap ? "L-" : "-") + std::to_string(day);
                list += title + '\t' + std::to_string(month) + '\t' + std::to_string(day) +
                        (leap ? "\tleap\n" : "\n");
                anniversaries.push_back({.title = title, .month = month, .day = day, .leap = leap});
            }
        }
    }
    const std::chrono::sys_days today{std::chrono::year{2027} / 1 / 1};
    const std::string last = std::to_string(lunisolar::last_lunar_year);
    const std::vector<std::pair<std::vector<std::string>, Years>> ranges = {
        {{"--from", "1881"}, {.from = 1881}},
        {{"--count", "3"}, {.count = 3}},
        {{"--to", "2030"}, {.to = 2030}},
        {{"--from", "2040", "--to", last}, {.from = 2040, .to = lunisolar::last_lunar_year}},
    };
    for (const auto& [range, years] : ranges) {
        for (const bool keep_leap : {false, true}) {
            for (const bool next : {false, true}) {
                const Customs customs{.keep_leap = keep_leap,
                                      .short_month = next ? ShortMonth::next : ShortMonth::last};
                std::vector<std::string> arguments = {"--file", "-"};
                arguments.insert(arguments.end(), range.begin(), range.end());
                if (keep_leap) arguments.emplace_back("--keep-leap");
                if (next) arguments.emplace_back("--short-month=next");
                for (const bool ics : {false, true}) {
                    if (ics && range.front() == "--from" && range[1] == "1881") continue;  // slow
                    std::vector<std::string> with = arguments;
                    if (ics) with.emplace_back("--ics");
                    std::istringstream in(list);
                    const Outcome o =
                        run(with, {.source_date_epoch = "1798761600", .now = {}, .local_today = {}},
                            in);
                    ASSERT_EQ(o.status, 0) << o.err;
                    ASSERT_TRUE(o.out == held_output(anniversaries, customs, years, today, ics))
                        << ::testing::PrintToString(with);
                }
            }
        }
    }
}

}  // namespace
}  // namespace lunar_anniversary
