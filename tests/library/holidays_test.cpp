// Korea's public holidays: every year 1991-2100 against a plain reading of the rules, written
// here on its own with std::chrono and standard containers; the official almanac's list of
// 2018-2027; the one-off days against their file; the hard cases by name; is_holiday against
// holidays() on every day; and the inputs at and beyond the edges.
#include <gtest/gtest.h>
#include <lunisolar/holidays.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/dates.h"
#include "support/tsv.h"

namespace lunisolar {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// The busiest year fits a list, and a year's holidays are known to the compiler.
static_assert(detail::every_year_fits());
constexpr HolidayList holidays_of_2016 = holidays(2016);
static_assert(holidays_of_2016.size() == 18);
static_assert(holidays_of_2016[1].date == SolarDate{2016, 2, 7});
static_assert(holidays_of_2016[1].korean == "설날 전날");
static_assert(is_holiday(SolarDate{2016, 2, 10}));  // 대체공휴일(설날)
static_assert(!is_holiday(SolarDate{2016, 2, 11}));
static_assert(holidays(1990).empty() && holidays(2101).empty());

// The kinds as words, as lunar-cal's list and calendar print them.
static_assert(to_string(HolidayKind::regular) == "regular");
static_assert(to_string(HolidayKind::substitute) == "substitute");
static_assert(to_string(HolidayKind::election) == "election");
static_assert(to_string(HolidayKind::designated) == "designated");
static_assert(to_string(static_cast<HolidayKind>(4)).empty());

using testing::read_tsv;
using testing::text_of;

sys_days day_of(SolarDate date) { return sys_days{year_month_day(date)}; }

// A holiday as the tests compare it.
struct Listed {
    std::string date;
    HolidayKind kind;
    std::string korean;
    std::string english;

    friend bool operator==(const Listed&, const Listed&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Listed& h) {
        return os << h.date << ' ' << static_cast<int>(h.kind) << ' ' << h.korean << " / "
                  << h.english;
    }
};

std::vector<Listed> listed(int year) {
    std::vector<Listed> list;
    for (const Holiday& h : holidays(year)) {
        list.push_back({text_of(h.date), h.kind, std::string(h.korean), std::string(h.english)});
    }
    return list;
}

// ---- The rules read plainly, a day at a time ----

enum class Owes { never, on_sunday, on_saturday_or_sunday };

struct PlainHoliday {
    std::string korean;
    std::string english;
    HolidayKind kind = HolidayKind::regular;
    bool lunar = false;
    Owes owes = Owes::never;
    sys_days rule_from;       // the substitute rule holds on and after this day
    std::string owed_korean;  // what the substitute is named after
    std::string owed_english;
};

struct OneOff {
    sys_days day;
    HolidayKind kind;
    std::string korean;
    std::string english;
};

const std::vector<OneOff>& one_off_file() {
    static const std::vector<OneOff> file = [] {
        std::vector<OneOff> read;
        for (const auto& f : read_tsv(ONE_OFF_HOLIDAYS_TSV)) {
            read.push_back({day_of(testing::solar_date_of(f.at(0))),
                            f.at(1) == "election" ? HolidayKind::election : HolidayKind::designated,
                            f.at(2), f.at(3)});
        }
        return read;
    }();
    return file;
}

sys_days ymd(int y, unsigned m, unsigned d) {
    return sys_days{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
}

sys_days lunar_day(int year, int month, int day) {
    const auto solar = to_solar(LunarDate{year, month, day, false});
    EXPECT_TRUE(solar.has_value()) << year << '-' << month << '-' << day;
    return day_of(solar.value_or(SolarDate{2000, 1, 1}));
}

std::vector<Listed> plain_reading(int y) {
    std::map<sys_days, std::vector<PlainHoliday>> by_day;
    const sys_days never = sys_days::max();
    const sys_days from_2014 = ymd(2014, 1, 1);
    const sys_days from_2021 = ymd(2021, 8, 4);
    const sys_days from_2023 = ymd(2023, 5, 4);
    const sys_days from_2026 = ymd(2026, 1, 1);
    const auto add = [&](sys_days day, const PlainHoliday& h) { by_day[day].push_back(h); };
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the names in the rules' order
    const auto solar = [&](unsigned m, unsigned d, const char* korean, const char* english,
                           Owes owes, sys_days from) {
        std::string k = korean;
        std::string e = english;
        add(ymd(y, m, d), {k, e, HolidayKind::regular, false, owes, from, k, e});
    };

    solar(1, 1, "1월 1일", "New Year's Day", Owes::never, never);
    if (y <= 1998) solar(1, 2, "1월 2일", "New Year's Holiday", Owes::never, never);

    const sys_days seollal = lunar_day(y, 1, 1);
    const PlainHoliday eve{"설날 전날",
                           "Day before Seollal",
                           HolidayKind::regular,
                           true,
                           Owes::on_sunday,
                           from_2014,
                           "설날",
                           "Seollal"};
    add(seollal - days{1}, eve);
    PlainHoliday day = eve;
    day.korean = "설날";
    day.english = "Seollal";
    add(seollal, day);
    day.korean = "설날 다음 날";
    day.english = "Day after Seollal";
    add(seollal + days{1}, day);

    solar(3, 1, "3ㆍ1절", "Independence Movement Day", Owes::on_saturday_or_sunday, from_2021);
    if (y <= 2005) solar(4, 5, "식목일", "Arbor Day", Owes::never, never);
    if (y >= 2026) solar(5, 1, "노동절", "Labour Day", Owes::on_saturday_or_sunday, from_2026);
    solar(5, 5, "어린이날", "Children's Day", Owes::on_saturday_or_sunday, from_2014);
    add(lunar_day(y, 4, 8),
        {"부처님 오신 날", "Buddha's Birthday", HolidayKind::regular, true,
         Owes::on_saturday_or_sunday, from_2023, "부처님 오신 날", "Buddha's Birthday"});
    solar(6, 6, "현충일", "Memorial Day", Owes::never, never);
    if (y <= 2007) solar(7, 17, "제헌절", "Constitution Day", Owes::never, never);
    if (y >= 2026) {
        solar(7, 17, "제헌절", "Constitution Day", Owes::on_saturday_or_sunday, from_2026);
    }
    solar(8, 15, "광복절", "Liberation Day", Owes::on_saturday_or_sunday, from_2021);

    const sys_days chuseok = lunar_day(y, 8, 15);
    PlainHoliday autumn{"추석 전날",
                        "Day before Chuseok",
                        HolidayKind::regular,
                        true,
                        Owes::on_sunday,
                        from_2014,
                        "추석",
                        "Chuseok"};
    add(chuseok - days{1}, autumn);
    autumn.korean = "추석";
    autumn.english = "Chuseok";
    add(chuseok, autumn);
    autumn.korean = "추석 다음 날";
    autumn.english = "Day after Chuseok";
    add(chuseok + days{1}, autumn);

    solar(10, 3, "개천절", "National Foundation Day", Owes::on_saturday_or_sunday, from_2021);
    if (y >= 2013) solar(10, 9, "한글날", "Hangeul Day", Owes::on_saturday_or_sunday, from_2021);
    solar(12, 25, "기독탄신일", "Christmas Day", Owes::on_saturday_or_sunday, from_2023);

    for (const OneOff& o : one_off_file()) {
        if (year_month_day{o.day}.year() != std::chrono::year{y}) continue;
        add(o.day, {o.korean, o.english, o.kind, false, Owes::never, never, "", ""});
    }

    // A day's lunar holidays come first.
    for (auto& [d, list] : by_day) {
        std::stable_partition(list.begin(), list.end(),
                              [](const PlainHoliday& h) { return h.lunar; });
    }

    // The days that owe, in date order, and where each substitute goes.
    std::set<sys_days> taken;
    for (const auto& [d, list] : by_day) taken.insert(d);
    std::map<sys_days, PlainHoliday> substitutes;
    for (const auto& [d, list] : by_day) {
        const std::chrono::weekday weekday{d};
        const bool saturday = weekday == std::chrono::Saturday;
        const bool sunday = weekday == std::chrono::Sunday;
        std::vector<const PlainHoliday*> owing;
        for (const PlainHoliday& h : list) {
            const bool in_force = h.owes != Owes::never && d >= h.rule_from;
            if (!in_force) continue;
            if (sunday || (saturday && h.owes == Owes::on_saturday_or_sunday)) owing.push_back(&h);
            if (!saturday && !sunday && owing.size() + 1 < list.size()) owing.push_back(&h);
        }
        for (const PlainHoliday* h : owing) {
            sys_days free = d + days{1};
            while (std::chrono::weekday{free} == std::chrono::Saturday ||
                   std::chrono::weekday{free} == std::chrono::Sunday || taken.contains(free)) {
                free += days{1};
            }
            taken.insert(free);
            substitutes[free] = {"대체공휴일(" + h->owed_korean + ")",
                                 "Substitute holiday (" + h->owed_english + ")",
                                 HolidayKind::substitute,
                                 false,
                                 Owes::never,
                                 never,
                                 "",
                                 ""};
        }
    }
    for (const auto& [d, h] : substitutes) by_day[d].push_back(h);

    std::vector<Listed> list;
    for (const auto& [d, on_day] : by_day) {
        for (const PlainHoliday& h : on_day)
            list.push_back({text_of(d), h.kind, h.korean, h.english});
    }
    return list;
}

// Every holiday of every year as the plain reading gives it: its date, its kind, and its names
// in Korean and in English, a substitute's named after the holiday it stands for.
TEST(Holidays, EveryYearIsThePlainReadingOfTheRules) {
    for (int year = first_holiday_year; year <= last_holiday_year; ++year) {
        EXPECT_EQ(listed(year), plain_reading(year)) << year;
    }
}

// Every date lies in its year, in strict order but for two holidays of one day; no substitute
// falls on a weekend or on another holiday.
TEST(Holidays, EveryYearIsInDateOrderWithItsSubstitutesOnFreeWeekdays) {
    for (int year = first_holiday_year; year <= last_holiday_year; ++year) {
        const HolidayList list = holidays(year);
        ASSERT_FALSE(list.empty());
        for (std::size_t k = 0; k < list.size(); ++k) {
            const Holiday& h = list[k];
            EXPECT_EQ(h.date.year, year);
            EXPECT_TRUE(is_valid(h.date));
            if (k > 0) {
                EXPECT_LE(day_of(list[k - 1].date), day_of(h.date)) << year;
            }
            if (h.kind != HolidayKind::substitute) continue;
            const std::chrono::weekday weekday = weekday_of(h.date);
            EXPECT_NE(weekday, std::chrono::Saturday) << text_of(h.date);
            EXPECT_NE(weekday, std::chrono::Sunday) << text_of(h.date);
            const auto same_day = std::count_if(list.begin(), list.end(),
                                                [&](const Holiday& o) { return o.date == h.date; });
            EXPECT_EQ(same_day, 1) << text_of(h.date);
        }
    }
}

// The almanac's list, 2018-2027, names aside: its `public` is a regular, an election or a
// designated day.
TEST(Holidays, EveryDayOfTheOfficialList) {
    std::map<int, std::vector<std::pair<std::string, bool>>> official;
    for (const auto& f : read_tsv(OFFICIAL_HOLIDAYS_TSV)) {
        ASSERT_EQ(f.size(), 3U);
        ASSERT_TRUE(f[2] == "public" || f[2] == "substitute") << f[2];
        official[std::stoi(f[0].substr(0, 4))].emplace_back(f[0], f[2] == "substitute");
    }
    ASSERT_EQ(official.size(), 10U);
    for (auto& [year, listed_days] : official) {
        std::vector<std::pair<std::string, bool>> ours;
        for (const Holiday& h : holidays(year))
            ours.emplace_back(text_of(h.date), h.kind == HolidayKind::substitute);
        std::sort(listed_days.begin(), listed_days.end());
        std::sort(ours.begin(), ours.end());
        EXPECT_EQ(ours, listed_days) << year;
    }
}

// The library's one-off days are the file's, line for line.
TEST(Holidays, TheOneOffDaysAreTheFile) {
    const std::vector<OneOff>& file = one_off_file();
    ASSERT_EQ(file.size(), detail::one_off_holidays.size());
    for (std::size_t k = 0; k < file.size(); ++k) {
        const detail::OneOffHoliday& ours = detail::one_off_holidays[k];
        EXPECT_EQ(text_of(ours.date), text_of(file[k].day));
        EXPECT_EQ(ours.kind == detail::OneOffKind::election ? HolidayKind::election
                                                            : HolidayKind::designated,
                  file[k].kind)
            << text_of(file[k].day);
        EXPECT_EQ(ours.korean, file[k].korean);
        EXPECT_EQ(ours.english, file[k].english);
    }
}

// The cases that libraries get wrong, each the whole of its stretch of days.
TEST(Holidays, TheHardCases) {
    struct Case {
        int year;
        std::string from, to;  // the stretch, both ends included
        std::vector<std::pair<std::string, std::string>> holidays;  // date and Korean name
    };
    const std::vector<Case> cases = {
        {2017,
         "2017-10-02",
         "2017-10-09",  // Chuseok's eve on 개천절
         {{"2017-10-02", "임시공휴일"},
          {"2017-10-03", "추석 전날"},
          {"2017-10-03", "개천절"},
          {"2017-10-04", "추석"},
          {"2017-10-05", "추석 다음 날"},
          {"2017-10-06", "대체공휴일(추석)"},
          {"2017-10-09", "한글날"}}},
        {2025,
         "2025-05-01",
         "2025-05-07",  // two holidays on one Monday
         {{"2025-05-05", "부처님 오신 날"},
          {"2025-05-05", "어린이날"},
          {"2025-05-06", "대체공휴일(부처님 오신 날)"}}},
        {2028,
         "2028-10-01",
         "2028-10-08",
         {{"2028-10-02", "추석 전날"},
          {"2028-10-03", "추석"},
          {"2028-10-03", "개천절"},
          {"2028-10-04", "추석 다음 날"},
          {"2028-10-05", "대체공휴일(추석)"}}},
        {2033,
         "2033-09-01",
         "2033-09-30",  // no substitute
         {{"2033-09-07", "추석 전날"}, {"2033-09-08", "추석"}, {"2033-09-09", "추석 다음 날"}}},
        {2036,
         "2036-05-01",
         "2036-05-08",  // a Saturday, a Sunday, Children's Day
         {{"2036-05-01", "노동절"},
          {"2036-05-03", "부처님 오신 날"},
          {"2036-05-05", "어린이날"},
          {"2036-05-06", "대체공휴일(부처님 오신 날)"}}},
        {2036,
         "2036-10-01",
         "2036-10-10",  // 개천절 on Chuseok's eve, a Friday
         {{"2036-10-03", "추석 전날"},
          {"2036-10-03", "개천절"},
          {"2036-10-04", "추석"},
          {"2036-10-05", "추석 다음 날"},
          {"2036-10-06", "대체공휴일(추석)"},
          {"2036-10-07", "대체공휴일(추석)"},
          {"2036-10-09", "한글날"}}},
        {2039,
         "2039-04-29",
         "2039-05-06",  // Buddha's Birthday on a Saturday, 노동절 a Sunday
         {{"2039-04-30", "부처님 오신 날"},
          {"2039-05-01", "노동절"},
          {"2039-05-02", "대체공휴일(부처님 오신 날)"},
          {"2039-05-03", "대체공휴일(노동절)"},
          {"2039-05-05", "어린이날"}}},
        {2039,
         "2039-09-30",
         "2039-10-08",
         {{"2039-10-01", "추석 전날"},
          {"2039-10-02", "추석"},
          {"2039-10-03", "추석 다음 날"},
          {"2039-10-03", "개천절"},
          {"2039-10-04", "대체공휴일(추석)"},
          {"2039-10-05", "대체공휴일(추석)"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> ours;
        for (const Holiday& h : holidays(c.year)) {
            const std::string date = text_of(h.date);
            if (date >= c.from && date <= c.to) ours.emplace_back(date, h.korean);
        }
        EXPECT_EQ(ours, c.holidays) << c.from;
    }
}

// is_holiday is true exactly on the days that holidays() lists, through each of its types.
TEST(Holidays, IsHolidayAgreesWithTheListsOnEveryDay) {
    std::set<sys_days> listed_days;
    for (int year = first_holiday_year - 1; year <= last_holiday_year + 1; ++year) {
        for (const Holiday& h : holidays(year)) listed_days.insert(day_of(h.date));
    }
    int count = 0;
    testing::for_each_solar_date(
        {first_holiday_year - 2, 1, 1}, {last_holiday_year + 2, 12, 31}, [&](SolarDate date) {
            const sys_days day = day_of(date);
            const bool expected = listed_days.contains(day);
            ASSERT_EQ(is_holiday(date), expected) << text_of(day);
            ASSERT_EQ(is_holiday(year_month_day{day}), expected) << text_of(day);
            ASSERT_EQ(is_holiday(day), expected) << text_of(day);
            count += expected ? 1 : 0;
        });
    EXPECT_EQ(static_cast<std::size_t>(count), listed_days.size());
    // A plain Sunday is no holiday.
    EXPECT_FALSE(is_holiday(SolarDate{2025, 1, 5}));
}

// The compiler's answer is the program's.
TEST(Holidays, IsHolidayInAConstantExpressionIsTheSame) {
    constexpr std::array<SolarDate, 6> dates = {
        {{2025, 5, 6}, {2025, 5, 7}, {2036, 10, 7}, {2036, 10, 8}, {1991, 1, 1}, {2100, 12, 31}}};
    constexpr std::array<bool, 6> answers = {is_holiday(dates[0]), is_holiday(dates[1]),
                                             is_holiday(dates[2]), is_holiday(dates[3]),
                                             is_holiday(dates[4]), is_holiday(dates[5])};
    static_assert(answers[0] && !answers[1] && answers[2] && !answers[3] && answers[4] &&
                  !answers[5]);
    for (std::size_t k = 0; k < dates.size(); ++k) EXPECT_EQ(is_holiday(dates[k]), answers[k]);
}

// Two lists are equal exactly when they hold the same holidays: every year's list against every
// other's, and the empty lists of the years outside the range against them all. A list that
// holds another's first holidays and more, or none, is not equal to it, either way round.
TEST(Holidays, ListsAreEqualExactlyWhenTheyHoldTheSameHolidays) {
    std::vector<int> years;
    for (int year = first_holiday_year - 2; year <= last_holiday_year + 2; ++year) {
        years.push_back(year);
    }
    const auto in_range = [](int year) {
        return year >= first_holiday_year && year <= last_holiday_year;
    };
    for (const int a : years) {
        const HolidayList list_a = holidays(a);
        for (const int b : years) {
            const bool same = a == b || (!in_range(a) && !in_range(b));
            EXPECT_EQ(list_a == holidays(b), same) << a << " and " << b;
            EXPECT_EQ(list_a != holidays(b), !same) << a << " and " << b;
        }
    }
}

// Years outside the range, dates that do not exist and chrono's ends give nothing, cleanly.
TEST(Holidays, EdgeInputs) {
    for (const int year : {INT_MIN, -32768, 0, 1, 1881, 1990, 2101, 32767, INT_MAX}) {
        const HolidayList list = holidays(year);
        EXPECT_TRUE(list.empty()) << year;
        EXPECT_EQ(list.size(), 0U);
        EXPECT_EQ(list.begin(), list.end());
    }
    const HolidayList of_1991 = holidays(1991);
    EXPECT_EQ(of_1991.end() - of_1991.begin(), 19);
    constexpr int lowest = INT_MIN;
    constexpr int highest = INT_MAX;
    for (const SolarDate date : std::vector<SolarDate>{{1990, 12, 31},
                                                       {2101, 1, 1},
                                                       {2023, 2, 29},
                                                       {2024, 2, 30},
                                                       {2025, 13, 1},
                                                       {2025, 0, 1},
                                                       {2025, 1, 0},
                                                       {2025, 1, 32},
                                                       {2025, -1, -1},
                                                       {2025, lowest, lowest},
                                                       {2025, highest, highest},
                                                       {lowest, 1, 1},
                                                       {-32768, 1, 1},
                                                       {32768, 12, 25},
                                                       {highest, 12, 25},
                                                       {0, 0, 0}}) {
        EXPECT_FALSE(is_holiday(date)) << ::testing::PrintToString(date);
    }
    using std::chrono::year;
    for (const year_month_day date :
         {year_month_day{year::min() / 1 / 1}, year_month_day{year::max() / 12 / 25},
          year_month_day{year{-32768} / 1 / 1}, year_month_day{year{2025} / 2 / 30},
          year_month_day{year{2025} / 13 / 1}, year_month_day{year{2025} / 0 / 1},
          year_month_day{year{2025} / 1 / 0}, year_month_day{year{2025} / 1 / 255},
          year_month_day{year{1990} / 12 / 31}, year_month_day{year{2101} / 1 / 1}}) {
        EXPECT_FALSE(is_holiday(date))
            << static_cast<int>(date.year()) << '-' << static_cast<unsigned>(date.month()) << '-'
            << static_cast<unsigned>(date.day());
    }
    for (const sys_days day : {sys_days::min(), sys_days::max(), sys_days{days{INT32_MIN}},
                               sys_days{days{INT32_MAX}}, ymd(1990, 12, 31), ymd(2101, 1, 1)}) {
        EXPECT_FALSE(is_holiday(day)) << day.time_since_epoch().count();
    }
    EXPECT_TRUE(is_holiday(ymd(1991, 1, 1)));
    EXPECT_TRUE(is_holiday(ymd(2100, 12, 25)));
}

}  // namespace
}  // namespace lunisolar
