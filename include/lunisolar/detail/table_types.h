// The kinds of entry of the calendar's lookup tables (generated/tables.h); how the tables hold
// them in bytes, described once, here, for data/derive_tables, which writes them, and for the
// library, which reads them; and the one search that finds a day's month in them.
#pragma once

#include <array>
#include <bit>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "../dates.h"
#include "names.h"

namespace lunisolar::detail {

// Each month of each year by its number (1 to 12) and leap mark: the days from lunar 1881-01-01
// to its first day, and its length, 0 for a leap mark on a month that the year does not
// repeat. So a lunar date is one lookup away from the table's first day.
struct MonthEntry {
    std::int32_t first_day;
    std::int32_t days;

    friend constexpr bool operator==(const MonthEntry&, const MonthEntry&) = default;
};

// Each month of the table in time order, lunar 1881-01 first: its year, its number (1 to 12; a
// leap month bears the number of the month before it), its leap mark, and the ganji of its
// year, which a day's month finds here rather than by its year (a lookup more on the way from a
// solar date to the year's name, 12 to 16% slower).
struct TableMonth {
    int year;
    int number;
    bool leap;
    Ganji year_ganji;

    friend constexpr bool operator==(const TableMonth&, const TableMonth&) = default;
};

// Finding the month that holds a day, in a run of months of at least 17 days (lunar months of
// 29 and 30 days, solar months of 28 to 31), with one lookup and no search.
//
// The days are cut into blocks of 16. A block is shorter than any month, so it holds days of at
// most two months: the one that holds its first day, and maybe the next. Each block records that
// month, the place of its first day within it, and the day of the block that starts the next
// month (16 when none does).
inline constexpr std::int32_t BLOCK_DAYS = 16;

struct MonthBlock {
    std::uint16_t month;          // the month of the block's first day
    std::uint8_t day;             // the block's first day within that month, from 0
    std::uint8_t next_month_day;  // the day of the block that starts the next month, or 16

    friend constexpr bool operator==(const MonthBlock&, const MonthBlock&) = default;
};

// A day's month (its index in the run) and its day within that month, from 0.
struct MonthPosition {
    std::size_t month;
    std::int32_t day;
};

// The position of day `offset` of a run of months, 0 to the run's length - 1, in its blocks
// (a table of them, or an array).
template <typename Blocks>
constexpr MonthPosition locate_in_run(const Blocks& blocks, std::int32_t offset) noexcept {
    const auto in_run = static_cast<std::uint32_t>(offset);
    constexpr auto block_days = static_cast<std::uint32_t>(BLOCK_DAYS);
    const MonthBlock block = blocks[in_run / block_days];
    const std::int32_t block_day = block.day;
    const std::int32_t next_month_day = block.next_month_day;
    const auto day_of_block = static_cast<std::int32_t>(in_run % block_days);
    // In the next month the day counts from the day that starts it, else from the block's first
    // day within its month; this is reckoned, not branched on, as days are random.
    const std::int32_t next = day_of_block >= next_month_day ? 1 : 0;
    const std::int32_t day = day_of_block + block_day - next * (block_day + next_month_day);
    return {std::size_t{block.month} + static_cast<std::size_t>(next), day};
}

// The weekday repeats every 7 days and the day's ganji every 60, so both repeat every 420 days:
// entry i of day_indices is that of the day i days after solar 1881-01-01, and of every 420th
// day on. Each solar month of the table keeps the entry of its first day, so that the entry of
// any of its days is a lookup away, without a remainder (the table runs on for 31 days).
struct DayIndices {
    std::chrono::weekday weekday;
    Ganji ganji;

    friend constexpr bool operator==(const DayIndices&, const DayIndices&) = default;
};

inline constexpr std::int32_t DAY_PERIOD = 7 * 60;

// The texts of each ganji of a stem and a branch below 16, empty for those that name nothing, so
// that any ganji finds its text with one test and one lookup; one more entry, empty, for the
// ganji beyond them.
inline constexpr std::size_t GANJI_SLOTS = std::size_t{16} * 16;

struct GanjiTexts {
    std::array<std::string_view, GANJI_SLOTS + 1> romanized{};
    std::array<std::string_view, GANJI_SLOTS + 1> hangul{};
    std::array<std::string_view, GANJI_SLOTS + 1> hanja{};
    std::array<std::string_view, GANJI_SLOTS + 1> animal{};
    std::array<std::string_view, GANJI_SLOTS + 1> animal_hangul{};
    std::array<std::string_view, GANJI_SLOTS + 1> revised_romanization{};
    std::array<std::string_view, GANJI_SLOTS + 1> animal_english{};

    friend constexpr bool operator==(const GanjiTexts&, const GanjiTexts&) = default;
};

// A ganji's index into the texts: GANJI_SLOTS, an empty entry, for one beyond them.
constexpr std::size_t ganji_index(Ganji ganji) noexcept {
    return (ganji.stem | ganji.branch) < 16 ? std::size_t{ganji.stem} * 16 + ganji.branch
                                            : GANJI_SLOTS;
}

// The names of the cycle as the tables hold their texts, one after another in one string: the
// sixty romanized names in the order of the cycle, "GAP-JAH" to "GYE-HAE", then the sixty in
// hangul, then the sixty in hanja, then the sixty in the Revised Romanization, "Gapja" to
// "Gyehae"; each its stem's text, a separator and its branch's text. (The animals' texts are
// those of names.h.)
enum class NameKind : std::uint8_t { romanized, hangul, hanja, revised };
inline constexpr std::array<NameKind, 4> NAME_KINDS = {NameKind::romanized, NameKind::hangul,
                                                       NameKind::hanja, NameKind::revised};

struct CycleName {
    std::string_view stem;
    std::string_view separator;
    std::string_view branch;

    [[nodiscard]] constexpr std::size_t size() const noexcept {
        return stem.size() + separator.size() + branch.size();
    }
};

// Name `place` (0 to 59) of the cycle, of a kind.
constexpr CycleName cycle_name(NameKind kind, std::size_t place) noexcept {
    const std::size_t stem = place % 10;
    const std::size_t branch = place % 12;
    switch (kind) {
        case NameKind::romanized: return {stem_names[stem], "-", branch_names[branch]};
        case NameKind::hangul: return {stem_hangul[stem], "", branch_hangul[branch]};
        case NameKind::revised:
            return {branch_begins_with_vowel(branch) ? stem_revised_before_vowel[stem]
                                                     : stem_revised[stem],
                    "", branch_revised[branch]};
        case NameKind::hanja: break;
    }
    return {stem_hanja[stem], "", branch_hanja[branch]};
}

// The bytes of all the names.
constexpr std::size_t cycle_names_size() noexcept {
    std::size_t size = 0;
    for (const NameKind kind : NAME_KINDS) {
        for (std::size_t place = 0; place < NO_PLACE; ++place)
            size += cycle_name(kind, place).size();
    }
    return size;
}

// The texts of each ganji, as views into `names`, the names of the cycle one after another
// (cycle_name), and into the animals' names.
template <typename Names>
constexpr void ganji_texts_in(const Names& names, GanjiTexts& texts) noexcept {
    std::array<std::array<std::string_view, NO_PLACE>, NAME_KINDS.size()> views{};
    std::size_t at = 0;
    for (const NameKind kind : NAME_KINDS) {
        for (std::size_t place = 0; place < NO_PLACE; ++place) {
            const std::size_t size = cycle_name(kind, place).size();
            views[static_cast<std::size_t>(kind)][place] = std::string_view{&names[at], size};
            at += size;
        }
    }
    for (std::uint8_t stem = 0; stem < 16; ++stem) {
        for (std::uint8_t branch = 0; branch < 16; ++branch) {
            const std::uint8_t place = cycle_place(stem, branch);
            if (place == NO_PLACE) continue;
            const std::size_t index = ganji_index({stem, branch});
            texts.romanized[index] = views[0][place];
            texts.hangul[index] = views[1][place];
            texts.hanja[index] = views[2][place];
            texts.animal[index] = animal_names[branch];
            texts.animal_hangul[index] = animal_hangul_names[branch];
            texts.revised_romanization[index] = views[3][place];
            texts.animal_english[index] = animal_english_names[branch];
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The tables as the header holds them: each one string of bytes, so that to a compiler a whole
// table is one token, not thousands of initializers. An entry lies in the bytes as its Layout
// below says, field after field with no padding, each field a number in the bytes the layout
// gives it (those its values need, unless a wider field reads faster), low byte first; a bool is
// 0 or 1, a weekday its c_encoding(). data/derive_tables writes each entry with write_entry(),
// which held_whole() checks, and the library reads it with read_entry().

// A field of an entry: the member, in `Bytes` bytes; a member whose type has a Layout of its own
// takes the bytes of that layout.
template <auto Member, std::size_t Bytes = 0>
struct Field;

// The fields of an entry, in the order of its bytes.
template <typename... F>
struct FieldList {};

// The layout of each kind of entry that a table holds; a number (a table of std::uint16_t, say)
// lies in the bytes of its type.
template <typename T>
struct Layout;

// The first day in 4 bytes: the table's 80,000 days need 3, but read from 3 bytes the
// conversions from a lunar date took twice as long (15.3 ns against 6.9).
template <>
struct Layout<MonthEntry> {
    using Fields = FieldList<Field<&MonthEntry::first_day, 4>, Field<&MonthEntry::days, 1>>;
};
// The year and the number in the 4 bytes of an int, so that a copy of 8 bytes reads both (read
// from 2 bytes and 1, they were 5 to 9% slower from a solar date, the texts included).
template <>
struct Layout<TableMonth> {
    using Fields = FieldList<Field<&TableMonth::year, 4>, Field<&TableMonth::number, 4>,
                             Field<&TableMonth::leap, 1>, Field<&TableMonth::year_ganji>>;
};
template <>
struct Layout<MonthBlock> {
    using Fields = FieldList<Field<&MonthBlock::month, 2>, Field<&MonthBlock::day, 1>,
                             Field<&MonthBlock::next_month_day, 1>>;
};
template <>
struct Layout<Ganji> {
    using Fields = FieldList<Field<&Ganji::stem, 1>, Field<&Ganji::branch, 1>>;
};
template <>
struct Layout<DayIndices> {
    using Fields = FieldList<Field<&DayIndices::weekday, 1>, Field<&DayIndices::ganji>>;
};

// Whether an entry of type T has fields, rather than being a number.
template <typename T>
concept HasFields = requires {
    typename Layout<T>::Fields;
};

template <typename>
struct MemberType;
template <typename T, typename U>
struct MemberType<U T::*> {
    using Type = U;
};

// The bytes that an entry of type T takes.
template <typename T>
struct EntrySize {
    static constexpr std::size_t value = sizeof(T);
};
template <HasFields T>
struct EntrySize<T> {
    template <typename... F>
    static constexpr std::size_t sum(FieldList<F...> /*fields*/) noexcept {
        return (F::size + ...);
    }
    static constexpr std::size_t value = sum(typename Layout<T>::Fields{});
};
template <typename T>
inline constexpr std::size_t entry_size = EntrySize<T>::value;

// Whether the bytes of a number are those of an unsigned integer in memory, so that a copy of
// them reads it.
inline constexpr bool NUMBERS_AS_IN_MEMORY =
    std::endian::native == std::endian::little && CHAR_BIT == 8;

// Whether a weekday is, in memory, the byte of its c_encoding(), as the standard libraries hold
// it.
inline constexpr bool WEEKDAY_AS_IN_MEMORY = sizeof(std::chrono::weekday) == 1 &&
                                             std::is_trivially_copyable_v<std::chrono::weekday> &&
                                             CHAR_BIT == 8;

// Whether a bool is, in memory, one byte, 0 or 1.
inline constexpr bool BOOL_AS_IN_MEMORY = sizeof(bool) == 1 && CHAR_BIT == 8;

// The number in the `Size` bytes at `bytes`, and the bytes of a number.
template <std::size_t Size>
constexpr std::uint32_t number_at(const char* bytes) noexcept {
    static_assert(Size >= 1 && Size <= 4, "a field of 1 to 4 bytes");
    if constexpr (NUMBERS_AS_IN_MEMORY) {
        if (!std::is_constant_evaluated()) {
            std::uint32_t number = 0;
            std::memcpy(&number, bytes, Size);
            return number;
        }
    }
    std::uint32_t number = 0;
    for (std::size_t k = Size; k-- > 0;) {
        number = number << 8U | std::uint32_t{static_cast<unsigned char>(bytes[k])};
    }
    return number;
}
template <std::size_t Size>
constexpr void put_number(std::uint32_t number, char* bytes) noexcept {
    for (std::size_t k = 0; k < Size; ++k) {
        bytes[k] = static_cast<char>(static_cast<unsigned char>((number >> (8 * k)) & 0xFFU));
    }
}

template <typename T>
constexpr T read_entry(const char* bytes) noexcept;
template <typename T>
constexpr void write_entry(const T& entry, char* bytes) noexcept;

// A value of type U in `Size` bytes: an entry with fields, a bool, a weekday or a number.
template <typename U, std::size_t Size>
constexpr U read_value(const char* bytes) noexcept {
    if constexpr (HasFields<U>) {
        static_assert(Size == entry_size<U>);
        return read_entry<U>(bytes);
    } else if constexpr (std::is_same_v<U, bool>) {
        if constexpr (BOOL_AS_IN_MEMORY && Size == 1) {
            // A copy of the byte, 0 or 1, which a test would turn into 0 or 1 again.
            if (!std::is_constant_evaluated()) {
                bool value = false;
                std::memcpy(&value, bytes, 1);
                return value;
            }
        }
        return number_at<Size>(bytes) != 0;
    } else if constexpr (std::is_same_v<U, std::chrono::weekday>) {
        if constexpr (WEEKDAY_AS_IN_MEMORY && Size == 1) {
            // A copy of the byte, which the weekday's constructor would test for 7.
            if (!std::is_constant_evaluated()) {
                std::chrono::weekday weekday{};
                std::memcpy(&weekday, bytes, 1);
                return weekday;
            }
        }
        return std::chrono::weekday{number_at<Size>(bytes)};
    } else {
        return static_cast<U>(number_at<Size>(bytes));
    }
}
template <std::size_t Size, typename U>
constexpr void write_value(const U& value, char* bytes) noexcept {
    if constexpr (HasFields<U>) {
        static_assert(Size == entry_size<U>);
        write_entry(value, bytes);
    } else if constexpr (std::is_same_v<U, bool>) {
        put_number<Size>(value ? 1U : 0U, bytes);
    } else if constexpr (std::is_same_v<U, std::chrono::weekday>) {
        put_number<Size>(value.c_encoding(), bytes);
    } else {
        put_number<Size>(static_cast<std::uint32_t>(value), bytes);
    }
}

template <auto Member, std::size_t Bytes>
struct Field {
    using Type = typename MemberType<decltype(Member)>::Type;
    static constexpr std::size_t size = Bytes != 0 ? Bytes : entry_size<Type>;

    template <typename T>
    static constexpr void read(T& entry, const char* bytes) noexcept {
        entry.*Member = read_value<Type, size>(bytes);
    }
    template <typename T>
    static constexpr void write(const T& entry, char* bytes) noexcept {
        write_value<size>(entry.*Member, bytes);
    }
};

template <typename T, typename... F>
constexpr T read_fields(const char* bytes, FieldList<F...> /*fields*/) noexcept {
    T entry{};
    std::size_t at = 0;
    ((F::read(entry, bytes + at), at += F::size), ...);
    return entry;
}
template <typename T, typename... F>
constexpr void write_fields(const T& entry, char* bytes, FieldList<F...> /*fields*/) noexcept {
    std::size_t at = 0;
    ((F::write(entry, bytes + at), at += F::size), ...);
}

// The entry in the entry_size<T> bytes at `bytes`, and the bytes of an entry.
template <typename T>
constexpr T read_entry(const char* bytes) noexcept {
    if constexpr (HasFields<T>) {
        return read_fields<T>(bytes, typename Layout<T>::Fields{});
    } else {
        return read_value<T, entry_size<T>>(bytes);
    }
}
template <typename T>
constexpr void write_entry(const T& entry, char* bytes) noexcept {
    if constexpr (HasFields<T>) {
        write_fields(entry, bytes, typename Layout<T>::Fields{});
    } else {
        write_value<entry_size<T>>(entry, bytes);
    }
}

// Whether the bytes of an entry hold it whole: each of its fields fits its bytes.
template <typename T>
constexpr bool held_whole(const T& entry) noexcept {
    std::array<char, entry_size<T>> bytes{};
    write_entry(entry, bytes.data());
    return read_entry<T>(bytes.data()) == entry;
}

// A table of entries of type T, held in `Bytes` (whose closing null is no entry); entry i is
// table[i], as from an array.
template <typename T, const auto& Bytes>
struct ByteTable {
    static constexpr std::size_t width = entry_size<T>;
    static_assert((std::size(Bytes) - 1) % width == 0, "whole entries, and the closing null");

    std::size_t size = (std::size(Bytes) - 1) / width;  // the number of entries

    // `index` below size.
    constexpr T operator[](std::size_t index) const noexcept {
        return read_entry<T>(&Bytes[index * width]);
    }
};

}  // namespace lunisolar::detail
