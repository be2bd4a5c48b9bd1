// lunar-cal's command line read into what it asks for: each line of arguments and the request it
// gives (the months, the years of holidays, help or the version), or the message of its fault.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "options.h"

namespace lunar_cal {

// The requests as a failing test shows them.
void PrintTo(const MonthsRequest& request, std::ostream* out) {
    *out << "months " << request.first.year << '-' << request.first.month << " x" << request.count
         << " from weekday " << request.first_weekday.c_encoding() << " colour "
         << static_cast<int>(request.colour) << (request.html ? " html" : "")
         << (request.cut_before ? " cut before" : "") << (request.cut_after ? " cut after" : "");
}

void PrintTo(const HolidaysRequest& request, std::ostream* out) {
    *out << "holidays " << request.from << " to " << request.to << (request.ics ? " ics" : "");
}

void PrintTo(const TermsRequest& request, std::ostream* out) {
    *out << "terms " << request.from << " to " << request.to << (request.ics ? " ics" : "");
}

void PrintTo(const HelpRequest& /*request*/, std::ostream* out) { *out << "help"; }

void PrintTo(const VersionRequest& /*request*/, std::ostream* out) { *out << "version"; }

}  // namespace lunar_cal

namespace {

using lunar_cal::ColourChoice;
using lunar_cal::HelpRequest;
using lunar_cal::HolidaysRequest;
using lunar_cal::MonthsRequest;
using lunar_cal::Request;
using lunar_cal::TermsRequest;
using lunar_cal::VersionRequest;
using std::chrono::Monday;
using std::chrono::Sunday;

// Today, for the requests that count from it: a Sunday in February.
std::chrono::year_month_day today() { return std::chrono::year{2027} / 2 / 7; }

Request read(const std::vector<std::string>& arguments, const lunar_cal::Today& clock = today) {
    return lunar_cal::read_request(arguments, clock);
}

// The message of the fault that the arguments make, or "" for none.
std::string fault_of(const std::vector<std::string>& arguments,
                     const lunar_cal::Today& clock = today) {
    try {
        static_cast<void>(read(arguments, clock));
    } catch (const lunar_cal::BadInput& fault) {
        return fault.what();
    }
    return {};
}

MonthsRequest months(int year, int month, int count) {
    return {.first = {year, month},
            .count = count,
            .first_weekday = Sunday,
            .colour = ColourChoice::automatic,
            .html = false};
}

// Months that the calendar's first or last month cut short.
MonthsRequest cut_before(MonthsRequest request) {
    request.cut_before = true;
    return request;
}

MonthsRequest cut_after(MonthsRequest request) {
    request.cut_after = true;
    return request;
}

HolidaysRequest holidays(int from, int to, bool ics = false) {
    return {.from = from, .to = to, .ics = ics};
}

TEST(LunarCalRequest, EachLineAsksForItsMonthsCutToTheCalendars) {
    struct Case {
        std::vector<std::string> arguments;
        MonthsRequest request;
    };
    MonthsRequest monday = months(2027, 2, 1);
    monday.first_weekday = Monday;
    MonthsRequest always = months(2027, 2, 1);
    always.colour = ColourChoice::always;
    MonthsRequest never = months(2027, 2, 1);
    never.colour = ColourChoice::never;
    MonthsRequest page = months(2030, 1, 12);
    page.html = true;
    const std::vector<Case> cases = {
        {{}, months(2027, 2, 1)},
        {{"-3"}, months(2027, 1, 3)},
        {{"-3", "1", "1881"}, cut_before(months(1881, 1, 2))},
        {{"-3", "1", "2101"}, cut_after(months(2100, 12, 2))},
        {{"-n", "5", "11", "2100"}, cut_after(months(2100, 11, 3))},
        {{"-n", "3", "11", "2100"}, months(2100, 11, 3)},
        {{"--months=2", "11", "2033"}, months(2033, 11, 2)},
        {{"-n", "999999999999", "1", "1881"}, cut_after(months(1881, 1, 2641))},
        {{"-n", "2641", "1", "1881"}, months(1881, 1, 2641)},
        {{"2101"}, cut_after(months(2101, 1, 1))},
        {{"-y", "2101"}, cut_after(months(2101, 1, 1))},
        {{"-Y", "3", "2100"}, cut_after(months(2100, 3, 11))},
        {{"-Y", "2", "2100"}, months(2100, 2, 12)},
        {{"-3", "2", "1881"}, months(1881, 1, 3)},
        {{"2030"}, months(2030, 1, 12)},
        {{"-1", "7", "2030"}, months(2030, 7, 1)},
        {{"-1", "2030"}, months(2030, 1, 1)},
        {{"-Y", "6", "2030"}, months(2030, 6, 12)},
        {{"-Y", "2030"}, months(2030, 1, 12)},
        {{"-y"}, months(2027, 1, 12)},
        {{"-y", "5", "2030"}, months(2030, 1, 12)},
        // Of -1, -3, -n, -y and -Y, the last given counts.
        {{"-y", "-3"}, months(2027, 1, 3)},
        {{"-3", "-y"}, months(2027, 1, 12)},
        {{"-y", "-n", "2"}, months(2027, 2, 2)},
        {{"-n", "2", "-y"}, months(2027, 1, 12)},
        {{"-y", "-1", "5", "2027"}, months(2027, 5, 1)},
        {{"-1", "-y", "5", "2027"}, months(2027, 1, 12)},
        {{"-3", "-n", "2", "5", "2027"}, months(2027, 5, 2)},
        {{"-n", "2", "-3", "5", "2027"}, months(2027, 4, 3)},
        {{"-Y", "-3", "5", "2027"}, months(2027, 4, 3)},
        {{"-y", "-Y", "5", "2027"}, months(2027, 5, 12)},
        {{"-n", "2", "-n", "4", "5", "2027"}, months(2027, 5, 4)},
        {{"-3", "2030"}, months(2029, 12, 3)},
        {{"2030", "-n", "2"}, months(2030, 1, 2)},
        {{"2", "--", "2030"}, months(2030, 2, 1)},
        {{"--", "2", "2030"}, months(2030, 2, 1)},
        {{"-m"}, monday},
        {{"--monday"}, monday},
        {{"-m", "-s"}, months(2027, 2, 1)},
        {{"-s", "-m"}, monday},
        {{"--color=always"}, always},
        {{"--color"}, months(2027, 2, 1)},
        {{"--color=never"}, never},
        {{"--color=never", "--color=auto"}, months(2027, 2, 1)},
        {{"--html", "2030"}, page},
        {{"2030", "--html"}, page},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.arguments), Request{c.request}) << testing::PrintToString(c.arguments);
    }
}

TEST(LunarCalRequest, EachLineAsksForItsYearsOfHolidays) {
    struct Case {
        std::vector<std::string> arguments;
        HolidaysRequest request;
    };
    const std::vector<Case> cases = {
        {{"--holidays"}, holidays(2027, 2027)},
        {{"--holidays=2030"}, holidays(2030, 2030)},
        {{"--holidays", "2030"}, holidays(2030, 2030)},
        {{"2030", "--holidays"}, holidays(2030, 2030)},
        {{"--holidays", "1991"}, holidays(1991, 1991)},
        {{"--holidays", "2100"}, holidays(2100, 2100)},
        {{"--holidays", "2030", "--ics"}, holidays(2030, 2030, true)},
        {{"--ics", "--holidays"}, holidays(2027, 2027, true)},
        {{"--holidays", "--from", "2020", "--to", "2022"}, holidays(2020, 2022)},
        {{"--holidays", "--from=2020", "--to=2020"}, holidays(2020, 2020)},
        {{"--holidays", "--from", "2020"}, holidays(2020, 2020)},
        {{"--holidays", "--to", "2022"}, holidays(2022, 2022)},
        {{"--ics", "--from", "1991", "--to", "2100", "--holidays"}, holidays(1991, 2100, true)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.arguments), Request{c.request}) << testing::PrintToString(c.arguments);
    }
}

TermsRequest terms(int from, int to, bool ics = false) {
    return {.from = from, .to = to, .ics = ics};
}

// --terms takes its years as --holidays does, within the terms' years 1881-2101.
TEST(LunarCalRequest, EachLineAsksForItsYearsOfTerms) {
    struct Case {
        std::vector<std::string> arguments;
        TermsRequest request;
    };
    const std::vector<Case> cases = {
        {{"--terms"}, terms(2027, 2027)},
        {{"--terms=2030"}, terms(2030, 2030)},
        {{"--terms", "2030"}, terms(2030, 2030)},
        {{"2030", "--terms"}, terms(2030, 2030)},
        {{"--terms", "1881"}, terms(1881, 1881)},
        {{"--terms", "2101"}, terms(2101, 2101)},
        {{"--terms", "2030", "--ics"}, terms(2030, 2030, true)},
        {{"--ics", "--terms"}, terms(2027, 2027, true)},
        {{"--terms", "--from", "1881", "--to", "2101"}, terms(1881, 2101)},
        {{"--terms", "--from=2020", "--to=2020"}, terms(2020, 2020)},
        {{"--terms", "--from", "2020"}, terms(2020, 2020)},
        {{"--terms", "--to", "1900"}, terms(1900, 1900)},
        {{"--ics", "--from", "1881", "--to", "1990", "--terms"}, terms(1881, 1990, true)},
        {{"--terms", "--", "2030"}, terms(2030, 2030)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.arguments), Request{c.request}) << testing::PrintToString(c.arguments);
    }
}

TEST(LunarCalRequest, HelpAndVersionEndTheOptions) {
    EXPECT_EQ(read({"--help"}), Request{HelpRequest{}});
    EXPECT_EQ(read({"-h"}), Request{HelpRequest{}});
    EXPECT_EQ(read({"2", "2027", "--help"}), Request{HelpRequest{}});
    EXPECT_EQ(read({"-h", "-q", "13", "2027"}), Request{HelpRequest{}});
    EXPECT_EQ(read({"--holidays", "--help"}), Request{HelpRequest{}});
    EXPECT_EQ(read({"--version"}), Request{VersionRequest{}});
    EXPECT_EQ(read({"-V", "--help"}), Request{VersionRequest{}});
    EXPECT_EQ(read({"-h", "-V"}), Request{HelpRequest{}});
    // An option refused before them is refused.
    EXPECT_EQ(fault_of({"-q", "--help"}), "unknown option \"-q\"");
}

TEST(LunarCalRequest, EachFaultIsNamedInItsMessage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        // The options, as getopt_long reads them.
        {{"-q"}, "unknown option \"-q\""},
        {{"-é"}, "unknown option \"-é\""},
        {{"-1é"}, "unknown option \"-1é\""},
        {{"-3", "-é"}, "unknown option \"-é\""},
        {{"--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"--frobnicate=1"}, "unknown option \"--frobnicate\""},
        {{"--mon"}, "ambiguous option --mon (--months, --monday)"},
        {{"-n"}, "option --months needs a value"},
        {{"--from"}, "option --from needs a value"},
        {{"--html=1"}, "option --html takes no value"},
        {{"--one=1"}, "option --one takes no value"},
        {{"-n", "0"}, "--months 0 is below 1"},
        {{"-n", "-2"}, "--months -2 is below 1"},
        {{"-n", "two"}, "--months \"two\" is not a number"},
        {{"--color=sometimes"}, "--color \"sometimes\" is none of auto, always, never"},
        {{"--from", "x"}, "--from \"x\" is not a year"},
        {{"--to", "100000"}, "--to \"100000\" is not a year of the calendar"},
        // An option's fault comes before an operand's.
        {{"13", "2027", "-q"}, "unknown option \"-q\""},
        // The months' operands.
        {{"13", "2027"}, "month 13 is outside 1-12"},
        {{"0", "2027"}, "month 0 is outside 1-12"},
        {{"x", "2027"}, "\"x\" is not a month"},
        {{"2", "year"}, "\"year\" is not a year"},
        {{"2", "해"}, "\"해\" is not a year"},
        {{"1880"}, "year 1880 is outside the calendar's years 1881-2101"},
        {{"-3", "1", "2102"}, "year 2102 is outside the calendar's years 1881-2101"},
        {{"2", "2101"}, "month 2101-02 is outside the calendar's months 1881-01 to 2101-01"},
        {{"1", "2", "3"}, "too many operands: \"3\" (give [[MONTH] YEAR])"},
        {{std::string(1000, '7')},
         "year 7777777777777777777777777777777777777777... is outside the calendar's years "
         "1881-2101"},
        // --from, --to and --ics go with --holidays or --terms alone; the months' options never
        // with them.
        {{"--from", "2020"}, "--from goes with --holidays or --terms"},
        {{"--to", "2020", "2", "2027"}, "--to goes with --holidays or --terms"},
        {{"--ics"}, "--ics goes with --holidays or --terms"},
        {{"--ics", "2030"}, "--ics goes with --holidays or --terms"},
        {{"--ics", "--from", "2020"}, "--ics goes with --holidays or --terms"},
        {{"--html", "--ics"}, "--ics goes with --holidays or --terms"},
        {{"--terms", "-1"}, "--one goes with the months, not with --terms"},
        {{"--terms", "-n", "2"}, "--months goes with the months, not with --terms"},
        {{"-Y", "--terms"}, "--twelve goes with the months, not with --terms"},
        {{"--terms", "-m"}, "--monday goes with the months, not with --terms"},
        {{"--terms", "--color=always"}, "--color goes with the months, not with --terms"},
        {{"--html", "--terms"}, "--html goes with the months, not with --terms"},
        // --holidays and --terms never together, in either order.
        {{"--holidays", "--terms"}, "give --holidays or --terms, not both"},
        {{"--terms=2030", "--holidays=2030"}, "give --holidays or --terms, not both"},
        {{"--terms", "-3", "--holidays"}, "give --holidays or --terms, not both"},
        {{"--t"}, "ambiguous option --t (--three, --twelve, --terms, --to)"},
        {{"--holidays", "-1"}, "--one goes with the months, not with --holidays"},
        {{"--holidays", "-3"}, "--three goes with the months, not with --holidays"},
        {{"--holidays", "-n", "2"}, "--months goes with the months, not with --holidays"},
        {{"--holidays", "-y"}, "--year goes with the months, not with --holidays"},
        {{"-Y", "--holidays"}, "--twelve goes with the months, not with --holidays"},
        {{"--holidays", "-m"}, "--monday goes with the months, not with --holidays"},
        {{"--holidays", "-s"}, "--sunday goes with the months, not with --holidays"},
        {{"--holidays", "--color=always"}, "--color goes with the months, not with --holidays"},
        {{"--holidays", "--color"}, "--color goes with the months, not with --holidays"},
        {{"--holidays", "-m", "-3", "--color=always"},
         "--monday goes with the months, not with --holidays"},
        {{"--html", "--holidays"}, "--html goes with the months, not with --holidays"},
        // The holidays' operands.
        {{"--holidays", "1990"}, "year 1990 is outside the holidays' years 1991-2100"},
        {{"--holidays=2101"}, "year 2101 is outside the holidays' years 1991-2100"},
        {{"--holidays", "100000"}, "year 100000 is outside the holidays' years 1991-2100"},
        {{"--holidays", "x"}, "\"x\" is not a year"},
        {{"--holidays", "1", "2"}, "too many operands: \"2\" (--holidays takes one YEAR)"},
        {{"--holidays", "--from", "2020", "--to", "2019"}, "--to 2019 is before --from 2020"},
        {{"--holidays", "--from", "1980"}, "--from 1980 is outside the holidays' years 1991-2100"},
        {{"--holidays", "--to", "2101"}, "--to 2101 is outside the holidays' years 1991-2100"},
        {{"--holidays", "--from", "1980", "--to", "2101"},
         "--from 1980 is outside the holidays' years 1991-2100"},
        {{"--holidays", "2030", "--from", "2020"}, "give a YEAR or --from and --to, not both"},
        // The terms' operands.
        {{"--terms", "1880"}, "year 1880 is outside the solar terms' years 1881-2101"},
        {{"--terms=2102"}, "year 2102 is outside the solar terms' years 1881-2101"},
        {{"--terms", "100000"}, "year 100000 is outside the solar terms' years 1881-2101"},
        {{"--terms", "x"}, "\"x\" is not a year"},
        {{"--terms", "1", "2"}, "too many operands: \"2\" (--terms takes one YEAR)"},
        {{"--terms", "--from", "2020", "--to", "2019"}, "--to 2019 is before --from 2020"},
        {{"--terms", "--from", "1880"}, "--from 1880 is outside the solar terms' years 1881-2101"},
        {{"--terms", "--to", "2102"}, "--to 2102 is outside the solar terms' years 1881-2101"},
        {{"--terms", "2030", "--to", "2031"}, "give a YEAR or --from and --to, not both"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fault_of(c.arguments), c.message) << testing::PrintToString(c.arguments);
    }
}

TEST(LunarCalRequest, TodayCountsWhenNoMonthOrYearIsGiven) {
    const auto on = [](std::chrono::year_month_day day) -> lunar_cal::Today {
        return [day] { return day; };
    };
    EXPECT_EQ(read({}, on(std::chrono::year{1881} / 1 / 1)), Request{months(1881, 1, 1)});
    EXPECT_EQ(read({"-3"}, on(std::chrono::year{2101} / 1 / 31)),
              Request{cut_after(months(2100, 12, 2))});
    EXPECT_EQ(read({"--holidays"}, on(std::chrono::year{2100} / 12 / 31)),
              Request{holidays(2100, 2100)});
    EXPECT_EQ(read({"2", "2030"}, on(std::chrono::year{2101} / 2 / 1)),
              Request{months(2030, 2, 1)});
    EXPECT_EQ(fault_of({}, on(std::chrono::year{2101} / 2 / 1)),
              "today, 2101-02, is outside the calendar's months 1881-01 to 2101-01");
    EXPECT_EQ(fault_of({"-y"}, on(std::chrono::year{1880} / 12 / 31)),
              "today, 1880-12, is outside the calendar's months 1881-01 to 2101-01");
    EXPECT_EQ(fault_of({"--holidays"}, on(std::chrono::year{2101} / 1 / 1)),
              "year 2101 is outside the holidays' years 1991-2100");
    EXPECT_EQ(read({"--terms"}, on(std::chrono::year{1881} / 1 / 1)), Request{terms(1881, 1881)});
    EXPECT_EQ(fault_of({"--terms"}, on(std::chrono::year{2102} / 1 / 1)),
              "year 2102 is outside the solar terms' years 1881-2101");
}

// The clock is read after the options and before the operands, for months and holidays alone:
// its fault comes after an option's and before an operand's.
TEST(LunarCalRequest, TheDateIsAskedOnceBetweenTheOptionsAndTheOperands) {
    int asked = 0;
    const lunar_cal::Today broken_clock = [&asked]() -> std::chrono::year_month_day {
        ++asked;
        throw lunar_cal::BadInput("no clock");
    };
    EXPECT_EQ(fault_of({"--help"}, broken_clock), "");
    EXPECT_EQ(fault_of({"-V"}, broken_clock), "");
    EXPECT_EQ(fault_of({"-q"}, broken_clock), "unknown option \"-q\"");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(fault_of({"13", "2027"}, broken_clock), "no clock");
    EXPECT_EQ(fault_of({"--holidays", "1990"}, broken_clock), "no clock");
    EXPECT_EQ(fault_of({"--html", "--holidays"}, broken_clock), "no clock");
    EXPECT_EQ(fault_of({"--from", "2020"}, broken_clock), "no clock");
    EXPECT_EQ(fault_of({"--terms", "--holidays"}, broken_clock), "no clock");
    EXPECT_EQ(asked, 5);

    int counted = 0;
    const lunar_cal::Today counting_clock = [&counted] {
        ++counted;
        return today();
    };
    static_cast<void>(read({"-3", "2", "2030"}, counting_clock));
    static_cast<void>(read({"--holidays", "--from", "2020"}, counting_clock));
    EXPECT_EQ(counted, 2);
}

}  // namespace
