// The tables that a WebAssembly module derives as it starts (data/startup_tables.h), built here
// natively in the same mode: every entry of each is what the printed rows give
// (table_derivation.h), every solar term's minute what the generated table holds, and every
// ganji's texts the names of the cycle.
#include "startup_tables.h"

#include <gtest/gtest.h>
#include <lunisolar/calendar.h>
#include <lunisolar/solar_terms.h>

#include <cstddef>
#include <string_view>

#include "table_derivation.h"

namespace lunisolar {
namespace {

namespace derived = derivation;

// The entries of a table that differ from what the rows give, the first of them named.
template <typename Table, typename Derived>
void expect_entries(std::string_view name, const Table& table, const Derived& expected) {
    ASSERT_EQ(table.size, std::size(expected)) << name;
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < table.size; ++i) {
        if (table[i] == expected[i]) continue;
        if (wrong++ == 0) ADD_FAILURE() << name << ": entry " << i << " is not what the rows give";
    }
    EXPECT_EQ(wrong, 0U) << name;
}

TEST(StartupTables, EveryEntryIsWhatTheRowsGive) {
    expect_entries("leap_months", detail::leap_months, derived::leap_months);
    std::size_t wrong = 0;
    for (std::size_t r = 0; r < detail::TABLE_YEARS; ++r) {
        for (std::size_t m = 0; m < 12; ++m) {
            for (std::size_t leap = 0; leap < 2; ++leap) {
                if (!(detail::month_entries[(r * 12 + m) * 2 + leap] ==
                      derived::month_entries[r][m][leap]))
                    ++wrong;
            }
        }
    }
    EXPECT_EQ(detail::month_entries.size, detail::TABLE_YEARS * 12 * 2);
    EXPECT_EQ(wrong, 0U) << "month_entries";
    expect_entries("table_months", detail::table_months, derived::table_months);
    expect_entries("table_blocks", detail::table_blocks, derived::TableBlocks::blocks);
    expect_entries("solar_month_start", detail::solar_month_start, derived::solar_month_start);
    expect_entries("month_name_phase", detail::month_name_phase, derived::month_name_phase);
    expect_entries("solar_blocks", detail::solar_blocks, derived::SolarBlocks::blocks);
    expect_entries("day_indices", detail::day_indices, derived::day_indices);
}

TEST(StartupTables, EveryTermIsTheGeneratedMinute) {
    ASSERT_EQ(detail::startup_term_minutes.size, detail::SOLAR_TERM_COUNT);
    std::size_t wrong = 0;
    for (std::size_t n = 0; n < detail::SOLAR_TERM_COUNT; ++n) {
        if (detail::startup_term_minutes[n] == detail::solar_term_minutes[n]) continue;
        if (wrong++ == 0) ADD_FAILURE() << "term " << n << " is not the generated minute";
    }
    EXPECT_EQ(wrong, 0U);
}

TEST(StartupTables, TheGanjiTextsAreTheNamesOfTheCycle) {
    EXPECT_EQ(detail::startup_ganji_texts, derived::ganji_texts);
    EXPECT_EQ(detail::constant_ganji_texts, derived::ganji_texts);
}

}  // namespace
}  // namespace lunisolar
