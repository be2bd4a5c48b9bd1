// The dates as users write and hold them: their order, their days in std::chrono, the chrono
// types that every function takes beside SolarDate, their text form, and the ends of every
// argument, which the sanitizers watch.
#include "support/dates.h"

#include <gtest/gtest.h>
#include <lunisolar/calendar.h>

#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace lunisolar {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;
using namespace std::chrono_literals;

// Every day of the table, its solar and lunar dates in time order.
struct TableDays {
    std::vector<sys_days> days;
    std::vector<SolarDate> solar;
    std::vector<LunarDate> lunar;
};

const TableDays& table_days() {
    static const TableDays all = [] {
        TableDays made;
        const sys_days last{year_month_day{last_solar_day}};
        for (sys_days day{year_month_day{first_solar_day}}; day <= last; day += days{1}) {
            made.days.push_back(day);
            made.solar.push_back(solar_date(day));
            made.lunar.push_back(*to_lunar(day));
        }
        return made;
    }();
    return all;
}

TEST(DateOrder, DatesOrderAsTheCalendarRuns) {
    const TableDays& t = table_days();
    for (std::size_t i = 1; i < t.days.size(); ++i) {
        ASSERT_LT(t.solar[i - 1], t.solar[i]) << i;
        ASSERT_LT(t.lunar[i - 1], t.lunar[i]) << i;
        ASSERT_GT(t.lunar[i], t.lunar[i - 1]) << i;
    }
    // A set holds each day once, in order.
    const std::set<LunarDate> lunar(t.lunar.rbegin(), t.lunar.rend());
    ASSERT_EQ(lunar.size(), t.lunar.size());
    EXPECT_EQ(*lunar.begin(), t.lunar.front());
    EXPECT_EQ(*lunar.rbegin(), t.lunar.back());
    // A leap month follows its regular month, whatever their days, and precedes the next month.
    EXPECT_LT((LunarDate{2033, 11, 30, false}), (LunarDate{2033, 11, 1, true}));
    EXPECT_LT((LunarDate{2033, 11, 29, true}), (LunarDate{2033, 12, 1, false}));
    EXPECT_EQ((LunarDate{2033, 11, 1, true}) <=> (LunarDate{2033, 11, 1, true}),
              std::strong_ordering::equal);
}

TEST(ChronoDays, ASolarDateIsItsDay) {
    const TableDays& t = table_days();
    for (std::size_t i = 0; i < t.days.size(); ++i) {
        const sys_days day{t.solar[i]};
        ASSERT_EQ(day, t.days[i]);
        const sys_days converted = *to_solar(t.lunar[i]);
        ASSERT_EQ(converted, t.days[i]);
        const year_month_day date = t.solar[i];
        ASSERT_EQ(sys_days{date}, t.days[i]);
    }
    // Far beyond the table, and for days counted past the month, as year_month_day counts them.
    for (const SolarDate date : {SolarDate{-32767, 1, 1}, SolarDate{32767, 12, 31},
                                 SolarDate{2024, 2, 30}, SolarDate{2024, 3, 0}}) {
        const year_month_day first{std::chrono::year{date.year},
                                   std::chrono::month{static_cast<unsigned>(date.month)},
                                   std::chrono::day{1}};
        EXPECT_EQ(sys_days{date}, sys_days{first} + days{date.day - 1}) << date.year;
    }
}

TEST(ChronoDays, ADateThatChronoCannotHoldIsNotOk) {
    struct Case {
        SolarDate date;
        bool ok;
    };
    constexpr Case cases[] = {
        {{-32767, 1, 1}, true},      {{32767, 12, 31}, true},       {{-32768, 1, 1}, false},
        {{32768, 1, 1}, false},      {{65536 + 2024, 1, 1}, false}, {{INT_MIN, 1, 1}, false},
        {{INT_MAX, 1, 1}, false},    {{2024, 0, 1}, false},         {{2024, 13, 1}, false},
        {{2024, 256 + 1, 1}, false}, {{2024, 1, 0}, false},         {{2024, 1, 256 + 1}, false},
        {{2024, 2, 30}, false},      {{2024, 2, 29}, true},         {{2023, 2, 29}, false},
    };
    for (const Case& c : cases) {
        const year_month_day date = c.date;
        EXPECT_EQ(date.ok(), c.ok) << ::testing::PrintToString(c.date);
        EXPECT_EQ(is_valid(c.date), c.ok) << c.date.year << '-' << c.date.month;
        // Never a wrapped year: 67560 is not 2024.
        if (c.date.year < -32767 || c.date.year > 32767) {
            EXPECT_FALSE(date.year().ok());
        }
    }
}

TEST(DayCounted, DaysCountFromTheFirstOfTheMonth) {
    // Every day of the table from the first of its solar and lunar months, both ways.
    const TableDays& t = table_days();
    for (std::size_t i = 0; i < t.days.size(); ++i) {
        const SolarDate s = t.solar[i];
        const LunarDate l = t.lunar[i];
        ASSERT_EQ(day_counted(s), t.days[i]);
        ASSERT_EQ(day_counted(l), t.days[i]);
        ASSERT_EQ(day_counted(SolarDate{s.year, s.month, 0}), t.days[i] - days{s.day});
        ASSERT_EQ(day_counted(LunarDate{l.year, l.month, 0, l.leap}), t.days[i] - days{l.day});
        ASSERT_EQ(day_counted(SolarDate{s.year, s.month, s.day - 40000}), t.days[i] - days{40000});
        ASSERT_EQ(day_counted(LunarDate{l.year, l.month, l.day + 40000, l.leap}),
                  t.days[i] + days{40000});
    }
    // Nothing for a month that does not exist, or a day beyond chrono's years.
    EXPECT_EQ(day_counted(SolarDate{2024, 0, 1}), std::nullopt);
    EXPECT_EQ(day_counted(SolarDate{2024, 13, 1}), std::nullopt);
    EXPECT_EQ(day_counted(LunarDate{2024, 5, 1, true}), std::nullopt);
    EXPECT_EQ(day_counted(LunarDate{2033, 11, 1, true}), sys_days{2033y / 12 / 22});
    EXPECT_EQ(day_counted(LunarDate{first_lunar_year - 1, 1, 1, false}), std::nullopt);
    EXPECT_EQ(day_counted(SolarDate{32767, 12, 31}), sys_days{32767y / 12 / 31});
    EXPECT_EQ(day_counted(SolarDate{32767, 12, 32}), std::nullopt);
    EXPECT_EQ(day_counted(SolarDate{-32767, 1, 0}), std::nullopt);
    EXPECT_EQ(day_counted(SolarDate{2024, 1, INT_MAX}), std::nullopt);
    EXPECT_EQ(day_counted(LunarDate{2024, 1, INT_MIN, false}), std::nullopt);
}

// Every chrono type that stands for a solar date gives what the SolarDate gives.
template <typename Date>
void expect_as_solar(Date date, SolarDate solar) {
    EXPECT_EQ(is_valid(date), is_valid(solar));
    EXPECT_EQ(to_lunar(date), to_lunar(solar));
    EXPECT_EQ(calendar_day(date), calendar_day(solar));
    EXPECT_EQ(weekday_of(date), weekday_of(solar));
    EXPECT_EQ(day_ganji(date), day_ganji(solar));
}

TEST(ChronoTypes, EveryDayOfTheTableAsEachType) {
    const TableDays& t = table_days();
    for (std::size_t i = 0; i < t.days.size(); ++i) {
        const SolarDate s = t.solar[i];
        const sys_days day = t.days[i];
        ASSERT_EQ(to_lunar(day), to_lunar(s));
        ASSERT_EQ(to_lunar(year_month_day{day}), to_lunar(s));
        ASSERT_EQ(calendar_day(day), calendar_day(s));
        ASSERT_EQ(weekday_of(day), weekday_of(s));
        ASSERT_EQ(day_ganji(day), day_ganji(s));
        ASSERT_TRUE(is_valid(day));
    }
}

TEST(ChronoTypes, TheOtherChronoDatesUnambiguously) {
    using std::chrono::February;
    using std::chrono::last;
    using std::chrono::Monday;
    // 2016-02-29, the second Monday 2016-02-08 (Seollal), the last Monday 2016-02-29.
    expect_as_solar(2016y / February / last, {2016, 2, 29});
    expect_as_solar(2016y / February / Monday[2], {2016, 2, 8});
    expect_as_solar(2016y / February / Monday[last], {2016, 2, 29});
    expect_as_solar(2016y / February / 8, {2016, 2, 8});
    EXPECT_EQ(to_lunar(2016y / February / last), (LunarDate{2016, 1, 22, false}));
    EXPECT_EQ(to_lunar(2016y / February / Monday[2]), (LunarDate{2016, 1, 1, false}));
    // Dates that are not ok() do not exist.
    expect_as_solar(2016y / February / 30, {2016, 2, 30});
    expect_as_solar(2016y / std::chrono::month{13} / last, {2016, 13, 0});
    expect_as_solar(2016y / February / std::chrono::Tuesday[5], {2016, 2, 0});  // four Tuesdays
    expect_as_solar(std::chrono::year{-32768} / February / Monday[last], {-32768, 2, 0});
    EXPECT_EQ(to_lunar(2016y / February / 30), std::nullopt);
    EXPECT_FALSE(is_valid(2016y / February / std::chrono::Tuesday[5]));
    EXPECT_EQ(romanized(day_ganji(2016y / February / 30)), "");
    EXPECT_FALSE(weekday_of(2016y / February / 30).ok());
}

// Every function at the ends of every argument: nothing undefined (the sanitizers watch), and
// no answer for a date that does not exist.
TEST(ArgumentEnds, EveryFunctionAtTheEndsOfItsArguments) {
    constexpr std::array<int, 9> ends = {INT_MIN, INT_MIN + 1, -65536,      INT16_MIN, -1,
                                         0,       INT16_MAX,   INT_MAX - 1, INT_MAX};
    for (const int a : ends) {
        for (const int b : ends) {
            for (const int c : ends) {
                const SolarDate s{a, b, c};
                EXPECT_FALSE(is_valid(s));
                EXPECT_EQ(to_lunar(s), std::nullopt);
                EXPECT_EQ(calendar_day(s), std::nullopt);
                EXPECT_FALSE(weekday_of(s).ok());
                EXPECT_EQ(romanized(day_ganji(s)), "");
                const year_month_day chrono_date = s;
                EXPECT_FALSE(chrono_date.ok());
                static_cast<void>(sys_days{s});
                static_cast<void>(day_counted(s));
                std::array<char, 32> text{};
                static_cast<void>(to_chars(text.data(), text.data() + text.size(), s));
                for (const bool leap : {false, true}) {
                    const LunarDate l{a, b, c, leap};
                    EXPECT_FALSE(is_valid(l));
                    EXPECT_EQ(to_solar(l), std::nullopt);
                    EXPECT_EQ(calendar_day(l), std::nullopt);
                    EXPECT_EQ(day_counted(l), std::nullopt);
                    EXPECT_EQ(romanized(month_ganji(l)), "");
                    EXPECT_EQ(lunar_month_days(a, b, leap), 0);
                    static_cast<void>(to_chars(text.data(), text.data() + text.size(), l));
                }
            }
        }
        EXPECT_EQ(leap_month(a), 0);
        EXPECT_EQ(lunar_year_days(a), 0);
        EXPECT_NE(romanized(year_ganji(a)), "");
    }
    // Every 16-bit year, and the ends of sys_days.
    for (int year = INT16_MIN; year <= INT16_MAX; ++year) {
        ASSERT_EQ(year_ganji(year), year_ganji(year + 600000));
        ASSERT_EQ(is_valid(SolarDate{year, 1, 1}), year != INT16_MIN);
    }
    for (const sys_days day :
         {sys_days::min(), sys_days::max(), sys_days{days{INT_MIN}}, sys_days{days{INT_MAX}}}) {
        EXPECT_EQ(to_lunar(day), std::nullopt);
        EXPECT_EQ(calendar_day(day), std::nullopt);
        EXPECT_FALSE(is_valid(day));
        EXPECT_EQ(solar_date(day), (SolarDate{0, 0, 0}));
        EXPECT_TRUE(weekday_of(day).ok());
        EXPECT_NE(romanized(day_ganji(day)), "");
    }
    EXPECT_TRUE(is_valid(sys_days{-32767y / 1 / 1}));
    EXPECT_FALSE(is_valid(sys_days{-32767y / 1 / 1} - days{1}));
    EXPECT_TRUE(is_valid(sys_days{32767y / 12 / 31}));
    EXPECT_FALSE(is_valid(sys_days{32767y / 12 / 31} + days{1}));
    // The day's ganji and weekday run on without a break far from the table.
    const sys_days far{32767y / 12 / 31};
    EXPECT_EQ(weekday_of(far), std::chrono::weekday{far});
    EXPECT_EQ(weekday_of(sys_days{-32767y / 1 / 1}),
              std::chrono::weekday{sys_days{-32767y / 1 / 1}});
}

TEST(WeekdayNames, InEnglishAndInKorean) {
    constexpr std::array<std::string_view, 7> korean = {"일", "월", "화", "수", "목", "금", "토"};
    constexpr std::array<std::string_view, 7> english = {"SUN", "MON", "TUE", "WED",
                                                         "THU", "FRI", "SAT"};
    for (unsigned d = 0; d < 7; ++d) {
        EXPECT_EQ(weekday_hangul(std::chrono::weekday{d}), korean[d]);
        EXPECT_EQ(weekday_name(std::chrono::weekday{d}), english[d]);
    }
    EXPECT_EQ(weekday_hangul(std::chrono::weekday{8}), "");
    EXPECT_EQ(weekday_hangul(std::chrono::weekday{255}), "");
    EXPECT_EQ(weekday_hangul(weekday_of(SolarDate{2016, 2, 8})), "월");
}

using testing::text_of;

TEST(TextForm, EveryDateOfTheTableWrittenAndReadBack) {
    const TableDays& t = table_days();
    for (std::size_t i = 0; i < t.days.size(); ++i) {
        const std::string solar = text_of(t.solar[i]);
        const std::string lunar = text_of(t.lunar[i]);
        ASSERT_EQ(solar.size(), 10U) << solar;
        ASSERT_EQ(lunar.size(), t.lunar[i].leap ? 11U : 10U) << lunar;
        SolarDate s{};
        LunarDate l{};
        const auto rs = from_chars(solar.data(), solar.data() + solar.size(), s);
        const auto rl = from_chars(lunar.data(), lunar.data() + lunar.size(), l);
        ASSERT_TRUE(rs.ec == std::errc{} && rs.ptr == solar.data() + solar.size()) << solar;
        ASSERT_TRUE(rl.ec == std::errc{} && rl.ptr == lunar.data() + lunar.size()) << lunar;
        ASSERT_EQ(s, t.solar[i]);
        ASSERT_EQ(l, t.lunar[i]);
    }
}

TEST(TextForm, TheFormAndItsErrors) {
    EXPECT_EQ(text_of(LunarDate{2033, 11, 1, true}), "2033-11L-01");
    EXPECT_EQ(text_of(LunarDate{2033, 11, 1, false}), "2033-11-01");
    EXPECT_EQ(text_of(SolarDate{2033, 12, 22}), "2033-12-22");
    EXPECT_EQ(text_of(SolarDate{-44, 3, 15}), "-0044-03-15");
    EXPECT_EQ(text_of(SolarDate{0, 1, 1}), "0000-01-01");
    EXPECT_EQ(text_of(SolarDate{12345, 1, 2}), "12345-01-02");
    EXPECT_EQ(text_of(SolarDate{INT_MIN, 99, 0}), "-2147483648-99-00");
    EXPECT_EQ(text_of(SolarDate{2024, 100, 1}), "error");
    EXPECT_EQ(text_of(SolarDate{2024, 1, -1}), "error");

    // Too little room: value_too_large and ptr == last, at every length short of the text.
    const std::string whole = "2033-11L-01";
    for (std::size_t n = 0; n < whole.size(); ++n) {
        std::array<char, 16> text{};
        const auto r = to_chars(text.data(), text.data() + n, LunarDate{2033, 11, 1, true});
        EXPECT_EQ(r.ec, std::errc::value_too_large) << n;
        EXPECT_EQ(r.ptr, text.data() + n) << n;
    }

    struct Read {
        std::string_view text;
        std::errc ec;
        std::size_t used;
        LunarDate date;
    };
    const Read reads[] = {
        {"2033-11L-01", std::errc{}, 11, {2033, 11, 1, true}},
        {"2033-11-01 and more", std::errc{}, 10, {2033, 11, 1, false}},
        {"-0044-03-15", std::errc{}, 11, {-44, 3, 15, false}},
        {"2147483647-01-01", std::errc{}, 16, {INT_MAX, 1, 1, false}},
        {"-2147483648-01-01", std::errc{}, 17, {INT_MIN, 1, 1, false}},
        {"2147483648-01-01", std::errc::result_out_of_range, 16, {}},
        {"99999999999999999999-01-01", std::errc::result_out_of_range, 26, {}},
        {"203-11-01", std::errc::invalid_argument, 0, {}},
        {"2033-1-01", std::errc::invalid_argument, 0, {}},
        {"2033-11-1", std::errc::invalid_argument, 0, {}},
        {"2033-11l-01", std::errc::invalid_argument, 0, {}},
        {"+2033-11-01", std::errc::invalid_argument, 0, {}},
        {"", std::errc::invalid_argument, 0, {}},
        {"-", std::errc::invalid_argument, 0, {}},
    };
    for (const Read& r : reads) {
        LunarDate date{7, 7, 7, false};
        const auto result = from_chars(r.text.data(), r.text.data() + r.text.size(), date);
        EXPECT_EQ(result.ec, r.ec) << r.text;
        EXPECT_EQ(result.ptr, r.text.data() + r.used) << r.text;
        const LunarDate expected = r.ec == std::errc{} ? r.date : LunarDate{7, 7, 7, false};
        EXPECT_EQ(date, expected) << r.text;
    }
    // A solar date has no leap month.
    SolarDate solar{};
    const std::string_view leap = "2033-11L-01";
    EXPECT_EQ(from_chars(leap.data(), leap.data() + leap.size(), solar).ec,
              std::errc::invalid_argument);
}

// Compiled, the ways users write dates: from int variables, designated, and as constants.
constexpr SolarDate seollal = {.year = 2016, .month = 2, .day = 8};
static_assert(to_lunar(seollal) == LunarDate{.year = 2016, .month = 1, .day = 1, .leap = false});
static_assert(sys_days{*to_solar({2016, 1, 1, false})} == sys_days{2016y / 2 / 8});
static_assert(to_lunar(2016y / std::chrono::February / std::chrono::last) ==
              LunarDate{2016, 1, 22, false});

}  // namespace
}  // namespace lunisolar
