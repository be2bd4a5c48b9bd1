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

#include "program.h"
#include "support/dates.h"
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
        if (fields.size() != 4) {
            ADD_FAILURE() << "a line of " << fields.size() << " fields: " << line;
            continue;
        }
        result.days[fields[0]] = {fields[1], fields[2], fields[3]};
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
