// The month table against two references that know nothing of it: the dates of Seollal and
// Chuseok that KASI publishes, and ICU's astronomical Korean calendar.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "converter_range.h"
#include "support/dates.h"
#include "support/icu_comparison.h"
#include "support/tsv.h"

namespace lunisolar {
namespace {

struct Holiday {
    int lunar_year;
    int month;
    int day;
    SolarDate solar;
};

std::vector<Holiday> published_holidays() {
    std::vector<Holiday> holidays;
    for (const auto& f : testing::read_tsv(KOREAN_HOLIDAYS_TSV)) {
        EXPECT_EQ(f.size(), 3U);
        if (f.size() != 3) continue;
        const int year = std::stoi(f[0]);
        holidays.push_back({year, 1, 1, testing::solar_date_of(f[1])});
        holidays.push_back({year, 8, 15, testing::solar_date_of(f[2])});
    }
    return holidays;
}

TEST(PublishedHolidays, BothConvertersGiveEverySeollalAndChuseok) {
    const std::vector<Holiday> holidays = published_holidays();
    ASSERT_EQ(holidays.size(), 2 * std::size_t{converters::year_count});
    for (const Holiday& h : holidays) {
        const LunarDate lunar{h.lunar_year, h.month, h.day, false};
        EXPECT_EQ(to_solar(lunar), h.solar);
        EXPECT_EQ(to_lunar(h.solar), lunar);
    }
}

// ICU 72 reckons the new moons by an approximate astronomy, which departs from the published
// calendar in these months of ours and nowhere else: it puts a leap month at the end of 1889
// (and so names our 1890-01, 1890-02 and leap 1890-02 as leap 1889-12, 1890-01 and 1890-02),
// and it starts our 1896-01 and 2017-02 a day late (the new moon of 2017-02-26 fell at 23:58 in
// Korea).
struct KnownMonth {
    std::int16_t lunar_year, month;
    bool leap;
    std::int16_t solar_year, solar_month, solar_day;  // its first day
    std::int16_t days;
};
constexpr KnownMonth months_icu_departs_in[] = {
    {1890, 1, false, 1890, 1, 21, 29}, {1890, 2, false, 1890, 2, 19, 30},
    {1890, 2, true, 1890, 3, 21, 29},  {1896, 1, false, 1896, 2, 13, 30},
    {2017, 2, false, 2017, 2, 26, 30},
};

// Our date of a day in one of those months, or nothing.
std::optional<testing::IcuLunarDate> known_departure(std::int32_t dn) {
    for (const KnownMonth& k : months_icu_departs_in) {
        const std::int32_t first =
            testing::day_number(SolarDate{k.solar_year, k.solar_month, k.solar_day});
        if (dn >= first && dn < first + k.days) {
            return testing::IcuLunarDate{k.lunar_year, k.month, k.leap, dn - first + 1};
        }
    }
    return std::nullopt;
}

// The years that KASI published: the ICU that the build links may be older than 78, which
// reckons the years after 2050 otherwise (LibraryMonths.AgreeWithIcusKoreanCalendar holds the
// whole table to node's ICU).
TEST(IcuDangiCalendar, AgreesOnEveryPublishedDayButTheKnownDepartures) {
    testing::IcuDangi icu;
    int compared = 0;
    int agreed = 0;
    int departed = 0;
    const std::int32_t last_published =
        testing::day_number(*to_solar({last_published_lunar_year + 1, 1, 1, false})) - 1;
    for (std::int32_t dn = testing::day_number(first_solar_day); dn <= last_published; ++dn) {
        const testing::IcuLunarDate ours = testing::our_lunar_date(dn);
        const testing::IcuLunarDate theirs = icu.lunar_date(dn);
        const SolarDate solar = solar_date(testing::sys_days_of(dn));
        ++compared;
        if (const auto known = known_departure(dn)) {
            ++departed;
            EXPECT_EQ(ours, *known) << ::testing::PrintToString(solar);
            EXPECT_NE(ours, theirs) << ::testing::PrintToString(solar);
        } else {
            EXPECT_EQ(ours, theirs) << ::testing::PrintToString(solar);
        }
        if (ours == theirs) ++agreed;
    }
    EXPECT_EQ(compared, 62103);  // 1881-01-30 to 2051-02-10
    EXPECT_EQ(departed, 148);
    EXPECT_EQ(agreed, compared - departed);
    std::cout << "compared " << compared << " days with ICU " << U_ICU_VERSION << ": agreed on "
              << agreed << ", differed on " << compared - agreed << " (" << departed
              << " known departures)\n";
}

}  // namespace
}  // namespace lunisolar
