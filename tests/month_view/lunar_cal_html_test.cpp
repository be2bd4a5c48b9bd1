// lunar-cal's page of months, read back by Python's HTML parser: every day of every month of
// the table carries its lunar date as the library gives it, its holidays' Korean names and the
// classes of its weekday, its holidays and today; and nothing but the months' own days.
#include <gtest/gtest.h>
#include <lunisolar/calendar.h>
#include <lunisolar/holidays.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "month_grid.h"
#include "month_html.h"
#include "program.h"
#include "support/dates.h"
#include "support/page_rules.h"
#include "support/process.h"
#include "support/scratch.h"

namespace {

using lunisolar::testing::Finished;
using lunisolar::testing::run_command;
using lunisolar::testing::Scratch;
using lunisolar::testing::text_of;

// The page's days as the parser read them: solar date to the rest of the line.
struct ReadDay {
    std::string lunar;
    std::string holiday;
    std::string classes;
    std::string weekday;  // the header over its column
};

struct ReadPage {
    std::string lang;
    std::map<std::string, ReadDay> days;
    std::size_t count = 0;
};

ReadPage read_page(const std::string& page) {
    const Scratch scratch("lunar-cal-page");
    const Finished read = run_command(
        {.arguments = {"/usr/bin/python3", HTML_DAYS_PY, scratch.write("page.html", page)}});
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.err, "");
    ReadPage result;
    std::istringstream lines(read.out);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        std::string field;
        while (std::getline(split, field, '\t')) fields.push_back(field);
        if (fields.size() == 2 && fields[0] == "lang") {
            result.lang = fields[1];
            continue;
        }
        if (fields.size() != 5) {
            ADD_FAILURE() << "a line of " << fields.size() << " fields: " << line;
            continue;
        }
        result.days[fields[0]] = {fields[1], fields[2], fields[3], fields[4]};
        ++result.count;
    }
    return result;
}

lunar_cal::Environment environment_on(const std::string& epoch) {
    lunar_cal::Environment environment;
    environment.source_date_epoch = epoch;
    return environment;
}

TEST(LunarCalHtml, EveryDayOfTheTableCarriesItsLunarDateHolidaysAndClasses) {
    // Today 2027-02-07, Seollal on a Sunday.
    const lunar_cal::Outcome outcome =
        lunar_cal::run({"--html", "-n", "2042", "1", "1881"}, environment_on("1801958400"));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(lunisolar::testing::check_page_markup(outcome.out), "");
    const ReadPage page = read_page(outcome.out);
    EXPECT_EQ(page.lang, "en");

    std::map<std::string, std::string> holidays;
    for (int year = lunisolar::first_holiday_year; year <= lunisolar::last_holiday_year; ++year) {
        for (const lunisolar::Holiday& h : lunisolar::holidays(year)) {
            std::string& names = holidays[text_of(h.date)];
            names += (names.empty() ? "" : "; ") + std::string(h.korean);
        }
    }
    std::size_t days = 0;
    const std::chrono::sys_days first{std::chrono::year{1881} / 1 / 1};
    const std::chrono::sys_days last{std::chrono::year{2051} / 2 / 28};
    for (std::chrono::sys_days day = first; day <= last; day += std::chrono::days{1}) {
        ++days;
        const std::string solar = text_of(day);
        const auto found = page.days.find(solar);
        if (found == page.days.end()) {
            ADD_FAILURE() << solar << " is not on the page";
            continue;
        }
        const ReadDay& read = found->second;
        const auto lunar = lunisolar::to_lunar(day);
        EXPECT_EQ(read.lunar, lunar ? text_of(*lunar) : "-") << solar;
        const auto holiday = holidays.find(solar);
        EXPECT_EQ(read.holiday, holiday != holidays.end() ? holiday->second : "-") << solar;
        const unsigned weekday = std::chrono::weekday{day}.c_encoding();
        std::vector<std::string> classes = {"day"};
        if (holiday != holidays.end()) classes.emplace_back("holiday");
        if (lunar && lunar->day == 1) classes.emplace_back("lunar-month");
        if (weekday == 6) classes.emplace_back("saturday");
        if (weekday == 0) classes.emplace_back("sunday");
        if (solar == "2027-02-07") classes.emplace_back("today");
        std::sort(classes.begin(), classes.end());
        std::string joined;
        for (const std::string& c : classes) joined += (joined.empty() ? "" : " ") + c;
        EXPECT_EQ(read.classes, joined) << solar;
    }
    // Only the months' own days: each once, none of the weeks' other places.
    EXPECT_EQ(page.count, days);
}

// Every day of the table under the weekday of its own column, the weeks starting on Sunday or on
// Monday: the header's columns held against the days under them, as a parser reads the page.
TEST(LunarCalHtml, EveryDayStandsUnderItsWeekdaysHeader) {
    const std::vector<std::string> names = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    for (const char* weeks : {"-s", "-m"}) {
        const lunar_cal::Outcome outcome = lunar_cal::run(
            {"--html", weeks, "-n", "2042", "1", "1881"}, environment_on("1801958400"));
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        const ReadPage page = read_page(outcome.out);
        ASSERT_EQ(page.days.size(), 62'150U);  // 1881-01-01 to 2051-02-28
        const std::chrono::sys_days first{std::chrono::year{1881} / 1 / 1};
        const std::chrono::sys_days last{std::chrono::year{2051} / 2 / 28};
        for (std::chrono::sys_days day = first; day <= last; day += std::chrono::days{1}) {
            const std::string solar = text_of(day);
            const auto found = page.days.find(solar);
            ASSERT_NE(found, page.days.end()) << solar;
            EXPECT_EQ(found->second.weekday, names[std::chrono::weekday{day}.c_encoding()])
                << solar << ' ' << weeks;
        }
    }
}

// A page whose every text holds HTML's five special characters, and character references that
// a missing escape would let the parser resolve: read back by Python's parser, each text is
// shown as it was given, in the page's title, the month's title and year, the weekdays, the
// leap mark and the lang attribute.
TEST(LunarCalHtml, TextsWithAmpersandsAndBracketsReadBackAsTheyWere) {
    const std::string hostile = R"(&amp; &lt;b&gt; <i>"Q"</i> 'A' & &#39; &)";
    std::vector<std::string> weekdays;
    for (const std::string day : {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"})
        weekdays.push_back(day + hostile);
    const std::string leap = "&lt;";
    const std::string language = R"(x"&amp;'<)";
    const std::string title = "T" + hostile;
    const std::string year = "Y" + hostile;
    const lunisolar::month_view::MonthTexts texts{
        .title = title,
        .year_line = year,
        .weekdays = {weekdays[0], weekdays[1], weekdays[2], weekdays[3], weekdays[4], weekdays[5],
                     weekdays[6]},
        .leap_mark = leap,
        .korean_names = false};
    // December 2033: leap month 11 from the 22nd.
    const lunisolar::month_view::Month month =
        lunisolar::month_view::month({2033, 12}, std::chrono::Sunday);
    std::string body;
    lunisolar::month_view::append_month_html(body, month, texts, std::nullopt);
    const std::string page = lunisolar::month_view::page_html(language, "P" + hostile, body);

    const Scratch scratch("lunar-cal-texts");
    const Finished read = run_command(
        {.arguments = {"/usr/bin/python3", HTML_TEXTS_PY, scratch.write("page.html", page)}});
    ASSERT_EQ(read.status, 0) << read.err;
    std::vector<std::string> expected = {"lang\t" + language, "title\tP" + hostile, "h2\t" + title,
                                         "year\t" + year};
    for (const std::string& day : weekdays) expected.push_back("th\t" + day);
    std::vector<std::string> lines;
    std::istringstream text(read.out);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4U + 7U + 31U) << read.out;
    for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(lines[k], expected[k]);
    // The lunar days: 10 to 30 of month 11, then the leap month 11 from its first day.
    for (int day = 10; day <= 30; ++day) {
        EXPECT_EQ(lines[static_cast<std::size_t>(day + 1)], "lunar\t" + std::to_string(day));
    }
    EXPECT_EQ(lines[32], "lunar\t" + leap + "11.1");
    EXPECT_EQ(lines[33], "lunar\t" + leap + "2");
}

TEST(LunarCalHtml, ThePageSpeaksTheLocalesLanguage) {
    const lunar_cal::Outcome outcome =
        lunar_cal::run({"--html", "12", "2033"}, environment_on("0"));
    const ReadPage page = read_page(outcome.out);
    EXPECT_EQ(page.lang, "en");
    EXPECT_EQ(page.days.at("2033-12-22").lunar, "2033-11L-01");
    EXPECT_NE(outcome.out.find("<span class=\"lunar\">L11.1</span>"), std::string::npos);
    EXPECT_NE(outcome.out.find("<title>December 2033</title>"), std::string::npos);
}

}  // namespace
