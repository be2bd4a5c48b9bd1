// The library against the months and the names that the KASI-standard calendar gives: every
// lunar month from 1881-01 to 2050-11 with its first day and length, and the names of the
// year, the month and the day, in hangul and in hanja, of two days of every month.
#include <gtest/gtest.h>
#include <lunisolar/calendar.h>

#include <string>
#include <vector>

#include "support/dates.h"
#include "support/tsv.h"

namespace lunisolar {
namespace {

using testing::read_tsv;
using testing::solar_date_of;

int number(const std::string& text) { return std::stoi(text); }

struct Month {
    int year, month;
    bool leap;
    int days;  // 0 where the file leaves it blank
    SolarDate first;

    friend bool operator==(const Month&, const Month&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Month& m) {
        return os << m.year << '-' << m.month << (m.leap ? " leap" : "") << ": " << m.days
                  << " days from " << testing::text_of(m.first);
    }
};

// The table's months of the years that KASI published, 1881 to 2050, in the order of the
// calendar.
std::vector<Month> published_months() {
    std::vector<Month> months;
    for (int year = first_lunar_year; year <= last_published_lunar_year; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                const int days = lunar_month_days(year, month, leap);
                if (days == 0) continue;
                months.push_back({year, month, leap, days, *to_solar({year, month, 1, leap})});
            }
        }
    }
    return months;
}

TEST(KasiMonths, TheTableHoldsExactlyThePublishedMonths) {
    std::vector<Month> published;
    for (const auto& f : read_tsv(KASI_MONTHS_TSV)) {
        ASSERT_EQ(f.size(), 5u);
        published.push_back({number(f[0]), number(f[1]), f[2] == "1",
                             f[3].empty() ? 0 : std::stoi(f[3]), solar_date_of(f[4])});
    }
    ASSERT_FALSE(published.empty());
    std::vector<Month> ours = published_months();
    // The file ends on solar 2050-12-31, in lunar 2050-11; the table's last months, the rest of
    // 2050, come from ICU's Korean calendar.
    ASSERT_EQ(published.back().days, 0);
    ASSERT_EQ(ours.size(), published.size() + 1);
    EXPECT_EQ(ours.back(), (Month{2050, 12, false, 29, {2051, 1, 13}}));
    EXPECT_EQ(ours[ours.size() - 2], (Month{2050, 11, false, 30, {2050, 12, 14}}));
    for (std::size_t i = 0; i < published.size(); ++i) {
        Month expected = published[i];
        if (expected.days == 0) expected.days = ours[i].days;
        EXPECT_EQ(ours[i], expected);
    }
    // The computed years follow on the next day.
    EXPECT_EQ(to_solar({last_published_lunar_year + 1, 1, 1, false}), (SolarDate{2051, 2, 11}));
    EXPECT_FALSE(is_computed(SolarDate{2051, 2, 10}));
    EXPECT_TRUE(is_computed(SolarDate{2051, 2, 11}));
}

TEST(KasiGanji, EveryNameAgrees) {
    int lines = 0;
    for (const auto& f : read_tsv(KASI_GANJI_TSV)) {
        ASSERT_EQ(f.size(), 11u);
        const LunarDate lunar{number(f[0]), number(f[1]), number(f[3]), f[2] == "1"};
        const SolarDate solar = solar_date_of(f[4]);
        EXPECT_EQ(to_solar(lunar), solar);
        const Ganji year = year_ganji(lunar.year);
        const Ganji month = month_ganji(lunar);
        const Ganji day = day_ganji(solar);
        EXPECT_EQ(std::string(hangul(year)) + "년", f[5]) << f[4];
        EXPECT_EQ(std::string(hangul(month)) + "월", f[6]) << f[4];
        EXPECT_EQ(std::string(hangul(day)) + "일", f[7]) << f[4];
        EXPECT_EQ(std::string(hanja(year)) + "年", f[8]) << f[4];
        EXPECT_EQ(std::string(hanja(month)) + "月", f[9]) << f[4];
        EXPECT_EQ(std::string(hanja(day)) + "日", f[10]) << f[4];
        ++lines;
    }
    EXPECT_GT(lines, 0);
}

}  // namespace
}  // namespace lunisolar
