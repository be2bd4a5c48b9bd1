// lunar-cal in-process: the months it lays out, every day's lunar date in its place, the
// options it refuses, and when it colours.
#include <gtest/gtest.h>
#include <libintl.h>
#include <lunisolar/solar_terms.h>

#include <algorithm>
#include <clocale>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "holiday_calendar.h"
#include "month_grid.h"
#include "month_html.h"
#include "program.h"
#include "terminal.h"
#include "texts.h"
#include "translations.h"

namespace {

using lunar_cal::Environment;
using lunar_cal::Outcome;
namespace view = lunisolar::month_view;

Environment plain_environment() {
    Environment environment;
    environment.local_today = std::chrono::year{2027} / 2 / 7;
    return environment;
}

Outcome cal(const std::vector<std::string>& arguments,
            const Environment& environment = plain_environment()) {
    return lunar_cal::run(arguments, environment);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// A place of the grid as the terminal shows it, five columns: the solar day ending in its third
// (its fourth with the mark of a solar term after it), the lunar day in its fourth (`end`), with
// nothing else between the places.
std::string place(const std::string& line, int column, int end) {
    const auto start = std::size_t{5} * static_cast<std::size_t>(column);
    if (start >= line.size()) return {};
    std::string text = line.substr(start, 5);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    if (last + 1 != static_cast<std::size_t>(end)) return "misplaced: " + text;
    return text.substr(first, last + 1 - first);
}

// The lunar day as the terminal prints it, written here from the library's date alone: the day
// in parentheses, a month's first day as the month and ".1", a leap month's first day as "L"
// and the month.
std::string expected_lunar(const lunisolar::LunarDate& date) {
    if (date.day == 1)
        return date.leap ? "L" + std::to_string(date.month) : std::to_string(date.month) + ".1";
    return "(" + std::to_string(date.day) + ")";
}

// The days of the solar terms of the years, from the library's list of each year.
std::vector<lunisolar::SolarDate> term_days() {
    std::vector<lunisolar::SolarDate> days;
    for (int year = view::first_year; year <= view::last_year; ++year) {
        for (const lunisolar::SolarTermTime& term : lunisolar::solar_terms(year))
            days.push_back(term.date);
    }
    return days;
}

// Every day of every month of the table in its place: the solar day in its weekday's column,
// marked after it when it is a solar term's, its lunar day under it; nothing where a week has no
// day, and no lunar day outside the table.
TEST(LunarCal, EveryDayOfTheTableStandsInItsPlaceWithItsLunarDay) {
    const lunar_cal::Texts texts = lunar_cal::english_texts();
    const std::vector<lunisolar::SolarDate> terms = term_days();
    for (const bool monday : {false, true}) {
        const std::chrono::weekday first = monday ? std::chrono::Monday : std::chrono::Sunday;
        for (int index = 0; index < view::month_count; ++index) {
            const view::Month month = view::month(view::month_at(index), first);
            const std::vector<std::string> lines =
                lines_of(lunar_cal::terminal_months({&month, 1}, texts, {}));
            ASSERT_GE(lines.size(), 4U + 8U);
            const int length = static_cast<int>(month.days.size());
            const std::chrono::sys_days day1{
                std::chrono::year{month.of.year} /
                std::chrono::month{static_cast<unsigned>(month.of.month)} / 1};
            const int lead = static_cast<int>((std::chrono::weekday{day1} - first).count());
            const int weeks = (lead + length + 6) / 7;
            // Under the year's names, a note when a lunar date of the month is of a computed year.
            bool computed = false;
            for (int d = 1; d <= length; ++d) {
                const auto date =
                    lunisolar::to_lunar(std::chrono::sys_days{day1 + std::chrono::days{d - 1}});
                computed = computed || (date && lunisolar::is_computed(*date));
            }
            EXPECT_EQ(lines[2].find("computed lunar dates") != std::string::npos, computed)
                << month.of.year << "-" << month.of.month;
            const std::size_t header = computed ? 4 : 3;
            for (int week = 0; week < weeks; ++week) {
                const std::string& solar = lines[header + 2 * static_cast<std::size_t>(week)];
                const std::string& lunar = lines[header + 1 + 2 * static_cast<std::size_t>(week)];
                for (int column = 0; column < 7; ++column) {
                    const int d = week * 7 + column - lead + 1;
                    SCOPED_TRACE(std::to_string(month.of.year) + "-" +
                                 std::to_string(month.of.month) + " day " + std::to_string(d));
                    if (d < 1 || d > length) {
                        EXPECT_EQ(place(solar, column, 3), "");
                        EXPECT_EQ(place(lunar, column, 4), "");
                        continue;
                    }
                    const bool term =
                        std::ranges::find(terms, lunisolar::SolarDate{month.of.year, month.of.month,
                                                                      d}) != terms.end();
                    EXPECT_EQ(place(solar, column, term ? 4 : 3),
                              std::to_string(d) + (term ? "*" : ""));
                    const auto date =
                        lunisolar::to_lunar(std::chrono::sys_days{day1 + std::chrono::days{d - 1}});
                    EXPECT_EQ(place(lunar, column, 4), date ? expected_lunar(*date) : "");
                }
            }
            ASSERT_EQ(lines.size() > header + 2 * static_cast<std::size_t>(weeks)
                          ? lines[header + 2 * static_cast<std::size_t>(weeks)]
                          : std::string(),
                      "");
        }
    }
}

// The legend's lines of a month, those that a line wraps to joined to it again: the lines after
// the weeks, each without the indent of the lines it wraps to.
std::vector<std::string> legend_of(const std::vector<std::string>& lines, std::size_t header,
                                   int weeks) {
    std::vector<std::string> legend;
    for (std::size_t k = header + 2 * static_cast<std::size_t>(weeks); k < lines.size(); ++k) {
        if (lines[k].empty()) continue;
        if (lines[k].starts_with("    ") && !legend.empty()) {
            legend.back() += ' ' + lines[k].substr(4);
        } else {
            legend.push_back(lines[k]);
        }
    }
    return legend;
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

std::size_t count_of(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Every solar term of the library's years, in every month: on the terminal, its line in the
// legend once with its time, and its day marked, the month's other days not; on the page, its
// name in its day's cell once and its line below the month once; no term left out, and none in
// the wrong month.
TEST(LunarCal, EveryTermStandsInItsMonthsLegendAndItsDaysCellOnce) {
    const lunar_cal::Texts texts = lunar_cal::english_texts();
    std::size_t listed = 0;
    for (int index = 0; index < view::month_count; ++index) {
        const view::Month month = view::month(view::month_at(index), std::chrono::Sunday);
        SCOPED_TRACE(view::solar_text({month.of.year, month.of.month, 1}));
        std::vector<lunisolar::SolarTermTime> terms;
        for (const lunisolar::SolarTermTime& term : lunisolar::solar_terms(month.of.year)) {
            if (term.date.month == month.of.month) terms.push_back(term);
        }
        listed += terms.size();
        const std::vector<std::string> lines =
            lines_of(lunar_cal::terminal_months({&month, 1}, texts, {}));
        // The title, the year's names, the note on computed dates if the month has one, the
        // weekdays.
        const std::size_t header = month.has_computed_dates() ? 4 : 3;
        std::string weeks;
        for (std::size_t line = header; line < header + 2 * static_cast<std::size_t>(month.weeks());
             line += 2)
            weeks += lines[line] + '\n';
        EXPECT_EQ(count_of(weeks, "*"), terms.size()) << weeks;
        const std::vector<std::string> legend = legend_of(lines, header, month.weeks());
        std::string markup;
        view::append_month_html(
            markup, month,
            {.title = "", .year_line = "", .weekdays = texts.weekdays, .leap_mark = "L"},
            std::nullopt);
        std::string korean_markup;
        view::append_month_html(korean_markup, month,
                                {.title = "",
                                 .year_line = "",
                                 .weekdays = texts.weekdays,
                                 .leap_mark = "L",
                                 .korean_names = true},
                                std::nullopt);
        EXPECT_EQ(count_of(markup, "<span class=\"term\">"), terms.size());
        EXPECT_EQ(count_of(markup, " data-term=\""), terms.size());
        for (const lunisolar::SolarTermTime& term : terms) {
            const std::string day = std::to_string(term.date.day);
            const int minutes = static_cast<int>(term.time.count());
            const std::string time = std::string{static_cast<char>('0' + minutes / 600),
                                                 static_cast<char>('0' + minutes / 60 % 10), ':',
                                                 static_cast<char>('0' + minutes % 60 / 10),
                                                 static_cast<char>('0' + minutes % 10)};
            const std::string name(lunisolar::hangul(term.term));
            const std::string english(lunisolar::english(term.term));
            std::string english_html;  // Frost&#39;s Descent
            view::append_escaped(english_html, english);
            // Its day marked in its column, in its week.
            const int place = month.lead + term.date.day - 1;
            const std::string& week = lines[header + 2 * static_cast<std::size_t>(place / 7)];
            EXPECT_EQ(week.substr(static_cast<std::size_t>(place % 7) * 5, 4),
                      (day.size() < 2 ? "  " : " ") + day + '*');
            const std::string line =
                joined({day.size() < 2 ? " " : "", day, "* ", name, " ", english, " ", time});
            EXPECT_EQ(std::ranges::count(legend, line), 1) << line;
            const std::string cell = "data-solar=\"" + view::solar_text(term.date) + '"';
            const std::size_t at = markup.find(cell);
            ASSERT_NE(at, std::string::npos);
            const std::string_view td(
                std::string_view(markup).substr(at, markup.find("</td>", at) - at));
            EXPECT_EQ(count_of(td, " data-term=\"" + name + '"'), 1U) << td;
            EXPECT_EQ(count_of(td, "<span class=\"term\">" + english_html + "</span>"), 1U) << td;
            const std::size_t korean_at = korean_markup.find(cell);
            ASSERT_NE(korean_at, std::string::npos);
            EXPECT_EQ(
                count_of(std::string_view(korean_markup)
                             .substr(korean_at, korean_markup.find("</td>", korean_at) - korean_at),
                         "<span class=\"term\">" + name + "</span>"),
                1U);
            const std::string offset = term.date.year < 1912 ? "+08:00" : "+09:00";
            const std::string item_start =
                joined({"<li><time datetime=\"", view::solar_text(term.date), "T", time, offset,
                        "\">", day, "</time> ", name, " "});
            const std::string item = joined({item_start, english_html, " ", time, "</li>"});
            EXPECT_EQ(count_of(markup, item), 1U) << item;
            EXPECT_EQ(count_of(korean_markup, joined({item_start, time, "</li>"})), 1U);
        }
    }
    std::size_t all = 0;
    for (int year = view::first_year; year <= view::last_year; ++year)
        all += lunisolar::solar_terms(year).size();
    EXPECT_EQ(listed, all);
    EXPECT_EQ(all, 220U * 24U + 2U);
}

// The weekdays over the columns, from the weeks' first day: on the terminal and on the page.
TEST(LunarCal, TheWeekdaysHeadTheColumnsFromTheWeeksFirstDay) {
    const lunar_cal::Texts texts = lunar_cal::english_texts();
    const view::MonthTexts page_texts{.title = "",
                                      .year_line = "",
                                      .weekdays = texts.weekdays,
                                      .leap_mark = texts.leap_mark,
                                      .korean_names = false};
    struct Case {
        std::chrono::weekday first;
        std::string terminal;
        std::string page;
    };
    const std::vector<Case> cases = {
        {std::chrono::Sunday, " Su   Mo   Tu   We   Th   Fr   Sa",
         "<tr><th class=\"sunday\">Su</th><th>Mo</th><th>Tu</th><th>We</th><th>Th</th>"
         "<th>Fr</th><th class=\"saturday\">Sa</th></tr>"},
        {std::chrono::Monday, " Mo   Tu   We   Th   Fr   Sa   Su",
         "<tr><th>Mo</th><th>Tu</th><th>We</th><th>Th</th><th>Fr</th>"
         "<th class=\"saturday\">Sa</th><th class=\"sunday\">Su</th></tr>"},
    };
    for (const Case& c : cases) {
        // Months that start on each weekday: the header stays the weeks', not the month's.
        for (const view::MonthOf of : {view::MonthOf{2027, 2}, view::MonthOf{2027, 3},
                                       view::MonthOf{2027, 6}, view::MonthOf{2027, 9}}) {
            const view::Month month = view::month(of, c.first);
            SCOPED_TRACE(std::to_string(of.month) + " from " +
                         std::to_string(c.first.c_encoding()));
            const std::vector<std::string> lines =
                lines_of(lunar_cal::terminal_months({&month, 1}, texts, {}));
            ASSERT_GT(lines.size(), 2U);
            EXPECT_EQ(lines[2], c.terminal);
            std::string markup;
            view::append_month_html(markup, month, page_texts, std::nullopt);
            EXPECT_NE(markup.find("<thead>" + c.page + "</thead>"), std::string::npos) << markup;
        }
    }
}

TEST(LunarCal, TheHeaderNamesTheLunarYearOfTheSolarYearsSeollalAndTheDangiYear) {
    // January 2027 lies in lunar 2026 (Byeongo), but a wall calendar names all 2027 Jeongmi: in
    // English, in the Revised Romanization and with the animal's usual English name.
    for (const std::string month : {"1", "2", "12"}) {
        const Outcome outcome = cal({month, "2027"});
        ASSERT_EQ(outcome.status, 0);
        EXPECT_NE(outcome.out.find("Jeongmi (Goat)  Dangi 4360"), std::string::npos) << month;
    }
    EXPECT_NE(cal({"1", "1881"}).out.find("Sinsa (Snake)  Dangi 4214"), std::string::npos);
    EXPECT_NE(cal({"2", "2051"}).out.find("Sinmi (Goat)  Dangi 4384"), std::string::npos);
    // The years whose names the Romanization writes with the sound the two syllables make.
    EXPECT_NE(cal({"3", "2034"}).out.find("Gabin (Tiger)  Dangi 4367"), std::string::npos);
    EXPECT_NE(cal({"3", "2005"}).out.find("Euryu (Rooster)  Dangi 4338"), std::string::npos);
    EXPECT_NE(cal({"1", "2101"}).out.find("Sinyu (Rooster)  Dangi 4434"), std::string::npos);
}

TEST(LunarCal, AskedMonthsStopAtTheTablesEnds) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> titles;
    };
    const std::vector<Case> cases = {
        {{}, {"February 2027"}},
        {{"-3"}, {"January 2027", "February 2027", "March 2027"}},
        {{"-3", "1", "1881"}, {"January 1881", "February 1881"}},
        {{"-3", "1", "2101"}, {"December 2100", "January 2101"}},
        {{"-n", "5", "11", "2100"}, {"November 2100", "December 2100", "January 2101"}},
        {{"--months=2", "11", "2033"}, {"November 2033", "December 2033"}},
        {{"2101"}, {"January 2101"}},
        {{"-1", "7", "2030"}, {"July 2030"}},
        {{"-Y", "6", "2030"}, {"June 2030", "May 2031"}},
        {{"-y"}, {"January 2027", "December 2027"}},
        {{"-y", "5", "2030"}, {"January 2030", "December 2030"}},
        {{"2030", "-n", "2"}, {"January 2030", "February 2030"}},
    };
    const std::vector<std::string> names = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
    for (const Case& c : cases) {
        const Outcome outcome = cal(c.arguments);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        // The titles, line by line and from the left: the months side by side in a row.
        std::vector<std::string> titles;
        for (const std::string& line : lines_of(outcome.out)) {
            for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;
                 at = line.find_first_not_of(' ', line.find(' ', at + 1) + 1)) {
                const std::size_t space = line.find(' ', at);
                const std::size_t end = line.find(' ', space + 1);
                if (space == std::string::npos) break;
                const std::string year = line.substr(space + 1, end - space - 1);
                if (std::find(names.begin(), names.end(), line.substr(at, space - at)) !=
                        names.end() &&
                    year.size() == 4) {
                    titles.push_back(line.substr(at, end - at));
                }
                if (end == std::string::npos) break;
            }
        }
        ASSERT_FALSE(titles.empty());
        if (c.titles.size() == 2 && titles.size() > 2) {
            EXPECT_EQ(titles.front(), c.titles.front());
            EXPECT_EQ(titles.back(), c.titles.back());
        } else {
            EXPECT_EQ(titles, c.titles) << testing::PrintToString(c.arguments);
        }
    }
}

// Months asked for beyond the table's ends: those the table holds are shown, and a line on
// standard error says what its end cut; status 0. Within the table, no line.
TEST(LunarCal, WhatTheTablesEndsCutIsSaid) {
    const std::string before =
        "lunar-cal: the calendar begins with 1881-01: the months before it are left out\n";
    const std::string after =
        "lunar-cal: the calendar ends with 2101-01: the months after it are left out\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"2101"}, after},
        {{"-3", "1", "2101"}, after},
        {{"-n", "3", "12", "2100"}, after},
        {{"-Y", "3", "2100"}, after},
        {{"-n", "999999999999", "1", "1881"}, after},
        {{"-3", "1", "1881"}, before},
        {{"--html", "-3", "1", "1881"}, before},
        {{"-n", "2", "12", "2100"}, ""},
        {{"-Y", "2", "2100"}, ""},
        {{"-3", "2", "1881"}, ""},
        {{"1881"}, ""},
    };
    for (const Case& c : cases) {
        const Outcome outcome = cal(c.arguments);
        EXPECT_EQ(outcome.status, 0) << testing::PrintToString(c.arguments);
        EXPECT_FALSE(outcome.out.empty());
        EXPECT_EQ(outcome.err, c.err) << testing::PrintToString(c.arguments);
    }
}

// A fault of the command line (each message: lunar_cal_request_test.cpp) or of the clock: one
// line on standard error after the program's name, nothing on standard output, status 2.
TEST(LunarCal, BadInputIsOneLineAndStatus2) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"-q"}, "lunar-cal: unknown option \"-q\"\n"},
        {{"--mon"}, "lunar-cal: ambiguous option --mon (--months, --monday)\n"},
        {{"13", "2027"}, "lunar-cal: month 13 is outside 1-12\n"},
        {{"2", "2101"},
         "lunar-cal: month 2101-02 is outside the calendar's months 1881-01 to 2101-01\n"},
        {{"--holidays", "1990"}, "lunar-cal: year 1990 is outside the holidays' years 1991-2100\n"},
        {{std::string(1000, '7')},
         "lunar-cal: year 7777777777777777777777777777777777777777... is outside the calendar's "
         "years "
         "1881-2101\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = cal(c.arguments);
        EXPECT_EQ(outcome.status, 2) << testing::PrintToString(c.arguments);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, c.message);
    }
    Environment far = plain_environment();
    far.source_date_epoch = "4136659200";  // 2101-02-01
    EXPECT_EQ(cal({}, far).err,
              "lunar-cal: today, 2101-02, is outside the calendar's months 1881-01 to 2101-01\n");
    EXPECT_EQ(cal({"--holidays"}, far).err,
              "lunar-cal: year 2101 is outside the holidays' years 1991-2100\n");
    EXPECT_EQ(cal({"2", "2027"}, far).status, 0);
    far.source_date_epoch = "soon";
    const Outcome soon = cal({}, far);
    EXPECT_EQ(soon.status, 2);
    EXPECT_EQ(soon.out, "");
    EXPECT_EQ(soon.err,
              "lunar-cal: SOURCE_DATE_EPOCH \"soon\" is not a number of seconds since 1970-01-01 "
              "(up to the year 9999)\n");
    // The clock is read after the options, and before the operands; not for help.
    EXPECT_EQ(cal({"-q"}, far).err, "lunar-cal: unknown option \"-q\"\n");
    EXPECT_EQ(cal({"13", "2027"}, far).err, soon.err);
    EXPECT_EQ(cal({"--help"}, far).status, 0);
}

// What lunar-cal refuses, and the line it writes on standard error in Korean; `epoch`,
// SOURCE_DATE_EPOCH where it is set. (The English of each message: lunar_cal_request_test.cpp.)
struct Refusal {
    std::vector<std::string> arguments;
    std::string korean;
    std::optional<std::string> epoch = {};
};

const std::vector<Refusal>& refusals() {
    static const std::vector<Refusal> all = {
        {{"13", "2027"}, "월 13: 1-12 범위 밖입니다"},
        {{"0", "2027"}, "월 0: 1-12 범위 밖입니다"},
        {{"x", "2027"}, "\"x\": 월이 아닙니다"},
        {{"2", "year"}, "\"year\": 연도가 아닙니다"},
        {{"2", "해"}, "\"해\": 연도가 아닙니다"},
        {{"1880"}, "연도 1880: 달력의 연도 범위(1881-2101) 밖입니다"},
        {{"2", "2101"}, "2101-02: 달력의 달 범위(1881-01부터 2101-01까지) 밖입니다"},
        {{"1", "2", "3"}, "인수가 너무 많습니다: \"3\" ([[월] 연도]를 주십시오)"},
        {{"-q"}, "알 수 없는 옵션 \"-q\""},
        {{"-é"}, "알 수 없는 옵션 \"-é\""},
        {{"-1é"}, "알 수 없는 옵션 \"-1é\""},
        {{"-3", "-é"}, "알 수 없는 옵션 \"-é\""},
        {{"--frobnicate"}, "알 수 없는 옵션 \"--frobnicate\""},
        {{"--frobnicate=1"}, "알 수 없는 옵션 \"--frobnicate\""},
        {{"--mon"}, "모호한 옵션 --mon (--months, --monday)"},
        {{"-n"}, "옵션 --months에 값이 필요합니다"},
        {{"--html=1"}, "옵션 --html에는 값을 줄 수 없습니다"},
        {{"-n", "0"}, "--months 0: 1보다 작습니다"},
        {{"-n", "two"}, "--months \"two\": 숫자가 아닙니다"},
        {{"--color=sometimes"},
         "--color \"sometimes\": auto, always, never 가운데 하나가 아닙니다"},
        {{"--holidays", "1990"}, "연도 1990: 공휴일의 연도 범위(1991-2100) 밖입니다"},
        {{"--holidays=2101"}, "연도 2101: 공휴일의 연도 범위(1991-2100) 밖입니다"},
        {{"--holidays", "123456"}, "연도 123456: 공휴일의 연도 범위(1991-2100) 밖입니다"},
        {{"--holidays", "x"}, "\"x\": 연도가 아닙니다"},
        {{"--holidays", "--from", "1980"}, "--from 1980: 공휴일의 연도 범위(1991-2100) 밖입니다"},
        {{"--holidays", "--to", "2101"}, "--to 2101: 공휴일의 연도 범위(1991-2100) 밖입니다"},
        {{"--holidays", "--from", "2020", "--to", "2019"},
         "--to 2019: --from 2020보다 앞선 해입니다"},
        {{"--holidays", "--from", "x"}, "--from \"x\": 연도가 아닙니다"},
        {{"--holidays", "--to", "999999"}, "--to \"999999\": 달력의 연도가 아닙니다"},
        {{"--holidays", "2020", "2021"},
         "인수가 너무 많습니다: \"2021\" (--holidays에는 연도 하나만 줍니다)"},
        {{"--holidays", "2020", "--from", "2020"}, "연도와 --from, --to 가운데 한쪽만 주십시오"},
        {{"--html", "--holidays"},
         "--html 옵션은 달을 보여 줄 때 쓰며 --holidays와 함께 쓸 수 없습니다"},
        {{"--from", "2020"}, "--from 옵션은 --holidays나 --terms와 함께 씁니다"},
        {{"--ics"}, "--ics 옵션은 --holidays나 --terms와 함께 씁니다"},
        {{"--terms", "1880"}, "연도 1880: 절기의 연도 범위(1881-2101) 밖입니다"},
        {{"--terms", "--to", "2102"}, "--to 2102: 절기의 연도 범위(1881-2101) 밖입니다"},
        {{"--terms", "2020", "2021"},
         "인수가 너무 많습니다: \"2021\" (--terms에는 연도 하나만 줍니다)"},
        {{"--terms", "-y"}, "--year 옵션은 달을 보여 줄 때 쓰며 --terms와 함께 쓸 수 없습니다"},
        {{"--terms", "--holidays"}, "--holidays와 --terms 가운데 하나만 주십시오"},
        {{std::string(1000, '7')},
         "연도 7777777777777777777777777777777777777777...: 달력의 연도 범위(1881-2101) 밖입니다"},
        {{}, "오늘(2101-02)은 달력의 달 범위(1881-01부터 2101-01까지) 밖입니다", "4136659200"},
        {{}, "SOURCE_DATE_EPOCH \"soon\": 1970-01-01부터 센 초가 아닙니다 (9999년까지)", "soon"},
    };
    return all;
}

// The refusals in a Korean locale, with the build tree's catalogue, as lunar-cal's main makes it
// speak the locale's language: one line on standard error, nothing on standard output, status
// 2. A Korean locale that the machine lacks is a failure here, never a skip (CI makes
// ko_KR.UTF-8).
class LunarCalInKorean : public ::testing::Test {
  protected:
    void SetUp() override {
        // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests run on one thread
        ASSERT_NE(std::setlocale(LC_ALL, "ko_KR.UTF-8"), nullptr)
            << "the ko_KR.UTF-8 locale is missing";
        ASSERT_NE(bindtextdomain(lunisolar::translations::text_domain, LUNISOLAR_BUILD_LOCALEDIR),
                  nullptr);
        ASSERT_NE(bind_textdomain_codeset(lunisolar::translations::text_domain, "UTF-8"), nullptr);
    }
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests run on one thread
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(LunarCalInKorean, WhatTheTablesEndsCutIsSaid) {
    const Outcome end = cal({"2101"});
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.err, "lunar-cal: 달력은 2101-01에 끝납니다: 그 뒤의 달은 뺐습니다\n");
    const Outcome start = cal({"-3", "1", "1881"});
    EXPECT_EQ(start.err, "lunar-cal: 달력은 1881-01에 시작합니다: 그 앞의 달은 뺐습니다\n");
}

TEST_F(LunarCalInKorean, BadInputIsOneLineAndStatus2) {
    for (const Refusal& r : refusals()) {
        Environment environment = plain_environment();
        if (r.epoch) environment.source_date_epoch = r.epoch;
        const Outcome outcome = cal(r.arguments, environment);
        EXPECT_EQ(outcome.status, 2) << testing::PrintToString(r.arguments);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "lunar-cal: " + r.korean + "\n");
    }
}

// The solar terms in Korean: under the month without their English names, and as a calendar
// named and summarised in Korean, described in Korean with the English name; the list is the
// same in both languages.
TEST_F(LunarCalInKorean, TheTermsReadInKorean) {
    const Outcome month = cal({"3", "2024"});
    ASSERT_EQ(month.status, 0) << month.err;
    EXPECT_TRUE(month.out.ends_with("\n 1  3ㆍ1절\n 5* 경칩 11:23\n20* 춘분 12:06\n")) << month.out;
    EXPECT_NE(month.out.find("  3    4    5*   6    7    8    9\n"), std::string::npos);
    const Outcome list = cal({"--terms", "2024"});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_TRUE(list.out.starts_with("2024-01-06\t05:49\t소한\t小寒\tMinor Cold\t285\n"));
    if (!lunar_cal::writes_calendars()) GTEST_SKIP() << "built without libical: no --ics";
    const Outcome calendar = cal({"--terms", "2024", "--ics"});
    ASSERT_EQ(calendar.status, 0) << calendar.err;
    EXPECT_NE(calendar.out.find("X-WR-CALNAME:24절기\r\n"), std::string::npos);
    EXPECT_NE(calendar.out.find("DTSTART:20240204T082700Z\r\nSUMMARY:입춘\r\n"
                                "DESCRIPTION:Beginning of Spring 立春\\n태양 황경 315°\r\n"),
              std::string::npos)
        << calendar.out;
}

TEST(LunarCal, ColourOnlyOnATerminalOrWhenAsked) {
    struct Case {
        bool terminal;
        std::optional<std::string> no_color;
        std::optional<std::string> term;
        std::string option;
        bool colour;
    };
    const std::vector<Case> cases = {
        {false, {}, "xterm", "", false},
        {true, {}, "xterm", "", true},
        {true, {}, {}, "--color", true},
        {false, {}, "xterm", "--color", false},
        {true, "1", "xterm", "", false},
        {true, "", "xterm", "", true},
        {true, {}, "dumb", "", false},
        {true, {}, "xterm", "--color=never", false},
        {false, {}, "xterm", "--color=always", true},
        {false, "1", "dumb", "--color=always", true},
        {true, "1", "xterm", "--color=auto", false},
    };
    for (const Case& c : cases) {
        Environment environment = plain_environment();
        environment.terminal = c.terminal;
        environment.no_color = c.no_color;
        environment.term = c.term;
        std::vector<std::string> arguments = {"2", "2027"};
        if (!c.option.empty()) arguments.push_back(c.option);
        const Outcome outcome = cal(arguments, environment);
        EXPECT_EQ(outcome.out.find('\x1b') != std::string::npos, c.colour)
            << c.terminal << ' ' << c.no_color.value_or("-") << ' ' << c.term.value_or("-") << ' '
            << c.option;
    }
}

TEST(LunarCal, InColourTodayIsReversedAndHolidaysSundaysSaturdaysColoured) {
    Environment environment = plain_environment();
    environment.source_date_epoch = "1802217600";  // 2027-02-10, a Wednesday
    const std::vector<std::string> lines =
        lines_of(cal({"--color=always", "2", "2027"}, environment).out);
    // The week of 7 to 13 February: Seollal on the Sunday (a holiday and a Sunday: red), the
    // day after it and the substitute day for the Sunday holidays (red), the 10th today
    // (reversed), the Saturday blue.
    ASSERT_GT(lines.size(), 6U);
    EXPECT_EQ(lines[5],
              "  \x1b[31m7\x1b[0m    \x1b[31m8\x1b[0m    \x1b[31m9\x1b[0m   \x1b[7m10\x1b[0m   "
              "11   12   \x1b[34m13\x1b[0m");
    // Their lunar days dim, each alike: neither red on Sunday and the holidays, nor blue on
    // Saturday, nor reversed today.
    EXPECT_EQ(lines[6],
              " \x1b[2m1.1\x1b[0m  \x1b[2m(2)\x1b[0m  \x1b[2m(3)\x1b[0m  \x1b[2m(4)\x1b[0m  "
              "\x1b[2m(5)\x1b[0m  \x1b[2m(6)\x1b[0m  \x1b[2m(7)\x1b[0m");
    // The 6th, the day before Seollal, on a Saturday: a holiday is red on a Saturday too.
    EXPECT_NE(lines[3].find("    \x1b[31m6\x1b[0m"), std::string::npos) << lines[3];
    // Without colour, today is not marked.
    EXPECT_EQ(cal({"2", "2027"}, environment).out.find('\x1b'), std::string::npos);
}

TEST(LunarCal, TheDisplayWidthCountsHangulAndHanjaTwice) {
    EXPECT_EQ(lunar_cal::display_width("February 2027"), 13);
    EXPECT_EQ(lunar_cal::display_width("2027년 2월"), 10);
    EXPECT_EQ(lunar_cal::display_width("정미(丁未)년"), 12);
    EXPECT_EQ(lunar_cal::display_width("3ㆍ1절"), 6);
    EXPECT_EQ(lunar_cal::display_width("\x1b[7;31m10\x1b[0m"), 2);
    EXPECT_EQ(lunar_cal::display_width("\xED"), 1);  // a cut character: one column, no more
}

TEST(LunarCal, PatternsFillTheirNamesAndLeaveOtherBraces) {
    EXPECT_EQ(lunar_cal::fill("{year}년 {month}월", {{"year", "2027"}, {"month", "2"}}),
              "2027년 2월");
    EXPECT_EQ(lunar_cal::fill("{a} {b} {", {{"a", "x"}}), "x {b} {");
}

// A holiday's UID is made of its date and its kind alone, as the manual page says, so that a
// calendar imported again updates its events whatever the names and the language; two holidays
// of one kind on one day (2025-05-05) are told apart by their order. 2025 has every kind.
TEST(LunarCal, HolidayUidsAreTheDateAndTheKind) {
    if (!lunar_cal::writes_calendars()) GTEST_SKIP() << "built without libical: no --ics";
    const Outcome calendar = cal({"--holidays", "--ics", "2025"});
    ASSERT_EQ(calendar.status, 0) << calendar.err;
    std::vector<std::string> uids;
    for (const std::string& line : lines_of(calendar.out)) {
        if (line.starts_with("UID:") && line.ends_with('\r')) {
            uids.push_back(line.substr(4, line.size() - 5));
        }
    }
    const std::vector<std::string> expected = {
        "2025-01-01-regular",    "2025-01-27-designated", "2025-01-28-regular",
        "2025-01-29-regular",    "2025-01-30-regular",    "2025-03-01-regular",
        "2025-03-03-substitute", "2025-05-05-regular",    "2025-05-05-regular-2",
        "2025-05-06-substitute", "2025-06-03-election",   "2025-06-06-regular",
        "2025-08-15-regular",    "2025-10-03-regular",    "2025-10-05-regular",
        "2025-10-06-regular",    "2025-10-07-regular",    "2025-10-08-substitute",
        "2025-10-09-regular",    "2025-12-25-regular"};
    std::vector<std::string> lines;
    lines.reserve(expected.size());
    for (const std::string& uid : expected) lines.push_back(uid + "@holidays.korean-lunisolar");
    EXPECT_EQ(uids, lines);
}

TEST(LunarCal, HelpAndVersion) {
    const Outcome help = cal({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: lunar-cal "));
    const Outcome version = cal({"-V"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "lunar-cal (korean-lunisolar) " LUNISOLAR_VERSION "\n");
}

}  // namespace
