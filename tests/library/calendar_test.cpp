// The library's conversions, lengths and names, against the table read slot by slot and
// against the calendars' own rules, on every day of the table.
#include <gtest/gtest.h>
#include <lunisolar/calendar.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "support/dates.h"
#include "table_rows.h"

namespace lunisolar {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

// Conversions at compile time.
static_assert(to_solar({2016, 1, 1, false}) == SolarDate{2016, 2, 8});
static_assert(to_lunar(SolarDate{2033, 12, 22}) == LunarDate{2033, 11, 1, true});
static_assert(first_solar_day == SolarDate{1881, 1, 30});
static_assert(last_solar_day == SolarDate{2101, 1, 28});
// KASI's years end with lunar 2050, and the computed years follow, to 2100.
static_assert(last_published_lunar_year == 2050 && last_lunar_year == 2100);
static_assert(!is_computed(SolarDate{2051, 2, 10}) && is_computed(SolarDate{2051, 2, 11}));
static_assert(!is_computed(2050) && is_computed(2051) && is_computed(2100) && !is_computed(2101));
static_assert(romanized(year_ganji(2016)) == "BYEONG-SIN");

TEST(Gregorian, LeapYearsAndMonthLengths) {
    struct Case {
        std::int16_t year, month;
        int days;
    };
    for (const Case c : {Case{2000, 2, 29}, Case{1600, 2, 29}, Case{1900, 2, 28}, Case{2100, 2, 28},
                         Case{1884, 2, 29}, Case{2024, 2, 29}, Case{1881, 2, 28}, Case{2043, 2, 28},
                         Case{2043, 1, 31}, Case{2043, 4, 30}, Case{2043, 12, 31}, Case{2043, 0, 0},
                         Case{2043, 13, 0}, Case{2043, -1, 0}}) {
        EXPECT_EQ(detail::days_in_month({c.year, c.month, 1}), c.days) << c.year << '-' << c.month;
        EXPECT_EQ(is_valid(SolarDate{c.year, c.month, static_cast<std::int16_t>(c.days)}),
                  c.days > 0);
        EXPECT_FALSE(is_valid(SolarDate{c.year, c.month, static_cast<std::int16_t>(c.days + 1)}));
    }
    // And the same as std::chrono on every month of four centuries.
    for (std::int16_t year = 1800; year < 2200; ++year) {
        for (std::int16_t month = 1; month <= 12; ++month) {
            const auto last = std::chrono::year{year} /
                              std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last;
            ASSERT_EQ(detail::days_in_month({year, month, 1}),
                      static_cast<int>(static_cast<unsigned>(last.day())));
        }
    }
}

TEST(Gregorian, DaysCountBackFromTheFirstOfTheMonth) {
    using detail::day_number;
    EXPECT_EQ(day_number({1, 1, 1}), 1);
    EXPECT_EQ(day_number({1881, 1, 30}), 686686);
    EXPECT_EQ(day_number({1970, 1, 1}), 719163);
    EXPECT_EQ(day_number({1881, 3, 0}),
              day_number({1881, 2, 28}));  // day 0: the day before the 1st
    EXPECT_EQ(day_number({2000, 3, 0}), day_number({2000, 2, 29}));
    EXPECT_EQ(day_number({1882, 1, -31}), day_number({1881, 11, 30}));
    EXPECT_EQ(day_number({2043, 1, -32768}), day_number({1953, 4, 14}));
}

// The lunar date of a day, by walking the printed rows' year totals and slots from its first
// day.
LunarDate walk_the_table(std::int32_t dn) {
    using namespace derivation;
    static const LunarMonthTable table = parse_table_rows();
    std::int32_t offset = dn - EPOCH_DAY_NUMBER + 1;
    std::size_t r = 0;
    while (offset > row_days(table[r])) offset -= row_days(table[r++]);
    const LunarYearRow& row = table[r];
    std::int16_t month = 0;
    std::size_t slot = 0;
    for (;; ++slot) {
        if (is_regular_code(row[slot])) ++month;
        if (slot_days(row[slot]) >= offset) break;
        offset -= slot_days(row[slot]);
    }
    return {static_cast<std::int16_t>(FIRST_YEAR + static_cast<int>(r)), month,
            static_cast<std::int16_t>(offset), is_leap_code(row[slot])};
}

// Every solar day of the table: the lunar date is the table's, it follows the day before by one
// day or starts the next month, and it converts back; all three ways of asking agree.
TEST(Conversions, EverySolarDayOfTheTable) {
    std::optional<LunarDate> previous;
    int days = 0;
    testing::for_each_solar_date(first_solar_day, last_solar_day, [&](SolarDate solar) {
        const sys_days day{year_month_day(solar)};
        const std::optional<LunarDate> lunar = to_lunar(solar);
        ASSERT_TRUE(lunar) << ::testing::PrintToString(solar);
        ASSERT_EQ(*lunar, walk_the_table(detail::day_number(solar)));
        ASSERT_EQ(to_lunar(day), lunar);
        ASSERT_EQ(to_lunar(year_month_day(solar)), lunar);
        ASSERT_EQ(to_solar(*lunar), solar);
        // The day as a calendar shows it, looked up, against std::chrono and the cycle's rule.
        const CalendarDay expected{solar, *lunar, std::chrono::weekday{day},
                                   year_ganji(lunar->year), day_ganji(day)};
        ASSERT_EQ(calendar_day(solar), expected);
        ASSERT_EQ(calendar_day(*lunar), expected);
        ASSERT_EQ(weekday_of(solar), expected.weekday);
        ASSERT_EQ(day_ganji(solar), expected.day_name);
        // A day is of a computed year exactly when its lunar year follows KASI's last.
        const bool computed = lunar->year > last_published_lunar_year;
        ASSERT_EQ(is_computed(solar), computed) << ::testing::PrintToString(solar);
        ASSERT_EQ(is_computed(day), computed);
        ASSERT_EQ(is_computed(year_month_day(solar)), computed);
        ASSERT_EQ(is_computed(*lunar), computed);
        ASSERT_EQ(is_computed(lunar->year), computed);
        if (previous) {
            const bool next_day = lunar->year == previous->year &&
                                  lunar->month == previous->month &&
                                  lunar->leap == previous->leap && lunar->day == previous->day + 1;
            const bool next_month =
                lunar->day == 1 &&
                previous->day == lunar_month_days(previous->year, previous->month, previous->leap);
            ASSERT_TRUE(next_day || next_month) << ::testing::PrintToString(solar);
        }
        previous = lunar;
        ++days;
    });
    EXPECT_EQ(first_solar_day, (SolarDate{1881, 1, 30}));
    EXPECT_EQ(days, detail::TABLE_DAYS);
    EXPECT_EQ(*previous,
              (LunarDate{last_lunar_year, 12,
                         static_cast<std::int16_t>(lunar_month_days(last_lunar_year, 12, false)),
                         false}));
}

// Every lunar date of the table: the solar dates run on one day at a time from the table's
// first day to its last.
TEST(Conversions, EveryLunarDateOfTheTable) {
    sys_days expected{year_month_day(first_solar_day)};
    testing::for_each_lunar_date(first_lunar_year, last_lunar_year, [&](LunarDate lunar) {
        const std::optional<SolarDate> solar = to_solar(lunar);
        ASSERT_TRUE(solar);
        ASSERT_EQ(*solar, solar_date(expected));
        ASSERT_EQ(to_lunar(*solar), lunar);
        expected += std::chrono::days{1};
    });
    EXPECT_EQ(solar_date(expected - std::chrono::days{1}), last_solar_day);
}

TEST(Conversions, WhatDoesNotExistHasNoAnswer) {
    const sys_days first{year_month_day(first_solar_day)};
    const sys_days last{year_month_day(last_solar_day)};
    for (const SolarDate s :
         {SolarDate{2023, 2, 29}, SolarDate{2024, 2, 30}, SolarDate{2000, 4, 31},
          SolarDate{2000, 0, 1}, SolarDate{2000, 13, 1}, SolarDate{2000, 1, 0},
          SolarDate{2000, 1, -1}, SolarDate{2000, 257, 1}, SolarDate{2000, 1, 257},
          SolarDate{1881, 1, 29}, SolarDate{1800, 6, 1}, SolarDate{-32768, 1, 1},
          solar_date(first - std::chrono::days{1}), solar_date(last + std::chrono::days{1}),
          SolarDate{32767, 12, 31}}) {
        EXPECT_EQ(to_lunar(s), std::nullopt) << ::testing::PrintToString(s);
        EXPECT_EQ(to_lunar(year_month_day(s)), std::nullopt);
        EXPECT_FALSE(is_computed(s)) << ::testing::PrintToString(s);
        EXPECT_FALSE(is_computed(year_month_day(s)));
    }
    EXPECT_FALSE(is_computed(last + std::chrono::days{1}));
    EXPECT_FALSE(is_computed(sys_days{std::chrono::days{-100'000'000}}));
    for (const int year : {INT_MIN, 0, 1880, 1881, 2050, 2101, INT_MAX}) {
        EXPECT_FALSE(is_computed(year)) << year;
    }
    EXPECT_EQ(to_lunar(first - std::chrono::days{1}), std::nullopt);
    EXPECT_EQ(to_lunar(last + std::chrono::days{1}), std::nullopt);
    EXPECT_EQ(to_lunar(sys_days{std::chrono::days{-100'000'000}}), std::nullopt);
    EXPECT_EQ(calendar_day(solar_date(first - std::chrono::days{1})), std::nullopt);
    EXPECT_EQ(calendar_day(solar_date(last + std::chrono::days{1})), std::nullopt);
    EXPECT_EQ(calendar_day(SolarDate{2023, 2, 29}), std::nullopt);
    EXPECT_EQ(calendar_day(LunarDate{2033, 7, 1, true}), std::nullopt);
    EXPECT_FALSE(weekday_of(SolarDate{2023, 2, 29}).ok());
    EXPECT_EQ(weekday_of(SolarDate{1800, 1, 1}), std::chrono::Wednesday);

    for (const LunarDate l :
         {LunarDate{1881, 1, 30, false},  // month 1 of 1881 has 29 days
          LunarDate{1881, 7, 30, true},   // so has its leap month 7
          LunarDate{1881, 6, 1, true},    // which follows month 7, not 6
          LunarDate{2043, 12, 1, true},   // 2043 repeats no month
          LunarDate{2033, 7, 1, true},    // 2033 repeats month 11
          LunarDate{2016, 0, 1, false}, LunarDate{2016, 13, 1, false}, LunarDate{2016, 1, 0, false},
          LunarDate{2016, 1, 31, false}, LunarDate{1880, 12, 1, false},
          LunarDate{static_cast<std::int16_t>(last_lunar_year + 1), 1, 1, false},
          LunarDate{2060, 1, 31, false}, LunarDate{2099, 2, 1, true},  // 2099 repeats month 3
          LunarDate{-32768, 1, 1, false}}) {
        EXPECT_EQ(to_solar(l), std::nullopt) << ::testing::PrintToString(l);
        EXPECT_FALSE(is_computed(l)) << ::testing::PrintToString(l);
    }
}

TEST(Conversions, DatesOfNote) {
    struct Case {
        SolarDate solar;
        LunarDate lunar;
    };
    for (const Case c : {
             Case{{1881, 1, 30}, {1881, 1, 1, false}}, Case{{1881, 8, 24}, {1881, 7, 30, false}},
             Case{{1881, 8, 25}, {1881, 7, 1, true}}, Case{{1881, 9, 22}, {1881, 7, 29, true}},
             Case{{1881, 9, 23}, {1881, 8, 1, false}},
             Case{{1966, 1, 22}, {1966, 1, 1, false}},  // Korean time, not China's
             Case{{2016, 2, 7}, {2015, 12, 29, false}}, Case{{2016, 2, 8}, {2016, 1, 1, false}},
             Case{{2033, 12, 22}, {2033, 11, 1, true}}, Case{{2043, 12, 31}, {2043, 12, 1, false}},
             Case{{2044, 1, 29}, {2043, 12, 30, false}},
             Case{{2051, 2, 10}, {2050, 12, 29, false}},  // KASI's last day
             Case{{2051, 2, 11}, {2051, 1, 1, false}},    // the first computed day
             Case{{2074, 8, 22}, {2074, 6, 30, true}},    // the new moon at 00:00:30 the next day
             Case{{2074, 8, 23}, {2074, 7, 1, false}},
             Case{{2101, 1, 28}, {2100, 12, 29, false}},  // the table's last day
         }) {
        EXPECT_EQ(to_lunar(c.solar), c.lunar);
        EXPECT_EQ(to_solar(c.lunar), c.solar);
    }
    EXPECT_EQ(year_month_day(SolarDate{2016, 2, 8}), std::chrono::year{2016} / 2 / 8);
    EXPECT_EQ(solar_date(std::chrono::year{2016} / 2 / 8), (SolarDate{2016, 2, 8}));
}

TEST(Lengths, MonthsAndYearsOfTheTableAndOutsideIt) {
    EXPECT_EQ(leap_month(1881), 7);
    EXPECT_EQ(leap_month(2033), 11);
    EXPECT_EQ(leap_month(2043), 0);
    EXPECT_EQ(leap_month(1880), 0);
    EXPECT_EQ(lunar_year_days(1881), 384);
    EXPECT_EQ(lunar_year_days(1880), 0);
    EXPECT_EQ(lunar_year_days(static_cast<std::int16_t>(last_lunar_year + 1)), 0);
    EXPECT_EQ(lunar_month_days(1881, 7, true), 29);
    EXPECT_EQ(lunar_month_days(1881, 7, false), 30);
    EXPECT_EQ(lunar_month_days(1881, 6, true), 0);
    EXPECT_EQ(lunar_month_days(1881, 13, false), 0);
    EXPECT_EQ(lunar_month_days(1880, 1, false), 0);
    // A year is its months.
    for (std::int16_t year = first_lunar_year; year <= last_lunar_year; ++year) {
        int days = 0;
        for (std::int16_t month = 1; month <= 12; ++month) {
            days += lunar_month_days(year, month, false) + lunar_month_days(year, month, true);
            EXPECT_EQ(lunar_month_days(year, month, true) != 0, leap_month(year) == month);
        }
        EXPECT_EQ(days, lunar_year_days(year)) << year;
    }
}

TEST(Names, YearsAndTheirAnimals) {
    struct Case {
        std::int16_t year;
        std::string_view name, hangul, hanja, animal, animal_hangul;
    };
    for (const Case& c : {Case{1881, "SIN-SAH", "신사", "辛巳", "SNAKE", "뱀"},
                          Case{2043, "GYE-HAE", "계해", "癸亥", "PIG", "돼지"},
                          Case{1984, "GAP-JAH", "갑자", "甲子", "MOUSE", "쥐"},
                          Case{2016, "BYEONG-SIN", "병신", "丙申", "MONKEY", "원숭이"},
                          Case{2026, "BYEONG-OH", "병오", "丙午", "HORSE", "말"},
                          Case{4, "GAP-JAH", "갑자", "甲子", "MOUSE", "쥐"},
                          Case{-56, "GAP-JAH", "갑자", "甲子", "MOUSE", "쥐"},
                          Case{-32768, "EEM-JAH", "임자", "壬子", "MOUSE", "쥐"}}) {
        const Ganji g = year_ganji(c.year);
        EXPECT_EQ(romanized(g), c.name) << c.year;
        EXPECT_EQ(hangul(g), c.hangul) << c.year;
        EXPECT_EQ(hanja(g), c.hanja) << c.year;
        EXPECT_EQ(animal(g), c.animal) << c.year;
        EXPECT_EQ(animal_hangul(g), c.animal_hangul) << c.year;
    }
}

// The sixty names are sixty different pairs; the sixty other pairs name nothing.
TEST(Names, OnlyPairsOfTheSameParityAreNames) {
    std::set<std::string_view> names;
    for (std::uint8_t stem = 0; stem < 12; ++stem) {
        for (std::uint8_t branch = 0; branch < 14; ++branch) {
            const Ganji g{stem, branch};
            const bool named = stem < 10 && branch < 12 && stem % 2 == branch % 2;
            EXPECT_EQ(!romanized(g).empty(), named);
            EXPECT_EQ(!hangul(g).empty(), named);
            EXPECT_EQ(!hanja(g).empty(), named);
            EXPECT_EQ(!animal(g).empty(), named);
            EXPECT_EQ(!animal_hangul(g).empty(), named);
            EXPECT_EQ(!revised_romanization(g).empty(), named);
            EXPECT_EQ(!animal_english(g).empty(), named);
            if (named) names.insert(romanized(g));
        }
    }
    EXPECT_EQ(names.size(), 60u);
}

// The sixty names as the programs print them, in the order of the cycle: place p pairs stem
// p mod 10 with branch p mod 12, and the year 1984 + p bears the name of place p.
TEST(Names, TheSixtyNamesInTheOrderOfTheCycle) {
    const std::array<std::string_view, 60> cycle = {
        "GAP-JAH",    "EUL-CHOOK",   "BYEONG-EEN", "JEONG-MYO", "MOO-JIN",    "GEE-SAH",
        "GYEONG-OH",  "SIN-MEE",     "EEM-SIN",    "GYE-YOU",   "GAP-SUL",    "EUL-HAE",
        "BYEONG-JAH", "JEONG-CHOOK", "MOO-EEN",    "GEE-MYO",   "GYEONG-JIN", "SIN-SAH",
        "EEM-OH",     "GYE-MEE",     "GAP-SIN",    "EUL-YOU",   "BYEONG-SUL", "JEONG-HAE",
        "MOO-JAH",    "GEE-CHOOK",   "GYEONG-EEN", "SIN-MYO",   "EEM-JIN",    "GYE-SAH",
        "GAP-OH",     "EUL-MEE",     "BYEONG-SIN", "JEONG-YOU", "MOO-SUL",    "GEE-HAE",
        "GYEONG-JAH", "SIN-CHOOK",   "EEM-EEN",    "GYE-MYO",   "GAP-JIN",    "EUL-SAH",
        "BYEONG-OH",  "JEONG-MEE",   "MOO-SIN",    "GEE-YOU",   "GYEONG-SUL", "SIN-HAE",
        "EEM-JAH",    "GYE-CHOOK",   "GAP-EEN",    "EUL-MYO",   "BYEONG-JIN", "JEONG-SAH",
        "MOO-OH",     "GEE-MEE",     "GYEONG-SIN", "SIN-YOU",   "EEM-SUL",    "GYE-HAE",
    };
    for (int place = 0; place < 60; ++place) {
        const Ganji g{static_cast<std::uint8_t>(place % 10), static_cast<std::uint8_t>(place % 12)};
        EXPECT_EQ(romanized(g), cycle[static_cast<std::size_t>(place)]) << place;
        EXPECT_EQ(romanized(year_ganji(1984 + place)), cycle[static_cast<std::size_t>(place)])
            << 1984 + place;
    }
}

// The sixty names in the Revised Romanization, each beside its hangul, as the Romanization
// writes the two syllables as one word: a stem's final ㅂ or ㄹ before a branch's silent ㅇ as the
// sound it makes there (갑인 Gabin, 갑오 Gabo, 을유 Euryu), no tensing written (갑자 Gapja), a
// final ㅇ before a vowel kept (병오 Byeongo); and the animals in English.
TEST(Names, TheSixtyNamesInTheRevisedRomanization) {
    struct Name {
        std::string_view hangul, revised;
    };
    const std::array<Name, 60> cycle = {{
        {"갑자", "Gapja"},     {"을축", "Eulchuk"},   {"병인", "Byeongin"},  {"정묘", "Jeongmyo"},
        {"무진", "Mujin"},     {"기사", "Gisa"},      {"경오", "Gyeongo"},   {"신미", "Sinmi"},
        {"임신", "Imsin"},     {"계유", "Gyeyu"},     {"갑술", "Gapsul"},    {"을해", "Eulhae"},
        {"병자", "Byeongja"},  {"정축", "Jeongchuk"}, {"무인", "Muin"},      {"기묘", "Gimyo"},
        {"경진", "Gyeongjin"}, {"신사", "Sinsa"},     {"임오", "Imo"},       {"계미", "Gyemi"},
        {"갑신", "Gapsin"},    {"을유", "Euryu"},     {"병술", "Byeongsul"}, {"정해", "Jeonghae"},
        {"무자", "Muja"},      {"기축", "Gichuk"},    {"경인", "Gyeongin"},  {"신묘", "Sinmyo"},
        {"임진", "Imjin"},     {"계사", "Gyesa"},     {"갑오", "Gabo"},      {"을미", "Eulmi"},
        {"병신", "Byeongsin"}, {"정유", "Jeongyu"},   {"무술", "Musul"},     {"기해", "Gihae"},
        {"경자", "Gyeongja"},  {"신축", "Sinchuk"},   {"임인", "Imin"},      {"계묘", "Gyemyo"},
        {"갑진", "Gapjin"},    {"을사", "Eulsa"},     {"병오", "Byeongo"},   {"정미", "Jeongmi"},
        {"무신", "Musin"},     {"기유", "Giyu"},      {"경술", "Gyeongsul"}, {"신해", "Sinhae"},
        {"임자", "Imja"},      {"계축", "Gyechuk"},   {"갑인", "Gabin"},     {"을묘", "Eulmyo"},
        {"병진", "Byeongjin"}, {"정사", "Jeongsa"},   {"무오", "Muo"},       {"기미", "Gimi"},
        {"경신", "Gyeongsin"}, {"신유", "Sinyu"},     {"임술", "Imsul"},     {"계해", "Gyehae"},
    }};
    const std::array<std::string_view, 12> animals = {"Rat",    "Ox",      "Tiger", "Rabbit",
                                                      "Dragon", "Snake",   "Horse", "Goat",
                                                      "Monkey", "Rooster", "Dog",   "Pig"};
    for (int place = 0; place < 60; ++place) {
        const Ganji g = year_ganji(1984 + place);
        const Name& name = cycle[static_cast<std::size_t>(place)];
        EXPECT_EQ(hangul(g), name.hangul) << place;
        EXPECT_EQ(revised_romanization(g), name.revised) << name.hangul;
        EXPECT_EQ(animal_english(g), animals[static_cast<std::size_t>(place % 12)]) << place;
    }
    static_assert(revised_romanization(year_ganji(2027)) == "Jeongmi");
    static_assert(animal_english(year_ganji(2027)) == "Goat");
}

// The day's names and the weekday, on every day of the table and past both ends: one step a
// day, a name of the cycle every day, the same name sixty days on.
TEST(Names, DaysRunThroughTheCycle) {
    EXPECT_EQ(romanized(day_ganji(first_solar_day)), "GAP-JAH");
    EXPECT_EQ(weekday_name(std::chrono::weekday{sys_days{year_month_day(first_solar_day)}}), "SUN");
    EXPECT_EQ(weekday_name(std::chrono::weekday{sys_days{std::chrono::year{2026} / 12 / 23}}),
              "WED");
    EXPECT_EQ(weekday_name(std::chrono::weekday{8}), "");
    EXPECT_EQ(romanized(day_ganji(SolarDate{2023, 2, 29})), "");
    EXPECT_EQ(romanized(day_ganji(SolarDate{1, 1, 1})), "GEE-MYO");
    Ganji before = day_ganji(SolarDate{1800, 12, 31});
    testing::for_each_solar_date({1801, 1, 1}, {2100, 12, 31}, [&](SolarDate solar) {
        const sys_days day{year_month_day(solar)};
        const Ganji g = day_ganji(solar);
        ASSERT_EQ(day_ganji(day), g);
        ASSERT_EQ(g, (Ganji{static_cast<std::uint8_t>((before.stem + 1) % 10),
                            static_cast<std::uint8_t>((before.branch + 1) % 12)}));
        ASSERT_EQ(day_ganji(day + std::chrono::days{60}), g);
        ASSERT_FALSE(romanized(g).empty());
        before = g;
    });
}

// Month 1 of a year takes its stem from the year's: GAP and GEE years start with BYEONG-EEN,
// EUL and GYEONG years with MOO-EEN, and so on; the months then follow the cycle, and month 1
// follows month 12 of the year before.
TEST(Names, MonthsFollowTheCycleAcrossYears) {
    EXPECT_EQ(romanized(month_ganji({1984, 1, 1, false})), "BYEONG-EEN");  // GAP-JAH year
    EXPECT_EQ(romanized(month_ganji({1989, 1, 1, false})), "BYEONG-EEN");  // GEE-SAH year
    EXPECT_EQ(romanized(month_ganji({1985, 1, 1, false})), "MOO-EEN");     // EUL-CHOOK year
    EXPECT_EQ(romanized(month_ganji({2033, 11, 1, true})),
              romanized(month_ganji({2033, 11, 1, false})));
    EXPECT_EQ(romanized(month_ganji({2033, 0, 1, false})), "");
    EXPECT_EQ(romanized(month_ganji({2033, 13, 1, false})), "");
    // A month that does not exist names nothing: a leap mark on a month that the year does not
    // repeat, a year outside the table.
    EXPECT_EQ(romanized(month_ganji({2024, 5, 1, true})), "");
    EXPECT_EQ(romanized(month_ganji({first_lunar_year - 1, 12, 1, false})), "");
    EXPECT_EQ(romanized(month_ganji({last_lunar_year + 1, 1, 1, false})), "");
    Ganji before = month_ganji({first_lunar_year, 1, 1, false});
    before = {static_cast<std::uint8_t>((before.stem + 9) % 10),
              static_cast<std::uint8_t>((before.branch + 11) % 12)};
    for (int year = first_lunar_year; year <= last_lunar_year; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const Ganji g = month_ganji({year, month, 1, false});
            ASSERT_EQ(g, (Ganji{static_cast<std::uint8_t>((before.stem + 1) % 10),
                                static_cast<std::uint8_t>((before.branch + 1) % 12)}))
                << year << '-' << month;
            before = g;
        }
    }
}

}  // namespace
}  // namespace lunisolar
