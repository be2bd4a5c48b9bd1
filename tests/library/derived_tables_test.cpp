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

// The table's rows (data/table_rows.h) are KASI's printed rows to the last year it published,
// then the rows computed for the years after it (data/computed_months.h) to the library's last.
constexpr bool rows_are_printed_then_computed() {
    const auto rows = derived::table_rows();
    const std::size_t printed = std::size(derived::printed_rows);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int year = first_lunar_year + static_cast<int>(r);
        const derived::PrintedRow& expected = year <= last_published_lunar_year
                                                  ? derived::printed_rows[r]
                                                  : derived::computed_rows[r - printed];
        if (rows[r].year != year || rows[r].codes != expected.codes) return false;
    }
    return rows.size() == std::size_t{last_lunar_year - first_lunar_year + 1} &&
           printed == std::size_t{last_published_lunar_year - first_lunar_year + 1} &&
           derived::COMPUTED_FIRST_YEAR == last_published_lunar_year + 1;
}
static_assert(rows_are_printed_then_computed());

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

// The tables, each of whose entries is checked below.
constexpr auto table_names = std::to_array<std::string_view>(
    {"month_entries", "leap_months", "table_months", "table_blocks", "solar_month_start",
     "month_name_phase", "solar_blocks", "day_indices"});

// Whether table `k` of table_names, as the library reads it, holds what the rows give.
constexpr bool holds_what_the_rows_give(std::size_t k) {
    switch (k) {
        case 0:
            return detail::month_entries.size == detail::TABLE_YEARS * 12 * 2 &&
                   month_entries_by_row() == derived::month_entries;
        case 1: return same_entries(detail::leap_months, derived::leap_months);
        case 2: return same_entries(detail::table_months, derived::table_months);
        case 3: return same_entries(detail::table_blocks, derived::TableBlocks::blocks);
        case 4: return same_entries(detail::solar_month_start, derived::solar_month_start);
        case 5: return same_entries(detail::month_name_phase, derived::month_name_phase);
        case 6: return same_entries(detail::solar_blocks, derived::SolarBlocks::blocks);
        case 7: return same_entries(detail::day_indices, derived::day_indices);
        default: return false;
    }
}

// In a constant expression the library makes each field of an entry from its bytes; each table
// is a check of its own, within the compiler's limit of steps.
static_assert(holds_what_the_rows_give(0));
static_assert(holds_what_the_rows_give(1));
static_assert(holds_what_the_rows_give(2));
static_assert(holds_what_the_rows_give(3));
static_assert(holds_what_the_rows_give(4));
static_assert(holds_what_the_rows_give(5));
static_assert(holds_what_the_rows_give(6));
static_assert(holds_what_the_rows_give(7));
static_assert(table_names.size() == 8);

// At run time, as the programs read the tables, it copies the bytes where they are the field's
// object: the same checks through that reading.
TEST(DerivedTables, EveryEntryIsWhatTheRowsGive) {
    for (std::size_t k = 0; k < table_names.size(); ++k) {
        EXPECT_TRUE(holds_what_the_rows_give(k)) << table_names[k];
    }
}

// The texts of the ganji only at run time, as g++ 12 does not compare views into another
// constant's storage at compile time.
TEST(DerivedTables, EveryGanjiTextIsWhatTheNamesGive) {
    EXPECT_EQ(detail::ganji_texts, derived::ganji_texts);
}

}  // namespace
}  // namespace lunisolar
