// The month table read back: the format of every row, and what the converters' years hold.
#include <gtest/gtest.h>
#include <lunisolar/calendar.h>

#include <map>
#include <string>
#include <vector>

#include "converter_range.h"
#include "table_derivation.h"

namespace lunisolar::derivation {
namespace {

constexpr std::size_t converter_years = converters::year_count;

std::string codes_of(std::int16_t year) {
    std::string s;
    for (const MonthCode code : lunar_month_table[row_index(year)]) {
        s += static_cast<char>('0' + static_cast<int>(code));
    }
    return s;
}

TEST(LunarTable, EveryRowKeepsTheRowInvariants) {
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) {
        const LunarYearRow& row = lunar_month_table[r];
        int regular = 0;
        int leap = 0;
        for (std::size_t s = 0; s < SLOTS_PER_YEAR; ++s) {
            if (is_regular_code(row[s])) ++regular;
            if (is_leap_code(row[s])) {
                ++leap;
                EXPECT_GE(s, 2u) << "leap month too early in " << FIRST_YEAR + r;
                EXPECT_LE(s, 11u) << "leap month too late in " << FIRST_YEAR + r;
                EXPECT_EQ(leap_slot[r], static_cast<std::int16_t>(s));
            }
            if (row[s] == MonthCode::no_month) {
                EXPECT_EQ(s, 12u) << FIRST_YEAR + r;
            }
        }
        EXPECT_EQ(regular, 12) << FIRST_YEAR + r;
        EXPECT_EQ(month_count(row), 12 + leap) << FIRST_YEAR + r;
        if (leap == 0) {
            EXPECT_EQ(leap_slot[r], 13) << FIRST_YEAR + r;
        }
    }
}

TEST(LunarTable, SlotDaysAndTheShortcutsForTheirLengths) {
    EXPECT_EQ(slot_days(MonthCode::no_month), 0);
    for (int code = 1; code <= 4; ++code) {
        const auto c = static_cast<MonthCode>(code);
        EXPECT_EQ(slot_days(c), is_leap_code(c) ? code + 26 : code + 28);
    }
    for (const LunarYearRow& row : lunar_month_table) {
        int sum = 0;
        for (const MonthCode code : row) sum += static_cast<int>(code);
        EXPECT_EQ(row_days(row), sum + (month_count(row) == 13 ? 362 : 336));
    }
}

TEST(LunarTable, LeapMonthsAndYearLengthsAreThoseOfTheKoreanCalendar) {
    std::map<int, int> years_of_length;
    std::map<MonthCode, int> leap_months;
    for (std::size_t r = 0; r < converter_years; ++r) {
        ++years_of_length[year_days[r]];
        EXPECT_EQ(year_start[r + 1] - year_start[r], year_days[r]);
        if (leap_slot[r] < 13) {
            ++leap_months[lunar_month_table[r][static_cast<std::size_t>(leap_slot[r])]];
        }
    }
    EXPECT_EQ(years_of_length,
              (std::map<int, int>{{354, 68}, {355, 35}, {383, 6}, {384, 51}, {385, 3}}));
    EXPECT_EQ(leap_months,
              (std::map<MonthCode, int>{{MonthCode::short_leap, 49}, {MonthCode::long_leap, 11}}));
}

TEST(LunarTable, NeverFourLongOrThreeShortMonthsInARow) {
    std::vector<int> lengths;  // every month of the converters' years in time order
    for (std::size_t r = 0; r < converter_years; ++r) {
        for (const MonthCode code : lunar_month_table[r]) {
            if (code != MonthCode::no_month) lengths.push_back(slot_days(code));
        }
    }
    int longest_run[31] = {};
    int run = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        run = (i > 0 && lengths[i] == lengths[i - 1]) ? run + 1 : 1;
        longest_run[lengths[i]] = std::max(longest_run[lengths[i]], run);
    }
    EXPECT_EQ(longest_run[30], 3);
    EXPECT_EQ(longest_run[29], 2);
}

TEST(LunarTable, RowsOfNote) {
    // 1881: a 29-day leap month follows the 30-day month 7; 384 days.
    EXPECT_EQ(codes_of(1881), "1212122322121");
    EXPECT_EQ(leap_slot[row_index(1881)], 7);
    EXPECT_EQ(year_days[row_index(1881)], 384);
    // 2043: twelve months.
    EXPECT_EQ(month_count(lunar_month_table[row_index(2043)]), 12);
    EXPECT_EQ(lunar_month_table[row_index(2043)][12], MonthCode::no_month);
    // The years whose months start on new moons reckoned in Korean time.
    EXPECT_EQ(codes_of(1966), "1223211211221");
    EXPECT_EQ(codes_of(2016), "2121121221220");
    EXPECT_EQ(codes_of(2033), "1211212122232");  // leap month after month 11
    EXPECT_EQ(leap_slot[row_index(2033)], 11);
}

TEST(LunarTable, MonthsAndSlotsMapBothWays) {
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) {
        for (int s = 0; s < month_count(lunar_month_table[r]); ++s) {
            const int month = month_of_slot(r, s);
            const bool leap = is_leap_code(lunar_month_table[r][static_cast<std::size_t>(s)]);
            int regular_up_to_s = 0;
            for (int j = 0; j <= s; ++j) {
                regular_up_to_s +=
                    is_regular_code(lunar_month_table[r][static_cast<std::size_t>(j)]);
            }
            EXPECT_EQ(month, regular_up_to_s);
            EXPECT_EQ(slot_of_month(r, month, leap), s);
        }
    }
}

}  // namespace
}  // namespace lunisolar::derivation
