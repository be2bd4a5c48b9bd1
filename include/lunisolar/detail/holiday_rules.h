// Korea's public holidays as dated history: the yearly holidays of the Regulations on Holidays
// of Government Offices (and, since 2022, of the Act on Public Holidays), each with the years it
// holds and the day from which a substitute holiday is owed for it; and the days that no yearly
// rule gives, election days and the days the government designated, as they were announced.
//
// This is the one place that holds the rules; <lunisolar/holidays.h> reckons every year from it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../dates.h"
#include "gregorian.h"

namespace lunisolar::detail {

// The years whose holidays are known. Before 1991, in 1989 and 1990, a next-day rule of its own
// held, whose effect is not settled here.
inline constexpr int FIRST_HOLIDAY_YEAR = 1991;
inline constexpr int LAST_HOLIDAY_YEAR = 2100;

// The day number of 1991-01-01, and the count of days from it to the end of 2100.
inline constexpr std::int32_t FIRST_HOLIDAY_DAY = day_number(SolarDate{FIRST_HOLIDAY_YEAR, 1, 1});
inline constexpr std::int32_t HOLIDAY_DAYS =
    day_number(SolarDate{LAST_HOLIDAY_YEAR + 1, 1, 1}) - FIRST_HOLIDAY_DAY;

// Where a yearly holiday falls: on a solar date, on a date of the regular (never the leap)
// month of the lunar year that starts in the solar year, or on the last day of the lunar year
// before, the day before Seollal.
enum class HolidayReckoning : std::uint8_t { solar, lunar, before_lunar_new_year };

// On which days of its own a holiday owes a substitute, when its substitute rule is in force:
// every one owes one on a day it shares with another holiday, and besides on a Sunday, or on a
// Saturday or a Sunday.
enum class SubstituteOn : std::uint8_t { never, sunday, weekend };

struct HolidayRule {
    std::string_view korean;
    std::string_view english;
    HolidayReckoning reckoning;
    int month;  // of the solar or the lunar date; unused for the day before Seollal
    int day;
    int first_year;
    int last_year;
    SubstituteOn substitute;
    SolarDate substitute_from;  // the first date on which the substitute rule holds
    std::string_view substitute_korean;
    std::string_view substitute_english;
};

inline constexpr SolarDate NO_SUBSTITUTE{};

// The yearly holidays, in the order of their dates. 국군의 날 (10-1) and the first span of
// 한글날 (10-9) ended with 1990, before the years here.
//
// Each rule names the act or decree that made it, and its date, as the government announced it
// (or as the press reported the announcement), so that a reader can check it; where none was
// found, it says so. The Regulations are the 관공서의 공휴일에 관한 규정 (a presidential decree,
// 1949, amended many times); the Act is the 공휴일에 관한 법률 (passed by the National Assembly
// on 2021-06-29, promulgated in July 2021, in force from 2022-01-01). The substitute holidays
// came in three steps:
// - 2013: the Regulations amended on 2013-11-05 (passed by the cabinet on 2013-10-29), in force
//   from 2014: Seollal and Chuseok owe a substitute on a Sunday or another holiday, Children's
//   Day also on a Saturday; the first was 2014-09-10.
// - 2021: the Act's addendum gave substitutes from Liberation Day 2021 on; the Regulations
//   amended accordingly (passed by the cabinet on 2021-08-03, in force from 2021-08-04) gave
//   them to the national days that are holidays, 3ㆍ1절, 광복절, 개천절 and 한글날, on a Saturday
//   or a Sunday.
// - 2023: the Regulations amended (passed by the cabinet on 2023-05-02, 인사혁신처's notice of that
//   day; in force on their promulgation that week, 2023-05-04 here) gave them to Buddha's
//   Birthday and Christmas Day.
// The 2026 changes: the Act amended to make every national day a holiday, and so 제헌절 again
// (passed by the National Assembly on 2026-01-29, promulgation passed by the cabinet in the
// first week of February, in force three months after promulgation); 노동절, the name that the
// 노동절 제정에 관한 법률 (passed on 2025-10-26) gave to 근로자의 날 from 2026, as a public holiday
// with substitutes: no act or decree was found; the rule follows the Korea Astronomy and Space
// Science Institute's almanac (월력요항) for 2026 and 2027, which lists it so.
// clang-format off
inline constexpr std::array<HolidayRule, 20> holiday_rules = {{
    // The Regulations since 1949 (three days at first). No substitute: the 2013, 2021 and 2023
    // amendments all leave it out.
    {"1월 1일", "New Year's Day", HolidayReckoning::solar, 1, 1,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::never, NO_SUBSTITUTE, "", ""},
    // The second day of the New Year's holidays, two since the amendment passed by the cabinet on
    // 1989-01-26; dropped from 1999 by the amendment the government decided on 1998-12-05 (the
    // amending decree's own date was not found).
    {"1월 2일", "New Year's Holiday", HolidayReckoning::solar, 1, 2,
     FIRST_HOLIDAY_YEAR, 1998, SubstituteOn::never, NO_SUBSTITUTE, "", ""},
    // Seollal's three days: the Regulations as amended by the cabinet on 1989-01-26 (before, from
    // 1985, one day named 민속의 날). Substitutes: the 2013 amendment.
    {"설날 전날", "Day before Seollal", HolidayReckoning::before_lunar_new_year, 12, 0,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::sunday, SolarDate{2014, 1, 1},
     "대체공휴일(설날)", "Substitute holiday (Seollal)"},
    {"설날", "Seollal", HolidayReckoning::lunar, 1, 1,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::sunday, SolarDate{2014, 1, 1},
     "대체공휴일(설날)", "Substitute holiday (Seollal)"},
    {"설날 다음 날", "Day after Seollal", HolidayReckoning::lunar, 1, 2,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::sunday, SolarDate{2014, 1, 1},
     "대체공휴일(설날)", "Substitute holiday (Seollal)"},
    // A national day, a holiday under the Regulations since 1949. Substitutes: the 2021 amendment.
    {"3ㆍ1절", "Independence Movement Day", HolidayReckoning::solar, 3, 1,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::weekend, SolarDate{2021, 8, 4},
     "대체공휴일(3ㆍ1절)", "Substitute holiday (Independence Movement Day)"},
    // Dropped from 2006, as the government decided on 2005-03-02 and the Regulations were amended
    // later that year (the amending decree's date was not found).
    {"식목일", "Arbor Day", HolidayReckoning::solar, 4, 5,
     FIRST_HOLIDAY_YEAR, 2005, SubstituteOn::never, NO_SUBSTITUTE, "", ""},
    // The 2026 change; no act or decree was found (see above): the almanac for 2026 and 2027 lists
    // it, and its substitute on 2027-05-03.
    {"노동절", "Labour Day", HolidayReckoning::solar, 5, 1,
     2026, LAST_HOLIDAY_YEAR, SubstituteOn::weekend, SolarDate{2026, 1, 1},
     "대체공휴일(노동절)", "Substitute holiday (Labour Day)"},
    // A holiday of the Regulations before 1991 (the decree that first made it one was not found).
    // Substitutes: the 2013 amendment, on a Saturday too.
    {"어린이날", "Children's Day", HolidayReckoning::solar, 5, 5,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::weekend, SolarDate{2014, 1, 1},
     "대체공휴일(어린이날)", "Substitute holiday (Children's Day)"},
    // A holiday of the Regulations before 1991 (the decree that first made it one was not found).
    // Substitutes: the 2023 amendment.
    {"부처님 오신 날", "Buddha's Birthday", HolidayReckoning::lunar, 4, 8,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::weekend, SolarDate{2023, 5, 4},
     "대체공휴일(부처님 오신 날)", "Substitute holiday (Buddha's Birthday)"},
    // A holiday of the Regulations before 1991 (the decree that first made it one was not found).
    // No substitute: the 2013, 2021 and 2023 amendments all leave it out.
    {"현충일", "Memorial Day", HolidayReckoning::solar, 6, 6,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::never, NO_SUBSTITUTE, "", ""},
    // A national day, a holiday under the Regulations since 1949 (from 1950); dropped from 2008,
    // as the government decided on 2005-03-02 (the amending decree's date was not found).
    {"제헌절", "Constitution Day", HolidayReckoning::solar, 7, 17,
     FIRST_HOLIDAY_YEAR, 2007, SubstituteOn::never, NO_SUBSTITUTE, "", ""},
    // Again from 2026: the Act as amended in 2026 (see above). Its substitutes, as the national
    // days': the follow-up amendment of the Regulations was announced, its date not found; the
    // almanac for 2027 lists 2027-07-19.
    {"제헌절", "Constitution Day", HolidayReckoning::solar, 7, 17,
     2026, LAST_HOLIDAY_YEAR, SubstituteOn::weekend, SolarDate{2026, 1, 1},
     "대체공휴일(제헌절)", "Substitute holiday (Constitution Day)"},
    // A national day, a holiday under the Regulations since 1949. Substitutes: the 2021 Act and
    // amendment (the first, 2021-08-16).
    {"광복절", "Liberation Day", HolidayReckoning::solar, 8, 15,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::weekend, SolarDate{2021, 8, 4},
     "대체공휴일(광복절)", "Substitute holiday (Liberation Day)"},
    // Chuseok's three days: the Regulations as amended by the cabinet on 1989-01-26 confirmed them
    // (the decree that first gave three days was not found). Substitutes: the 2013 amendment.
    {"추석 전날", "Day before Chuseok", HolidayReckoning::lunar, 8, 14,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::sunday, SolarDate{2014, 1, 1},
     "대체공휴일(추석)", "Substitute holiday (Chuseok)"},
    {"추석", "Chuseok", HolidayReckoning::lunar, 8, 15,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::sunday, SolarDate{2014, 1, 1},
     "대체공휴일(추석)", "Substitute holiday (Chuseok)"},
    {"추석 다음 날", "Day after Chuseok", HolidayReckoning::lunar, 8, 16,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::sunday, SolarDate{2014, 1, 1},
     "대체공휴일(추석)", "Substitute holiday (Chuseok)"},
    // A national day, a holiday under the Regulations since 1949. Substitutes: the 2021 amendment.
    {"개천절", "National Foundation Day", HolidayReckoning::solar, 10, 3,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::weekend, SolarDate{2021, 8, 4},
     "대체공휴일(개천절)", "Substitute holiday (National Foundation Day)"},
    // Again from 2013: the Regulations as amended by the cabinet on 2012-12-24 (notice of the
    // draft by the Ministry of Public Administration and Security, 2012-11-08). Substitutes: the
    // 2021 amendment.
    {"한글날", "Hangeul Day", HolidayReckoning::solar, 10, 9,
     2013, LAST_HOLIDAY_YEAR, SubstituteOn::weekend, SolarDate{2021, 8, 4},
     "대체공휴일(한글날)", "Substitute holiday (Hangeul Day)"},
    // A holiday of the Regulations before 1991 (the decree that first made it one was not found).
    // Substitutes: the 2023 amendment (the first, 2027-12-27).
    {"기독탄신일", "Christmas Day", HolidayReckoning::solar, 12, 25,
     FIRST_HOLIDAY_YEAR, LAST_HOLIDAY_YEAR, SubstituteOn::weekend, SolarDate{2023, 5, 4},
     "대체공휴일(기독탄신일)", "Substitute holiday (Christmas Day)"},
}};
// clang-format on

// The index of no rule.
inline constexpr std::size_t NO_RULE = holiday_rules.size();

// A day that no yearly rule gives. It owes no substitute of its own, but it is a holiday to the
// rules of the others: it shares its day, and no substitute falls on it.
enum class OneOffKind : std::uint8_t { election, designated };

struct OneOffHoliday {
    SolarDate date;
    OneOffKind kind;
    std::string_view korean;
    std::string_view english;
};

// The days known when this was written, 1991 to 2026, in date order. Those to come are not
// known; a caller merges them with a year's holidays itself.
// clang-format off
inline constexpr std::array<OneOffHoliday, 36> one_off_holidays = {{
    {SolarDate{1991, 3, 26}, OneOffKind::election, "지방선거일", "Local elections day"},
    {SolarDate{1991, 6, 20}, OneOffKind::election, "지방선거일", "Local elections day"},
    {SolarDate{1992, 3, 24}, OneOffKind::election, "국회의원 선거일", "National Assembly election day"},
    {SolarDate{1992, 12, 18}, OneOffKind::election, "대통령 선거일", "Presidential election day"},
    {SolarDate{1995, 6, 27}, OneOffKind::election, "지방선거일", "Local elections day"},
    {SolarDate{1996, 4, 11}, OneOffKind::election, "국회의원 선거일", "National Assembly election day"},
    {SolarDate{1997, 12, 18}, OneOffKind::election, "대통령 선거일", "Presidential election day"},
    {SolarDate{1998, 6, 4}, OneOffKind::election, "지방선거일", "Local elections day"},
    {SolarDate{2000, 4, 13}, OneOffKind::election, "국회의원 선거일", "National Assembly election day"},
    {SolarDate{2002, 6, 13}, OneOffKind::election, "지방선거일", "Local elections day"},
    {SolarDate{2002, 7, 1}, OneOffKind::designated, "임시공휴일(월드컵 4강)", "Temporary public holiday"},
    {SolarDate{2002, 12, 19}, OneOffKind::election, "대통령 선거일", "Presidential election day"},
    {SolarDate{2004, 4, 15}, OneOffKind::election, "국회의원 선거일", "National Assembly election day"},
    {SolarDate{2006, 5, 31}, OneOffKind::election, "지방선거일", "Local elections day"},
    {SolarDate{2007, 12, 19}, OneOffKind::election, "대통령 선거일", "Presidential election day"},
    {SolarDate{2008, 4, 9}, OneOffKind::election, "국회의원 선거일", "National Assembly election day"},
    {SolarDate{2010, 6, 2}, OneOffKind::election, "지방선거일", "Local elections day"},
    {SolarDate{2012, 4, 11}, OneOffKind::election, "국회의원 선거일", "National Assembly election day"},
    {SolarDate{2012, 12, 19}, OneOffKind::election, "대통령 선거일", "Presidential election day"},
    {SolarDate{2014, 6, 4}, OneOffKind::election, "지방선거일", "Local elections day"},
    {SolarDate{2015, 8, 14}, OneOffKind::designated, "임시공휴일", "Temporary public holiday"},
    {SolarDate{2016, 4, 13}, OneOffKind::election, "국회의원 선거일", "National Assembly election day"},
    {SolarDate{2016, 5, 6}, OneOffKind::designated, "임시공휴일", "Temporary public holiday"},
    {SolarDate{2017, 5, 9}, OneOffKind::election, "대통령 선거일", "Presidential election day"},
    {SolarDate{2017, 10, 2}, OneOffKind::designated, "임시공휴일", "Temporary public holiday"},
    {SolarDate{2018, 6, 13}, OneOffKind::election, "지방선거일", "Local elections day"},
    {SolarDate{2020, 4, 15}, OneOffKind::election, "국회의원 선거일", "National Assembly election day"},
    {SolarDate{2020, 8, 17}, OneOffKind::designated, "임시공휴일", "Temporary public holiday"},
    {SolarDate{2022, 3, 9}, OneOffKind::election, "대통령 선거일", "Presidential election day"},
    {SolarDate{2022, 6, 1}, OneOffKind::election, "지방선거일", "Local elections day"},
    {SolarDate{2023, 10, 2}, OneOffKind::designated, "임시공휴일", "Temporary public holiday"},
    {SolarDate{2024, 4, 10}, OneOffKind::election, "국회의원 선거일", "National Assembly election day"},
    {SolarDate{2024, 10, 1}, OneOffKind::designated, "임시공휴일(국군의 날)", "Temporary public holiday"},
    {SolarDate{2025, 1, 27}, OneOffKind::designated, "임시공휴일", "Temporary public holiday"},
    {SolarDate{2025, 6, 3}, OneOffKind::election, "대통령 선거일", "Presidential election day"},
    {SolarDate{2026, 6, 3}, OneOffKind::election, "지방선거일", "Local elections day"},
}};
// clang-format on

// The rules' invariants: their years within the range and in order, their dates real, their
// substitute rules named and dated within their years; the one-off days real, in the range and
// in strict date order, one a day.
constexpr bool is_real(SolarDate date) noexcept {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= days_in_month(date);
}

constexpr bool rule_holds(const HolidayRule& rule) noexcept {
    if (rule.korean.empty() || rule.english.empty()) return false;
    if (rule.first_year < FIRST_HOLIDAY_YEAR || rule.last_year > LAST_HOLIDAY_YEAR ||
        rule.first_year > rule.last_year)
        return false;
    if (rule.reckoning == HolidayReckoning::solar &&
        !is_real(SolarDate{rule.first_year, rule.month, rule.day}))
        return false;
    if (rule.reckoning == HolidayReckoning::lunar &&
        (rule.month < 1 || rule.month > 12 || rule.day < 1 || rule.day > 29))
        return false;
    const bool owes = rule.substitute != SubstituteOn::never;
    if (owes != !rule.substitute_korean.empty() || owes != !rule.substitute_english.empty())
        return false;
    return !owes || (is_real(rule.substitute_from) && rule.substitute_from.year <= rule.last_year);
}

static_assert(std::all_of(holiday_rules.begin(), holiday_rules.end(), rule_holds));

constexpr bool one_off_holidays_hold() noexcept {
    for (std::size_t k = 0; k < one_off_holidays.size(); ++k) {
        const OneOffHoliday& day = one_off_holidays[k];
        if (!is_real(day.date) || day.date.year < FIRST_HOLIDAY_YEAR ||
            day.date.year > LAST_HOLIDAY_YEAR || day.korean.empty() || day.english.empty())
            return false;
        if (k > 0 && day_number(one_off_holidays[k - 1].date) >= day_number(day.date)) return false;
    }
    return true;
}
static_assert(one_off_holidays_hold());

}  // namespace lunisolar::detail
