// The lookup tables that the library's header writes out are those that its printed rows give,
// entry for entry, as the library reads them; the compiler checks it, and the rows and tables
// themselves, here once for the project rather than in every build that includes the calendar.
#include <gtest/gtest.h>
#include <lunisolar/calendar.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "table_derivation.h"

namespace lunisolar {
namespace {

namespace derived = derivation;

static_assert(detail::MONTH_COUNT == derived::months_in_table);
static_assert(detail::TABLE_DAYS == derived::TableBlocks::days);
static_assert(detail::TABLE_DAYS == derived::year_start[detail::TABLE_YEARS]);

// Every year's length and leap month, as the library gives them, is what the rows give.
constexpr bool years_as_the_rows_give() {
    for (std::size_t r = 0; r < detail::TABLE_YEARS; ++r) {
        const int year = detail::FIRST_YEAR + static_cast<int>(r);
        if (lunar_year_days(year) != derived::year_days[r] ||
            leap_month(year) != derived::leap_months[r]) {
            return false;
        }
    }
    return true;
}
static_assert(years_as_the_rows_give());

// Whether every entry of a table, as the library reads it, is what the rows give.
template <typename Table, typename Derived>
constexpr bool same_entries(const Table& table, const Derived& derived) {
    if (table.size != std::size(derived)) return false;
    for (std::size_t i = 0; i < table.size; ++i) {
        if (!(table[i] == derived[i])) return false;
    }
    return true;
}

// The month entries as the library reads them, by row, month and leap mark.
constexpr auto month_entries_by_row() {
    std::array<std::array<std::array<detail::MonthEntry, 2>, 12>, detail::TABLE_YEARS> entries{};
    for (std::size_t r = 0; r < detail::TABLE_YEARS; ++r) {
        for (std::size_t m = 0; m < 12; ++m) {
            for (std::size_t leap = 0; leap < 2; ++leap) {
                entries[r][m][leap] = detail::month_entries[(r * 12 + m) * 2 + leap];
            }
        }
    }
    return entries;
}

static_assert(detail::month_entries.size == detail::TABLE_YEARS * 12 * 2);
static_assert(month_entries_by_row() == derived::month_entries);
static_assert(same_entries(detail::leap_months, derived::leap_months));
static_assert(same_entries(detail::table_months, derived::table_months));
static_assert(same_entries(detail::table_blocks, derived::TableBlocks::blocks));
static_assert(same_entries(detail::solar_month_start, derived::solar_month_start));
static_assert(same_entries(detail::month_name_phase, derived::month_name_phase));
static_assert(same_entries(detail::solar_blocks, derived::SolarBlocks::blocks));
static_assert(same_entries(detail::day_indices, derived::day_indices));

// The same at run time, where the entries are read as the programs read them (a copy of the
// bytes where they are the entry's object) and a failure names the table and the entry.
template <typename Table, typename Derived>
void expect_same_entries(std::string_view name, const Table& table, const Derived& derived) {
    ASSERT_EQ(table.size, std::size(derived)) << name;
    for (std::size_t i = 0; i < table.size; ++i) {
        EXPECT_TRUE(table[i] == derived[i]) << name << " entry " << i;
    }
}

TEST(DerivedTables, EveryEntryIsWhatTheRowsGive) {
    for (std::size_t r = 0; r < detail::TABLE_YEARS; ++r) {
        for (std::size_t m = 0; m < 12; ++m) {
            for (std::size_t leap = 0; leap < 2; ++leap) {
                EXPECT_EQ(detail::month_entries[(r * 12 + m) * 2 + leap],
                          derived::month_entries[r][m][leap])
                    << "month_entries row " << r << " month " << m + 1 << " leap " << leap;
            }
        }
    }
    expect_same_entries("leap_months", detail::leap_months, derived::leap_months);
    expect_same_entries("table_months", detail::table_months, derived::table_months);
    expect_same_entries("table_blocks", detail::table_blocks, derived::TableBlocks::blocks);
    expect_same_entries("solar_month_start", detail::solar_month_start, derived::solar_month_start);
    expect_same_entries("month_name_phase", detail::month_name_phase, derived::month_name_phase);
    expect_same_entries("solar_blocks", detail::solar_blocks, derived::SolarBlocks::blocks);
    expect_same_entries("day_indices", detail::day_indices, derived::day_indices);
}

// The texts of the ganji only at run time, as g++ 12 does not compare views into another
// constant's storage at compile time.
TEST(DerivedTables, EveryGanjiTextIsWhatTheNamesGive) {
    EXPECT_EQ(detail::ganji_texts, derived::ganji_texts);
}

}  // namespace
}  // namespace lunisolar
