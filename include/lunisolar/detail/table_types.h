// The kinds of entry of the calendar's lookup tables (generated/tables.h), how the tables hold
// them, and the one search that finds a day's month in them.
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

namespace lunisolar::detail {

// Each month of each year by its number (1 to 12) and leap mark: the days from lunar 1881-01-01
// to its first day, and its length, 0 for a leap mark on a month that the year does not
// repeat. So a lunar date is one lookup away from the table's first day.
struct MonthEntry {
    std::int32_t first_day;
    std::int32_t days;

    friend constexpr bool operator==(const MonthEntry&, const MonthEntry&) = default;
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
};

// A block as the tables hold it, in 32 bits: its month, day and next_month_day from the top.
constexpr std::uint32_t packed(MonthBlock block) noexcept {
    return std::uint32_t{block.month} << 16U | std::uint32_t{block.day} << 8U |
           std::uint32_t{block.next_month_day};
}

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
    const std::uint32_t block = blocks[in_run / block_days];
    const auto block_day = static_cast<std::int32_t>((block >> 8U) & 0xFFU);
    const auto next_month_day = static_cast<std::int32_t>(block & 0xFFU);
    const auto day_of_block = static_cast<std::int32_t>(in_run % block_days);
    // In the next month the day counts from the day that starts it, else from the block's first
    // day within its month; this is reckoned, not branched on, as days are random.
    const std::int32_t next = day_of_block >= next_month_day ? 1 : 0;
    const std::int32_t day = day_of_block + block_day - next * (block_day + next_month_day);
    return {std::size_t{block >> 16U} + static_cast<std::size_t>(next), day};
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

    friend constexpr bool operator==(const GanjiTexts&, const GanjiTexts&) = default;
};

// A ganji's index into the texts: GANJI_SLOTS, an empty entry, for one beyond them.
constexpr std::size_t ganji_index(Ganji ganji) noexcept {
    return (ganji.stem | ganji.branch) < 16 ? std::size_t{ganji.stem} * 16 + ganji.branch
                                            : GANJI_SLOTS;
}

// The tables hold the texts in one string, and GANJI_TEXT_KINDS runs of GANJI_SLOTS + 1 entries,
// one for each text of GanjiTexts in its order, each entry giving its text's place in the
// string in the low 16 bits, and its length in the 8 above them.
inline constexpr std::size_t GANJI_TEXT_KINDS = 5;

// ---------------------------------------------------------------------------------------------
// The tables as the header holds them: each one string of bytes, so that to a compiler a whole
// table is one token, not thousands of initializers. An entry lies in the bytes as its object
// does in memory where a byte has 8 bits, an int 32 and numbers lie low byte first (padding as
// zeros); it is read field by field, each field there a copy of its bytes, as from an array of
// the entries, and elsewhere, or in a constant expression, a number made of its bytes.

// Whether the bytes of a field are its object in memory.
inline constexpr bool FIELDS_AS_IN_MEMORY =
    std::endian::native == std::endian::little && CHAR_BIT == 8 && sizeof(int) == 4 &&
    sizeof(bool) == 1 && sizeof(std::chrono::weekday) == 1 &&
    std::is_trivially_copyable_v<std::chrono::weekday>;

// The field of type U in the `Size` bytes at `bytes`: a number, a bool (0 or 1), or a weekday
// (its c_encoding()).
template <typename U, std::size_t Size = sizeof(U)>
constexpr U field_at(const char* bytes) noexcept {
    if constexpr (FIELDS_AS_IN_MEMORY && Size == sizeof(U)) {
        if (!std::is_constant_evaluated()) {
            U field{};
            std::memcpy(&field, bytes, Size);
            return field;
        }
    }
    std::uint32_t number = 0;
    for (std::size_t k = Size; k-- > 0;) {
        number = number << 8U | std::uint32_t{static_cast<unsigned char>(bytes[k])};
    }
    if constexpr (std::is_same_v<U, bool>) {
        return number != 0;
    } else {
        return U{static_cast<U>(number)};
    }
}

// How an entry of type T lies in the bytes: `size` bytes, which read() reads.
template <typename T>
struct EntryImage;

template <>
struct EntryImage<std::uint32_t> {
    static constexpr std::size_t size = 4;
    static constexpr std::uint32_t read(const char* bytes) noexcept {
        return field_at<std::uint32_t>(bytes);
    }
};
template <>
struct EntryImage<std::uint16_t> {
    static constexpr std::size_t size = 2;
    static constexpr std::uint16_t read(const char* bytes) noexcept {
        return field_at<std::uint16_t>(bytes);
    }
};
template <>
struct EntryImage<MonthEntry> {
    static constexpr std::size_t size = 8;
    static constexpr MonthEntry read(const char* bytes) noexcept {
        return {field_at<std::int32_t>(bytes), field_at<std::int32_t>(bytes + 4)};
    }
};
template <>
struct EntryImage<SolarDate> {
    static constexpr std::size_t size = 12;
    static constexpr SolarDate read(const char* bytes) noexcept {
        return {field_at<int, 4>(bytes), field_at<int, 4>(bytes + 4), field_at<int, 4>(bytes + 8)};
    }
};
template <>
struct EntryImage<LunarDate> {
    static constexpr std::size_t size = 16;  // the leap mark in byte 12, then padding
    static constexpr LunarDate read(const char* bytes) noexcept {
        return {field_at<int, 4>(bytes), field_at<int, 4>(bytes + 4), field_at<int, 4>(bytes + 8),
                field_at<bool, 1>(bytes + 12)};
    }
};
template <>
struct EntryImage<Ganji> {
    static constexpr std::size_t size = 2;
    static constexpr Ganji read(const char* bytes) noexcept {
        return {field_at<std::uint8_t>(bytes), field_at<std::uint8_t>(bytes + 1)};
    }
};
template <>
struct EntryImage<DayIndices> {
    static constexpr std::size_t size = 3;  // the weekday's c_encoding(), then its ganji
    static constexpr DayIndices read(const char* bytes) noexcept {
        return {field_at<std::chrono::weekday, 1>(bytes), EntryImage<Ganji>::read(bytes + 1)};
    }
};

// A table of entries of type T, held in `Bytes` (whose closing null is no entry); entry i is
// table[i], as from an array.
template <typename T, const auto& Bytes>
struct PackedTable {
    static constexpr std::size_t width = EntryImage<T>::size;
    static_assert((std::size(Bytes) - 1) % width == 0, "whole entries, and the closing null");

    std::size_t size = (std::size(Bytes) - 1) / width;  // the number of entries

    // `index` below size.
    constexpr T operator[](std::size_t index) const noexcept {
        return EntryImage<T>::read(&Bytes[index * width]);
    }
};

}  // namespace lunisolar::detail
