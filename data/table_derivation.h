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
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) {
        for (std::size_t s = 0; s < SLOTS_PER_YEAR; ++s) {
            start[r][s + 1] = start[r][s] + slot_days(lunar_month_table[r][s]);
        }
    }
    return start;
}();

inline constexpr auto leap_slot = [] {
    std::array<int, TABLE_YEARS> slot{};
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) {
        slot[r] = static_cast<int>(SLOTS_PER_YEAR);
        for (std::size_t s = 0; s < SLOTS_PER_YEAR; ++s) {
            if (is_leap_code(lunar_month_table[r][s])) slot[r] = static_cast<int>(s);
        }
    }
    return slot;
}();

// The month that each year's leap month follows, 0 when the year has none.
inline constexpr auto leap_months = [] {
    std::array<std::uint8_t, TABLE_YEARS> month{};
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) {
        month[r] = static_cast<std::uint8_t>(
            leap_slot[r] < static_cast<int>(SLOTS_PER_YEAR) ? leap_slot[r] : 0);
    }
    return month;
}();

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
constexpr int month_of_slot(std::size_t row, int slot) {
    return slot < leap_slot[row] ? slot + 1 : slot;
}

// The slot of month `month` (1 to 12): the leap month stands in the slot after regular month
// `month`; a regular month stands in slot month - 1, or in slot month once the leap slot lies
// before it. For a leap month the caller checks that leap_slot[row] == month.
constexpr int slot_of_month(std::size_t row, int month, bool leap) {
    // Reckoned, not branched on: whether a month follows the leap slot is as good as random.
    const int after_leap_slot = static_cast<int>(leap) | static_cast<int>(month > leap_slot[row]);
    return month - 1 + after_leap_slot;
}

inline constexpr auto month_entries = [] {
    std::array<std::array<std::array<MonthEntry, 2>, 12>, TABLE_YEARS> entries{};
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) {
        for (int month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                const auto slot = static_cast<std::size_t>(slot_of_month(r, month, leap));
                const bool exists = !leap || leap_slot[r] == month;
                entries[r][static_cast<std::size_t>(month - 1)][leap ? 1 : 0] = {
                    year_start[r] + slot_start[r][slot],
                    exists ? slot_days(lunar_month_table[r][slot]) : 0};
            }
        }
    }
    return entries;
}();

inline constexpr std::size_t months_in_table = [] {
    std::size_t count = 0;
    for (const LunarYearRow& row : lunar_month_table)
        count += static_cast<std::size_t>(month_count(row));
    return count;
}();

// Every month of the table in time order, lunar 1881-01 first: its year, its number, its leap
// mark and its year's ganji (TableMonth); and its slot in its year's row.
inline constexpr auto table_months = [] {
    std::array<TableMonth, months_in_table> months{};
    std::size_t k = 0;
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) {
        for (int s = 0; s < month_count(lunar_month_table[r]); ++s) {
            const int year = FIRST_YEAR + static_cast<int>(r);
            months[k++] = {year, month_of_slot(r, s),
                           is_leap_code(lunar_month_table[r][static_cast<std::size_t>(s)]),
                           ganji_of_year(year)};
        }
    }
    return months;
}();

inline constexpr auto month_slots = [] {
    std::array<std::uint8_t, months_in_table> slots{};
    std::size_t k = 0;
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) {
        for (int s = 0; s < month_count(lunar_month_table[r]); ++s) {
            slots[k++] = static_cast<std::uint8_t>(s);
        }
    }
    return slots;
}();

// Days from lunar 1881-01-01 to the first day of each month; the last entry is the length of
// the whole table.
inline constexpr auto month_start = [] {
    std::array<std::int32_t, months_in_table + 1> start{};
    for (std::size_t k = 0; k < months_in_table; ++k) {
        const MonthCode code = lunar_month_table[row_index(table_months[k].year)][month_slots[k]];
        start[k + 1] = start[k] + slot_days(code);
    }
    return start;
}();
static_assert(month_start[months_in_table] == year_start[TABLE_YEARS]);

// The blocks of a run of months, whose `month_start` holds the first day of each month counted
// from the first day of the run, and one more entry, the length of the whole run.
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
        std::array<MonthBlock, static_cast<std::size_t>((days + BLOCK_DAYS - 1) / BLOCK_DAYS)>
            made{};
        std::size_t k = 0;
        for (std::size_t b = 0; b < made.size(); ++b) {
            const auto first = static_cast<std::int32_t>(b) * BLOCK_DAYS;
            while (month_start[k + 1] <= first) ++k;
            const std::int32_t next =
                std::min<std::int32_t>(month_start[k + 1] - first, BLOCK_DAYS);
            made[b] = {static_cast<std::uint16_t>(k),
                       static_cast<std::uint8_t>(first - month_start[k]),
                       static_cast<std::uint8_t>(next)};
        }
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
inline constexpr auto solar_month_start = [] {
    std::array<std::int32_t, SOLAR_MONTH_COUNT + 1> start{};
    for (std::size_t i = 0; i < start.size(); ++i) {
        const SolarDate first{FIRST_YEAR + static_cast<int>(i / 12), static_cast<int>(i % 12 + 1),
                              1};
        start[i] = day_number(first) - FIRST_OF_1881;
    }
    return start;
}();

using SolarBlocks = MonthBlocks<solar_month_start>;
static_assert(SolarBlocks::months_outlast_blocks());
static_assert(SolarBlocks::finds_every_day());
static_assert(FIRST_OF_1881 + SolarBlocks::days > EPOCH_DAY_NUMBER + year_start[TABLE_YEARS],
              "the solar months outlast the table");

inline constexpr auto day_indices = [] {
    std::array<DayIndices, DAY_PERIOD + 31> indices{};
    for (std::int32_t i = 0; i < DAY_PERIOD + 31; ++i) {
        const std::chrono::sys_days day = sys_days_of(FIRST_OF_1881 + i);
        indices[static_cast<std::size_t>(i)] = {
            std::chrono::weekday{day},
            ganji_at(static_cast<unsigned>(FIRST_OF_1881 + i + 14) % 60)};
    }
    return indices;
}();

inline constexpr auto month_name_phase = [] {
    std::array<std::uint16_t, SOLAR_MONTH_COUNT> phase{};
    for (std::size_t k = 0; k < phase.size(); ++k)
        phase[k] = static_cast<std::uint16_t>(solar_month_start[k] % DAY_PERIOD);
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

inline constexpr auto cycle_names = [] {
    std::array<CycleNames, NO_PLACE> names{};
    for (std::size_t c = 0; c < NO_PLACE; ++c) {
        names[c] = {JoinedName(stem_names[c % 10], "-", branch_names[c % 12]),
                    JoinedName(stem_hangul[c % 10], "", branch_hangul[c % 12]),
                    JoinedName(stem_hanja[c % 10], "", branch_hanja[c % 12]),
                    JoinedName(branch_begins_with_vowel(c % 12) ? stem_revised_before_vowel[c % 10]
                                                                : stem_revised[c % 10],
                               "", branch_revised[c % 12])};
    }
    return names;
}();

constexpr bool every_name_fits() {
    for (std::size_t c = 0; c < NO_PLACE; ++c) {
        const CycleNames& n = cycle_names[c];
        if (n.romanized.size != stem_names[c % 10].size() + 1 + branch_names[c % 12].size() ||
            n.hangul.size != 6 || n.hanja.size != 6 ||
            n.revised.size != stem_revised[c % 10].size() + branch_revised[c % 12].size()) {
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
