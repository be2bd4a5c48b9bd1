// The rows of the calendar's table, one a lunar year from 1881 to 2100, in the order of their
// years: the rows that KASI printed, 1881-2050 (month_rows.h), then those computed by the same
// rule for the years after them, 2051-2100 (computed_months.h). Whatever derives the lookup
// tables takes its rows from table_rows() and from nowhere else: the generator of
// include/lunisolar/detail/generated/tables.h (table_derivation.h) and the tests.
#pragma once

#include <lunisolar/detail/table_range.h>

#include <array>
#include <cstddef>
#include <iterator>

#include "computed_months.h"
#include "month_rows.h"

namespace lunisolar::derivation {

static_assert(std::size(printed_rows) == PUBLISHED_LAST_YEAR - FIRST_YEAR + 1,
              "one printed row for each year that KASI published");
static_assert(COMPUTED_FIRST_YEAR == PUBLISHED_LAST_YEAR + 1 &&
                  std::size(computed_rows) == TABLE_LAST_YEAR - PUBLISHED_LAST_YEAR,
              "one computed row for each year after them, to the table's last");

// Every row of the table, the printed rows first.
constexpr std::array<PrintedRow, TABLE_YEARS> table_rows() {
    std::array<PrintedRow, TABLE_YEARS> rows{};
    std::size_t k = 0;
    for (const PrintedRow& row : printed_rows) rows[k++] = row;
    for (const PrintedRow& row : computed_rows) rows[k++] = row;
    return rows;
}

static_assert(rows_are_well_formed(table_rows(), FIRST_YEAR),
              "each row is the next year with 13 codes from 0 to 4");

// The table's rows as their codes.
constexpr LunarMonthTable parse_table_rows() {
    const std::array<PrintedRow, TABLE_YEARS> rows = table_rows();
    LunarMonthTable table{};
    for (std::size_t i = 0; i < TABLE_YEARS; ++i) {
        for (std::size_t s = 0; s < SLOTS_PER_YEAR && s < rows[i].codes.size(); ++s) {
            table[i][s] = static_cast<MonthCode>(rows[i].codes[s] - '0');
        }
    }
    return table;
}

}  // namespace lunisolar::derivation
