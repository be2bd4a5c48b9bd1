// The lookup tables that the library's header writes out are those that its printed rows give,
// entry for entry; the compiler checks it, and the rows and tables themselves, here once for the
// project rather than in every build that includes the calendar.
#include <gtest/gtest.h>
#include <lunisolar/calendar.h>

#include "table_derivation.h"

namespace lunisolar {
namespace {

namespace derived = derivation;

static_assert(detail::MONTH_COUNT == derived::months_in_table);
static_assert(detail::TABLE_DAYS == derived::TableBlocks::days);
static_assert(detail::TABLE_DAYS == derived::year_start[detail::TABLE_YEARS]);
static_assert(detail::year_days == derived::year_days);
static_assert(detail::leap_slot == derived::leap_slot);
static_assert(detail::month_entries == derived::month_entries);
static_assert(detail::lunar_months == derived::lunar_months);
static_assert(detail::month_year_ganji == derived::month_year_ganji);
static_assert(detail::table_blocks == derived::TableBlocks::blocks);
static_assert(detail::solar_month_start == derived::solar_month_start);
static_assert(detail::solar_month_dates == derived::solar_month_dates);
static_assert(detail::month_name_phase == derived::month_name_phase);
static_assert(detail::solar_blocks == derived::SolarBlocks::blocks);
static_assert(detail::day_indices == derived::day_indices);

// The same at run time, where a failure names the table; the texts of the ganji only here, as
// g++ 12 does not compare views into another constant's storage at compile time.
TEST(DerivedTables, EveryEntryIsWhatTheRowsGive) {
    EXPECT_EQ(detail::month_entries, derived::month_entries);
    EXPECT_EQ(detail::table_blocks, derived::TableBlocks::blocks);
    EXPECT_EQ(detail::solar_blocks, derived::SolarBlocks::blocks);
    EXPECT_EQ(detail::ganji_texts, derived::ganji_texts);
}

}  // namespace
}  // namespace lunisolar
