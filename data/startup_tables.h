// The calendar's lookup tables and solar terms as a WebAssembly module holds them: compactly, the
// month table's rows in 4 bytes a year and the terms in a byte each, from which the module
// derives, at its start, the tables that the library reads, by the derivation with which
// derive_tables writes generated/tables.h (table_derivation.h), laid out as table_types.h says,
// into static arrays. Written out, the tables would be most of the module's size; derived, they
// take a fraction of a millisecond (bench/package_bench.mjs).
//
// With LUNISOLAR_TABLES_AT_STARTUP defined (the CMake target lunisolar_calendar_startup, which
// also links startup_tables.cpp), the library includes this header in place of
// generated/tables.h and reads the terms expanded here. The native library keeps its tables as
// generated. A WebAssembly module built so calls its export _initialize once, before any other.
#pragma once

#include <lunisolar/detail/civil_days.h>
#include <lunisolar/detail/generated/solar_terms.h>
#include <lunisolar/detail/solar_term_types.h>
#include <lunisolar/detail/table_range.h>
#include <lunisolar/detail/table_types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ranges>
#include <type_traits>

#include "table_derivation.h"

namespace lunisolar::derivation {

// A year's row in 32 bits: bit s is set when slot s holds a month of 30 days, and bits 13 to 16
// hold the leap slot, 0 when the year has none (slot 0 never holds a leap month).
inline constexpr unsigned LEAP_SLOT_SHIFT = SLOTS_PER_YEAR;

constexpr std::uint32_t compact_row(const LunarYearRow& row) {
    std::uint32_t packed = 0;
    for (std::size_t s = 0; s < SLOTS_PER_YEAR; ++s) {
        if (slot_days(row[s]) == 30) packed |= std::uint32_t{1} << s;
        if (is_leap_code(row[s])) packed |= static_cast<std::uint32_t>(s) << LEAP_SLOT_SHIFT;
    }
    return packed;
}

constexpr LunarYearRow expand_row(std::uint32_t packed) {
    const std::uint32_t leap = packed >> LEAP_SLOT_SHIFT;
    LunarYearRow row{};
    for (std::size_t s = 0; s < SLOTS_PER_YEAR; ++s) {
        const bool long_month = (packed >> s & 1U) != 0;
        if (leap != 0 && s == leap) {
            row[s] = long_month ? MonthCode::long_leap : MonthCode::short_leap;
        } else if (s == SLOTS_PER_YEAR - 1 && leap == 0) {
            row[s] = MonthCode::no_month;
        } else {
            row[s] = long_month ? MonthCode::long_month : MonthCode::short_month;
        }
    }
    return row;
}

inline constexpr auto compact_rows = [] {
    std::array<std::uint32_t, TABLE_YEARS> rows{};
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) rows[r] = compact_row(lunar_month_table[r]);
    return rows;
}();

constexpr bool rows_expand_whole() {
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) {
        if (expand_row(compact_rows[r]) != lunar_month_table[r]) return false;
    }
    return true;
}
static_assert(rows_expand_whole(), "each compact row gives back the printed row");

// The terms: the first year's and the next year's first as their minutes of their months
// (solar_term_types.h); each later one as what its distance from the term before differs from
// the same distance a year before, in minutes: a byte, within -61 to 65 (the Sun's pace varies
// by minutes from year to year, and the hour that Korea's calendar time moved at 1912, from
// UTC+8 to UTC+9, falls in it once), which gzips a tenth smaller than the minutes from the same
// term a year before.
inline constexpr auto TERMS_PER_YEAR = static_cast<std::size_t>(SOLAR_TERMS_PER_YEAR);
inline constexpr std::size_t FIRST_TERMS = TERMS_PER_YEAR + 1;

struct CompactTerms {
    std::array<std::uint16_t, FIRST_TERMS> first{};
    std::array<std::int8_t, SOLAR_TERM_COUNT - FIRST_TERMS> later{};
    bool within_bytes = true;  // whether every later term's difference fits its byte
};

// The minute of Korea's calendar time, counted from 1970-01-01 00:00 of that time, at which the
// month of term n begins.
constexpr std::int64_t term_month_minute(std::size_t n) {
    const int year = SOLAR_TERM_FIRST_YEAR + static_cast<int>(n / TERMS_PER_YEAR);
    const int month = solar_term_month(static_cast<int>(n % TERMS_PER_YEAR));
    return first_of_month(year, month) * MINUTES_PER_DAY;
}

// What a term's minute is foreseen from, the terms before it, counted as term_month_minute
// counts: the term before, and the distance between the same two terms a year before.
struct TermPace {
    std::array<std::int64_t, TERMS_PER_YEAR> year_before{};  // term n - 24, at n % 24
    std::int64_t previous = 0;                               // term n - 1
    std::int64_t previous_year_before = 0;                   // term n - 25

    [[nodiscard]] constexpr std::int64_t foreseen(std::size_t n) const {
        return previous + year_before[n % TERMS_PER_YEAR] - previous_year_before;
    }
    constexpr void take(std::size_t n, std::int64_t minute) {
        previous_year_before = year_before[n % TERMS_PER_YEAR];
        year_before[n % TERMS_PER_YEAR] = minute;
        previous = minute;
    }
};

// In one pass over the table (which a compiler's limit of steps allows for all of it).
inline constexpr CompactTerms compact_terms = [] {
    CompactTerms terms;
    TermPace pace;
    for (std::size_t n = 0; n < SOLAR_TERM_COUNT; ++n) {
        const std::uint16_t of_month = solar_term_minutes[n];
        const std::int64_t minute = term_month_minute(n) + of_month;
        if (n < FIRST_TERMS) {
            terms.first[n] = of_month;
        } else {
            const std::int64_t step = minute - pace.foreseen(n);
            if (step < std::numeric_limits<std::int8_t>::min() ||
                step > std::numeric_limits<std::int8_t>::max())
                terms.within_bytes = false;
            terms.later[n - FIRST_TERMS] = static_cast<std::int8_t>(step);
        }
        pace.take(n, minute);
    }
    return terms;
}();
static_assert(compact_terms.within_bytes, "every term within a byte of its foreseen minute");

// The minute of each term of its month, put(n, minute), from the compact form.
template <typename Put>
constexpr void expand_terms(const CompactTerms& terms, Put&& put) {
    TermPace pace;
    for (std::size_t n = 0; n < SOLAR_TERM_COUNT; ++n) {
        const std::int64_t minute = n < FIRST_TERMS
                                        ? term_month_minute(n) + terms.first[n]
                                        : pace.foreseen(n) + terms.later[n - FIRST_TERMS];
        pace.take(n, minute);
        put(n, static_cast<std::uint16_t>(minute - term_month_minute(n)));
    }
}

constexpr bool terms_expand_whole() {
    bool whole = true;
    expand_terms(compact_terms, [&](std::size_t n, std::uint16_t minute) {
        whole = whole && minute == solar_term_minutes[n];
    });
    return whole;
}
static_assert(terms_expand_whole(), "the compact terms give back every minute");

}  // namespace lunisolar::derivation

namespace lunisolar::detail {

inline constexpr std::size_t MONTH_COUNT = derivation::months_in_table;
inline constexpr std::int32_t TABLE_DAYS = derivation::year_start[TABLE_YEARS];

// The tables, as generated/tables.h names and lays them out, each one string of bytes (with room
// for the closing null that the generated ones have), written at the module's start.
template <typename T>
constexpr std::size_t table_bytes(std::size_t entries) {
    return entries * entry_size<T> + 1;
}

// A table that the module derives at its start, read as a ByteTable is: at run time from the
// bytes written then; in a constant expression (a static_assert, a constant that the library
// reckons from the tables) from `Derived`, the derivation's own, which no code at run time
// reads, so that the module holds none of it.
template <typename T, auto& Bytes, const auto& Derived>
struct StartupTable {
    static constexpr std::size_t width = entry_size<T>;
    static_assert((std::size(Bytes) - 1) % width == 0, "whole entries, and the closing null");

    std::size_t size = (std::size(Bytes) - 1) / width;  // the number of entries

    // `index` below size.
    constexpr T operator[](std::size_t index) const noexcept {
        if (std::is_constant_evaluated()) return static_cast<T>(Derived[index]);
        return read_entry<T>(&Bytes[index * width]);
    }
};

// The derivation's month entries in the order of the table's, by row, month and leap mark.
struct FlatMonthEntries {
    constexpr MonthEntry operator[](std::size_t index) const noexcept {
        return derivation::month_entries[index / 24][index / 2 % 12][index % 2];
    }
};
inline constexpr FlatMonthEntries flat_month_entries{};

// The kinds of the tables of numbers, as the derivation makes them.
using SolarMonthStart = std::ranges::range_value_t<decltype(derivation::solar_month_start)>;
using NamePhase = std::ranges::range_value_t<decltype(derivation::month_name_phase)>;
using MonthStart = std::ranges::range_value_t<decltype(derivation::month_start)>;

alignas(64) inline char leap_months_bytes[table_bytes<std::uint8_t>(TABLE_YEARS)]{};
inline constexpr StartupTable<std::uint8_t, leap_months_bytes, derivation::leap_months>
    leap_months{};

alignas(64) inline char month_entries_bytes[table_bytes<MonthEntry>(TABLE_YEARS * 12 * 2)]{};
inline constexpr StartupTable<MonthEntry, month_entries_bytes, flat_month_entries> month_entries{};

alignas(64) inline char table_months_bytes[table_bytes<TableMonth>(MONTH_COUNT)]{};
inline constexpr StartupTable<TableMonth, table_months_bytes, derivation::table_months>
    table_months{};

alignas(64) inline char table_blocks_bytes[table_bytes<MonthBlock>(
    derivation::block_count(TABLE_DAYS))]{};
inline constexpr StartupTable<MonthBlock, table_blocks_bytes, derivation::TableBlocks::blocks>
    table_blocks{};

inline constexpr std::size_t SOLAR_MONTH_START_BYTES =
    table_bytes<SolarMonthStart>(SOLAR_MONTH_COUNT + 1);
alignas(64) inline char solar_month_start_bytes[SOLAR_MONTH_START_BYTES]{};
inline constexpr StartupTable<SolarMonthStart, solar_month_start_bytes,
                              derivation::solar_month_start>
    solar_month_start{};

alignas(64) inline char month_name_phase_bytes[table_bytes<NamePhase>(SOLAR_MONTH_COUNT)]{};
inline constexpr StartupTable<NamePhase, month_name_phase_bytes, derivation::month_name_phase>
    month_name_phase{};

alignas(64) inline char solar_blocks_bytes[table_bytes<MonthBlock>(
    derivation::block_count(derivation::solar_month_start[SOLAR_MONTH_COUNT]))]{};
inline constexpr StartupTable<MonthBlock, solar_blocks_bytes, derivation::SolarBlocks::blocks>
    solar_blocks{};

alignas(64) inline char day_indices_bytes[table_bytes<DayIndices>(derivation::DAY_INDEX_COUNT)]{};
inline constexpr StartupTable<DayIndices, day_indices_bytes, derivation::day_indices> day_indices{};

alignas(64) inline char startup_term_minutes_bytes[table_bytes<std::uint16_t>(SOLAR_TERM_COUNT)]{};
inline constexpr StartupTable<std::uint16_t, startup_term_minutes_bytes, solar_term_minutes>
    startup_term_minutes{};

// The names of the cycle one after another, as derive_tables writes them; and their texts by
// ganji (lookups.h), made at the start (and by the compiler, for constant expressions).
inline constexpr auto ganji_text_bytes = [] {
    std::array<char, cycle_names_size() + 1> bytes{};
    std::size_t at = 0;
    for (const NameKind kind : NAME_KINDS) {
        for (std::size_t place = 0; place < NO_PLACE; ++place) {
            const CycleName name = cycle_name(kind, place);
            for (const std::string_view part : {name.stem, name.separator, name.branch}) {
                for (const char c : part) bytes[at++] = c;
            }
        }
    }
    return bytes;
}();
inline GanjiTexts startup_ganji_texts{};
inline constexpr GanjiTexts constant_ganji_texts = [] {
    GanjiTexts texts;
    ganji_texts_in(ganji_text_bytes, texts);
    return texts;
}();

// One kind of the texts (romanized, hangul, ...), read as GanjiTexts's arrays are: at run time
// from those made at the start, in a constant expression from those the compiler makes.
template <auto Member>
struct StartupNames {
    constexpr std::string_view operator[](std::size_t index) const noexcept {
        if (std::is_constant_evaluated()) return (constant_ganji_texts.*Member)[index];
        return (startup_ganji_texts.*Member)[index];
    }
};
struct StartupGanjiTexts {
    StartupNames<&GanjiTexts::romanized> romanized;
    StartupNames<&GanjiTexts::hangul> hangul;
    StartupNames<&GanjiTexts::hanja> hanja;
    StartupNames<&GanjiTexts::animal> animal;
    StartupNames<&GanjiTexts::animal_hangul> animal_hangul;
    StartupNames<&GanjiTexts::revised_romanization> revised_romanization;
    StartupNames<&GanjiTexts::animal_english> animal_english;
};
inline constexpr StartupGanjiTexts ganji_texts{};

// Entry `index` of a table of entries of type T.
template <typename T, std::size_t Size>
void put_entry(char (&bytes)[Size], std::size_t index, const T& entry) noexcept {
    write_entry(entry, &bytes[index * entry_size<T>]);
}

// The months' tables, as derive_months hands them over; and the first day of each month, for
// the blocks.
struct StartupMonths {
    std::array<MonthStart, MONTH_COUNT + 1> month_start{};

    static void leap_month(std::size_t row, std::uint8_t month) noexcept {
        put_entry(leap_months_bytes, row, month);
    }
    static void month_entry(std::size_t row, int month, bool leap, MonthEntry entry) noexcept {
        put_entry(month_entries_bytes,
                  (row * 12 + static_cast<std::size_t>(month - 1)) * 2 + (leap ? 1 : 0), entry);
    }
    void table_month(std::size_t k, TableMonth month, int days) noexcept {
        put_entry(table_months_bytes, k, month);
        month_start[k + 1] = static_cast<MonthStart>(month_start[k] + days);
    }
};

inline void derive_startup_tables() noexcept {
    namespace d = derivation;
    d::LunarMonthTable rows{};
    for (std::size_t r = 0; r < TABLE_YEARS; ++r) rows[r] = d::expand_row(d::compact_rows[r]);
    StartupMonths months;
    d::derive_months(rows, months);
    d::derive_blocks(months.month_start, MONTH_COUNT, [](std::size_t b, MonthBlock block) {
        put_entry(table_blocks_bytes, b, block);
    });

    std::array<SolarMonthStart, SOLAR_MONTH_COUNT + 1> solar_starts{};
    for (std::size_t i = 0; i < solar_starts.size(); ++i) {
        solar_starts[i] = d::solar_month_first(i);
        put_entry(solar_month_start_bytes, i, solar_starts[i]);
        if (i < SOLAR_MONTH_COUNT)
            put_entry(month_name_phase_bytes, i, d::name_phase(solar_starts[i]));
    }
    d::derive_blocks(solar_starts, SOLAR_MONTH_COUNT, [](std::size_t b, MonthBlock block) {
        put_entry(solar_blocks_bytes, b, block);
    });
    for (std::size_t i = 0; i < d::DAY_INDEX_COUNT; ++i)
        put_entry(day_indices_bytes, i, d::day_indices_at(static_cast<std::int32_t>(i)));

    ganji_texts_in(ganji_text_bytes, startup_ganji_texts);
    d::expand_terms(d::compact_terms, [](std::size_t n, std::uint16_t minute) {
        put_entry(startup_term_minutes_bytes, n, minute);
    });
}

// The derivation, run once as the module starts (its constructors, which _initialize runs),
// before anything else of the calendar: this is defined before whatever uses the tables.
struct StartupDerivation {
    StartupDerivation() noexcept { derive_startup_tables(); }
};
inline const StartupDerivation startup_derivation{};

}  // namespace lunisolar::detail
