#include "solar.h"

#include <gtest/gtest.h>

#include "lunar_to_solar.h"

namespace calendar {
namespace {

TEST(Solar, LeapYearRuleTakesFourHundredBeforeHundredBeforeFour) {
    struct Case {
        std::int16_t year;
        bool leap;
    };
    for (const Case c :
         {Case{2000, true}, Case{1600, true}, Case{1900, false}, Case{2100, false},
          Case{1884, true}, Case{2024, true}, Case{1881, false}, Case{2043, false}}) {
        EXPECT_EQ(is_leap_year(c.year), c.leap) << c.year;
        EXPECT_EQ(set_february(c.year)[1], c.leap ? 29 : 28) << c.year;
    }
}

TEST(Solar, MonthTableHoldsFebruaryAsZeroAndSetFebruaryChangesOnlyFebruary) {
    EXPECT_EQ(solar_month_length[1], 0);
    const MonthLengths year = set_february(2000);
    for (std::size_t m = 0; m < 12; ++m) {
        if (m != 1) {
            EXPECT_EQ(year[m], solar_month_length[m]);
        }
    }
}

TEST(Solar, DayNumbersOfKnownDays) {
    EXPECT_EQ(day_number(1, 1, 1), 1);
    EXPECT_EQ(days_before_year(1), 0);
    EXPECT_EQ(day_number(1881, 1, 30), 686686);
    EXPECT_EQ(day_number(1970, 1, 1), 719163);
    EXPECT_EQ(day_number(1881, 3, 0), day_number(1881, 2, 28));  // day 0: the day before the 1st
    EXPECT_EQ(day_number(2000, 3, 0), day_number(2000, 2, 29));
    EXPECT_EQ(day_number(1882, 1, -31), day_number(1881, 11, 30));
}

// Every day from 1 to 1-1-3000 : the day number and its inverse agree, and walking the
// calendar with the month lengths gives day numbers one apart.
TEST(Solar, EveryDayNumberRoundTripsThroughItsDate) {
    std::int32_t dn = 0;
    for (std::int16_t year = 1; year < 3000; ++year) {
        const MonthLengths lengths = set_february(year);
        for (std::int16_t month = 1; month <= 12; ++month) {
            for (std::int16_t day = 1; day <= lengths[static_cast<std::size_t>(month - 1)]; ++day) {
                ++dn;
                ASSERT_EQ(day_number(year, month, day), dn) << year << '-' << month << '-' << day;
                ASSERT_EQ(solar_date_of_day_number(dn), (SolarDate{year, month, day, dn}));
            }
        }
    }
    EXPECT_EQ(dn, days_before_year(3000));
}

TEST(Solar, WeekdaysAndDayNamesOfKnownDays) {
    const std::int32_t epoch = day_number(1881, 1, 30);
    EXPECT_EQ(weekday_names[weekday_index(epoch)], "SUN");
    EXPECT_EQ(stem_names[day_stem_index(epoch)], "GAP");
    EXPECT_EQ(branch_names[day_branch_index(epoch)], "JAH");
    EXPECT_EQ(weekday_names[weekday_index(day_number(2026, 12, 23))], "WED");
    EXPECT_EQ(weekday_names[weekday_index(day_number(1970, 1, 1))], "THU");
    EXPECT_EQ(weekday_names[weekday_index(day_number(2000, 1, 1))], "SAT");
}

TEST(Solar, DayNamesRunThroughASixtyDayCycle) {
    for (std::int32_t dn = day_number(1881, 1, 1); dn < day_number(2045, 1, 1); ++dn) {
        ASSERT_EQ(day_stem_index(dn + 60), day_stem_index(dn));
        ASSERT_EQ(day_branch_index(dn + 60), day_branch_index(dn));
        ASSERT_EQ(day_stem_index(dn + 1), (day_stem_index(dn) + 1) % 10);
        ASSERT_EQ(day_branch_index(dn + 1), (day_branch_index(dn) + 1) % 12);
        ASSERT_EQ(weekday_index(dn + 1), (weekday_index(dn) + 1) % 7);
        // A stem and a branch of the same parity: only 60 of the 120 pairs occur.
        ASSERT_EQ(day_stem_index(dn) % 2, day_branch_index(dn) % 2);
    }
}

// The names the programs print come from lookup tables; each must name every day and every
// year of the range as the index formulas do.
TEST(Solar, LookedUpNamesAgreeWithTheFormulas) {
    for (std::int32_t dn = day_number(1881, 1, 1); dn < day_number(2045, 1, 1); ++dn) {
        ASSERT_EQ(weekday_name(dn).view(), weekday_names[weekday_index(dn)]) << dn;
        const CycleName& day = day_name(dn);
        ASSERT_EQ(day.stem.view(), stem_names[day_stem_index(dn)]) << dn;
        ASSERT_EQ(day.branch.view(), branch_names[day_branch_index(dn)]) << dn;
    }
    for (std::int16_t year = FIRST_YEAR; year <= LAST_YEAR; ++year) {
        const CycleName& names = year_name(year);
        EXPECT_EQ(names.stem.view(), stem_names[year_stem_index(year)]) << year;
        EXPECT_EQ(names.branch.view(), branch_names[year_branch_index(year)]) << year;
        EXPECT_EQ(names.animal.view(), animal_names[year_branch_index(year)]) << year;
    }
}

TEST(Solar, YearNamesAndAnimals) {
    struct Case {
        std::int16_t year;
        const char* stem;
        const char* branch;
        const char* animal;
    };
    for (const Case c : {Case{1881, "SIN", "SAH", "SNAKE"}, Case{2043, "GYE", "HAE", "PIG"},
                         Case{1984, "GAP", "JAH", "MOUSE"}, Case{2016, "BYEONG", "SIN", "MONKEY"},
                         Case{2026, "BYEONG", "OH", "HORSE"}}) {
        EXPECT_EQ(stem_names[year_stem_index(c.year)], c.stem) << c.year;
        EXPECT_EQ(branch_names[year_branch_index(c.year)], c.branch) << c.year;
        EXPECT_EQ(animal_names[year_branch_index(c.year)], c.animal) << c.year;
    }
}

}  // namespace
}  // namespace calendar
