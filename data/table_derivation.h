// The calendar's lookup tables derived from its rows (table_rows.h), as the compiler
// reckons them, with every check on the rows and on the tables. The library holds the same
// tables written out (include/lunisolar/detail/generated/tables.h, which derive_tables prints
// from these), so that a user's build reckons nothing; the library's derived_tables_test holds
// the two to be equal, entry for entry, and runs these checks, once, in the project's own build.
#pragma once

#include <lunisolar/detail/gregorian.h>
#include <lunisolar/detail/names.h>
#include <lunisolar/detail/table_range.h>
#include <lunisolar/detail/table_types.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "table_rows.h"

namespace lunisolar::derivation {

inline constexpr LunarMonthTable lunar_month_table = parse_table_rows();

static_assert(std::ranges::all_of(lunar_month_table, row_is_well_formed),
              "every row has 12 regular months and at most one leap month");

// The facts of a year's row that the tables are derived from: its length, the days from its
// first day to the first day of each slot (slot_start[13] is the year's length), and its leap
// slot, 13 when it has none.
struct RowFacts {
    int days = 0;
    std::array<int, SLOTS_PER_YEAR + 1> slot_start{};
    int leap_slot = static_cast<int>(SLOTS_PER_YEAR);
};

constexpr RowFacts row_facts(const LunarYearRow& row) {
    RowFacts facts;
    for (std::size_t s = 0; s < SLOTS_PER_YEAR; ++s) {
        facts.slot_start[s + 1] = facts.slot_start[s] + slot_days(row[s]);
        if (is_leap_code(row[s])) facts.leap_slot = static_cast<int>(s);
    }
    facts.days = facts.slot_start[SLOTS_PER_YEAR];
    return facts;
}

// Derived from the rows:
//   year_days[r]     length of the lunar year of row r;
//   year_start[r]    days from lunar 1881-01-01 to the first day of row r's year
//                    (year_start[TABLE_YEARS] is the length of the whole table);
//   slot_start[r][s] days from the first day of the year to the first day of slot s
//                    (slot_start[r][13] is the year's length);
//   leap_slot[r]     the slot of the year's leap month, 13 when it has none.
inline constexpr auto year_days = [] {
    std::array<int, TABLE_YEARS> days{};
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) days[r] = row_days(lunar_month_table[r]);
    return days;
}();

inline constexpr auto year_start = [] {
    std::array<std::int32_t, TABLE_YEARS + 1> start{};
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) start[r + 1] = start[r] + year_days[r];
    return start;
}();

inline constexpr auto slot_start = [] {
    std::array<std::array<int, SLOTS_PER_YEAR + 1>, TABLE_YEARS> start{};
    for (std::size_t r = 0; r < TABLE_YEARS; ++r)
        start[r] = row_facts(lunar_month_table[r]).slot_start;
    return start;
}();

inline constexpr auto leap_slot = [] {
    std::array<int, TABLE_YEARS> slot{};
    for (std::size_t r = 0; r < TABLE_YEARS; ++r)
        slot[r] = row_facts(lunar_month_table[r]).leap_slot;
    return slot;
}();

// The month that a year's leap month follows, 0 when the year has none.
constexpr std::uint8_t leap_month_of(const RowFacts& facts) {
    return static_cast<std::uint8_t>(
        facts.leap_slot < static_cast<int>(SLOTS_PER_YEAR) ? facts.leap_slot : 0);
}

// The anchor: the table starts on solar 1881-01-30, KASI's years end on 2051-02-10, and the
// table on 2101-01-28.
static_assert(day_number(SolarDate{1881, 1, 30}) == EPOCH_DAY_NUMBER);
static_assert(EPOCH_DAY_NUMBER + year_start[row_index(PUBLISHED_LAST_YEAR + 1)] ==
                  day_number(SolarDate{2051, 2, 11}),
              "KASI's years end on solar 2051-02-10");
static_assert(EPOCH_DAY_NUMBER + year_start[TABLE_YEARS] == day_number(SolarDate{2101, 1, 29}),
              "the table ends on solar 2101-01-28");

// The month number of slot s: the slots before the leap slot hold months 1, 2, ..., and the leap
// slot and those after it hold the number of the slot before them.
constexpr int month_of_slot(const RowFacts& facts, int slot) {
    return slot < facts.leap_slot ? slot + 1 : slot;
}
constexpr int month_of_slot(std::size_t row, int slot) {
    return month_of_slot(row_facts(lunar_month_table[row]), slot);
}

// The slot of month `month` (1 to 12): the leap month stands in the slot after regular month
// `month`; a regular month stands in slot month - 1, or in slot month once the leap slot lies
// before it. For a leap month the caller checks that the leap slot is `month`.
constexpr int slot_of_month(const RowFacts& facts, int month, bool leap) {
    // Reckoned, not branched on: whether a month follows the leap slot is as good as random.
    const int after_leap_slot = static_cast<int>(leap) | static_cast<int>(month > facts.leap_slot);
    return month - 1 + after_leap_slot;
}
constexpr int slot_of_month(std::size_t row, int month, bool leap) {
    return slot_of_month(row_facts(lunar_month_table[row]), month, leap);
}

// The tables of the lunar months, derived from rows (the printed ones here; a WebAssembly module
// derives them at its start, startup_tables.h): each year's leap month, sink.leap_month(row,
// month); the entry of each month of each year by its number and leap mark, sink.month_entry(row,
// month, leap, entry); and every month in time order, lunar 1881-01 first, with its year, its
// number, its leap mark and its year's ganji, sink.table_month(k, month, days).
template <typename Rows, typename Sink>
constexpr void derive_months(const Rows& rows, Sink& sink) {
    std::int32_t year_first = 0;  // days from lunar 1881-01-01 to the year's first day
    std::size_t k = 0;
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        const LunarYearRow& row = rows[r];
        const RowFacts facts = row_facts(row);
        sink.leap_month(r, leap_month_of(facts));
        for (int month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                const auto slot = static_cast<std::size_t>(slot_of_month(facts, month, leap));
                const bool exists = !leap || facts.leap_slot == month;
                sink.month_entry(r, month, leap,
                                 MonthEntry{year_first + facts.slot_start[slot],
                                            exists ? slot_days(row[slot]) : 0});
            }
        }
        const int year = FIRST_YEAR + static_cast<int>(r);
        for (int s = 0; s < month_count(row); ++s) {
            const MonthCode code = row[static_cast<std::size_t>(s)];
            sink.table_month(
                k++,
                TableMonth{year, month_of_slot(facts, s), is_leap_code(code), ganji_of_year(year)},
                slot_days(code));
        }
        year_first += facts.days;
    }
}

inline constexpr std::size_t months_in_table = [] {
    std::size_t count = 0;
    for (const LunarYearRow& row : lunar_month_table)
        count += static_cast<std::size_t>(month_count(row));
    return count;
}();

// The tables of the printed rows: the leap months, the month entries, every month of the table
// in time order (TableMonth), and the days from lunar 1881-01-01 to the first day of each month,
// whose last entry is the length of the whole table.
struct MonthTables {
    std::array<std::uint8_t, TABLE_YEARS> leap_months{};
    std::array<std::array<std::array<MonthEntry, 2>, 12>, TABLE_YEARS> month_entries{};
    std::array<TableMonth, months_in_table> table_months{};
    std::array<std::int32_t, months_in_table + 1> month_start{};

    constexpr void leap_month(std::size_t row, std::uint8_t month) { leap_months[row] = month; }
    constexpr void month_entry(std::size_t row, int month, bool leap, MonthEntry entry) {
        month_entries[row][static_cast<std::size_t>(month - 1)][leap ? 1 : 0] = entry;
    }
    constexpr void table_month(std::size_t k, TableMonth month, int days) {
        table_months[k] = month;
        month_start[k + 1] = static_cast<decltype(month_start)::value_type>(month_start[k] + days);
    }
};

inline constexpr MonthTables month_tables = [] {
    MonthTables tables;
    derive_months(lunar_month_table, tables);
    return tables;
}();
// Each a whole object of its own, as a template's argument (MonthBlocks, the StartupTable of
// startup_tables.h) must be.
inline constexpr auto leap_months = month_tables.leap_months;
inline constexpr auto month_entries = month_tables.month_entries;
inline constexpr auto table_months = month_tables.table_months;
inline constexpr auto month_start = month_tables.month_start;
static_assert(month_start[months_in_table] == year_start[TABLE_YEARS]);

// The blocks of a run of months, whose `starts` holds the first day of each month counted from
// the first day of the run (`months` of them), and one more entry, the length of the whole
// run: put(b, block) for each block b.
template <typename Starts, typename Put>
constexpr void derive_blocks(const Starts& starts, std::size_t months, Put&& put) {
    const std::int32_t days = starts[months];
    std::size_t k = 0;
    for (std::int32_t first = 0; first < days; first += BLOCK_DAYS) {
        while (starts[k + 1] <= first) ++k;
        const std::int32_t next = std::min<std::int32_t>(starts[k + 1] - first, BLOCK_DAYS);
        put(static_cast<std::size_t>(first / BLOCK_DAYS),
            MonthBlock{static_cast<std::uint16_t>(k), static_cast<std::uint8_t>(first - starts[k]),
                       static_cast<std::uint8_t>(next)});
    }
}

// The blocks of days of a run of months, `days` of them.
constexpr std::size_t block_count(std::int32_t days) {
    return static_cast<std::size_t>((days + BLOCK_DAYS - 1) / BLOCK_DAYS);
}

template <const auto& month_start>
struct MonthBlocks {
    static constexpr std::size_t months = month_start.size() - 1;
    static constexpr std::int32_t days = month_start[months];

    static constexpr bool months_outlast_blocks() {
        if (month_start[0] != 0) return false;
        for (std::size_t k = 0; k < months; ++k) {
            if (month_start[k + 1] - month_start[k] <= BLOCK_DAYS) return false;
        }
        return true;
    }

    static constexpr auto blocks = [] {
        std::array<MonthBlock, block_count(days)> made{};
        derive_blocks(month_start, months,
                      [&](std::size_t b, MonthBlock block) { made[b] = block; });
        return made;
    }();

    // The position of any day `offset`: a day before the run lies in its first month, at a
    // negative day; a day after it lies in its last month, past that month's end.
    static constexpr MonthPosition locate(std::int32_t offset) {
        const std::int32_t in_run = std::clamp(offset, 0, days - 1);
        const MonthPosition at = locate_in_run(blocks, in_run);
        return {at.month, at.day + (offset - in_run)};
    }

    // locate() finds the first and the last day of every month and of every block, and so
    // every day between, and the days on both sides of the run.
    static constexpr bool finds(std::int32_t offset) {
        const MonthPosition at = locate(offset);
        const std::int32_t month = at.month < months ? month_start[at.month] : 0;
        return at.month < months && month + at.day == offset && (offset < 0 || at.day >= 0) &&
               (offset >= days || offset < month_start[at.month + 1]);
    }
    static constexpr bool finds_every_day() {
        for (std::size_t k = 0; k < months; ++k) {
            if (!finds(month_start[k]) || !finds(month_start[k + 1] - 1)) return false;
        }
        for (std::int32_t b = 0; b < days; b += BLOCK_DAYS) {
            if (!finds(b) || !finds(std::min(b + BLOCK_DAYS, days) - 1)) return false;
        }
        return finds(-5) && locate(-5).month == 0 && finds(days + 5) &&
               locate(days + 5).month == months - 1;
    }
};

// The month and the day within it of a day of the table; `offset` counts days from lunar
// 1881-01-01 (offset 0).
using TableBlocks = MonthBlocks<month_start>;
static_assert(TableBlocks::months_outlast_blocks());
static_assert(TableBlocks::finds_every_day());

// The solar months that the lunar table spans, January 1881 to December of the year after its
// last lunar year: days from solar 1881-01-01 to the first of each month, January 1881 first;
// the last entry is the length of the whole run.
constexpr std::int32_t solar_month_first(std::size_t i) {
    const SolarDate first{FIRST_YEAR + static_cast<int>(i / 12), static_cast<int>(i % 12 + 1), 1};
    return day_number(first) - FIRST_OF_1881;
}

inline constexpr auto solar_month_start = [] {
    std::array<std::int32_t, SOLAR_MONTH_COUNT + 1> start{};
    for (std::size_t i = 0; i < start.size(); ++i) start[i] = solar_month_first(i);
    return start;
}();

using SolarBlocks = MonthBlocks<solar_month_start>;
static_assert(SolarBlocks::months_outlast_blocks());
static_assert(SolarBlocks::finds_every_day());
static_assert(FIRST_OF_1881 + SolarBlocks::days > EPOCH_DAY_NUMBER + year_start[TABLE_YEARS],
              "the solar months outlast the table");

// The weekday and the ganji of the day i days after solar 1881-01-01.
constexpr DayIndices day_indices_at(std::int32_t i) {
    const std::chrono::sys_days day = sys_days_of(FIRST_OF_1881 + i);
    return {std::chrono::weekday{day},
            ganji_at(static_cast<unsigned>(FIRST_OF_1881 + i + 14) % 60)};
}

inline constexpr std::size_t DAY_INDEX_COUNT = DAY_PERIOD + 31;

inline constexpr auto day_indices = [] {
    std::array<DayIndices, DAY_INDEX_COUNT> indices{};
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = day_indices_at(static_cast<std::int32_t>(i));
    return indices;
}();

// The entry of day_indices of the first day of a solar month, from its first day's place in the
// run of solar months.
constexpr std::uint16_t name_phase(std::int32_t month_first) {
    return static_cast<std::uint16_t>(month_first % DAY_PERIOD);
}

inline constexpr auto month_name_phase = [] {
    std::array<std::uint16_t, SOLAR_MONTH_COUNT> phase{};
    for (std::size_t k = 0; k < phase.size(); ++k) phase[k] = name_phase(solar_month_start[k]);
    return phase;
}();

// A name made of a stem and a branch, held in place so that a view of it lives as long as the
// program: the stem, a separator, the branch.
struct JoinedName {
    static constexpr std::size_t capacity = 16;
    std::array<char, capacity> bytes{};
    std::uint8_t size = 0;

    constexpr JoinedName() = default;
    constexpr JoinedName(std::string_view first, std::string_view separator,
                         std::string_view second) {
        for (const std::string_view part : {first, separator, second}) {
            for (const char c : part) {
                if (size < capacity) bytes[size++] = c;
            }
        }
    }
    [[nodiscard]] constexpr std::string_view view() const { return {bytes.data(), size}; }
};

// The sixty names in the order of the cycle, GAP-JAH, EUL-CHOOK, ... GYE-HAE: name c has the
// stem c mod 10 and the branch c mod 12.
struct CycleNames {
    JoinedName romanized;
    JoinedName hangul;
    JoinedName hanja;
    JoinedName revised;
};

// Name c of a kind, as table_types.h's cycle_name() spells it.
constexpr JoinedName joined_name(NameKind kind, std::size_t c) {
    const CycleName name = cycle_name(kind, c);
    return {name.stem, name.separator, name.branch};
}

inline constexpr auto cycle_names = [] {
    std::array<CycleNames, NO_PLACE> names{};
    for (std::size_t c = 0; c < NO_PLACE; ++c) {
        names[c] = {joined_name(NameKind::romanized, c), joined_name(NameKind::hangul, c),
                    joined_name(NameKind::hanja, c), joined_name(NameKind::revised, c)};
    }
    return names;
}();

constexpr bool every_name_fits() {
    for (std::size_t c = 0; c < NO_PLACE; ++c) {
        const CycleNames& n = cycle_names[c];
        if (n.romanized.size != stem_names[c % 10].size() + 1 + branch_names[c % 12].size() ||
            n.hangul.size != 6 || n.hanja.size != 6 ||
            n.revised.size != cycle_name(NameKind::revised, c).size()) {
            return false;
        }
    }
    return true;
}
static_assert(every_name_fits(), "each name of the cycle fits its room whole");

constexpr bool places_give_the_stems_and_branches() {
    for (std::uint8_t c = 0; c < 60; ++c) {
        if (cycle_place(c % 10, c % 12) != c) return false;
    }
    return true;
}
static_assert(places_give_the_stems_and_branches());

// Whether the bytes of table_types.h's layout hold every entry of a table whole.
template <typename Entries>
constexpr bool every_entry_held(const Entries& entries) {
    return std::ranges::all_of(entries, [](const auto& entry) { return held_whole(entry); });
}
static_assert(every_entry_held(leap_months));
static_assert(std::ranges::all_of(month_entries, [](const auto& year) {
    return std::ranges::all_of(year, [](const auto& month) { return every_entry_held(month); });
}));
static_assert(every_entry_held(table_months));
static_assert(every_entry_held(TableBlocks::blocks));
static_assert(every_entry_held(solar_month_start));
static_assert(every_entry_held(month_name_phase));
static_assert(every_entry_held(SolarBlocks::blocks));
static_assert(every_entry_held(day_indices));

inline constexpr GanjiTexts ganji_texts = [] {
    GanjiTexts texts;
    for (std::uint8_t stem = 0; stem < 16; ++stem) {
        for (std::uint8_t branch = 0; branch < 16; ++branch) {
            const std::uint8_t place = cycle_place(stem, branch);
            if (place == NO_PLACE) continue;
            const std::size_t index = ganji_index({stem, branch});
            texts.romanized[index] = cycle_names[place].romanized.view();
            texts.hangul[index] = cycle_names[place].hangul.view();
            texts.hanja[index] = cycle_names[place].hanja.view();
            texts.animal[index] = animal_names[branch];
            texts.animal_hangul[index] = animal_hangul_names[branch];
            texts.revised_romanization[index] = cycle_names[place].revised.view();
            texts.animal_english[index] = animal_english_names[branch];
        }
    }
    return texts;
}();

}  // namespace lunisolar::derivation
