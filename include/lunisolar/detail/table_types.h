// The kinds of entry of the calendar's lookup tables (derived_tables.h), and the one search that
// finds a day's month in them.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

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

// The position of day `offset` of a run of months, 0 to the run's length - 1.
template <std::size_t N>
constexpr MonthPosition locate_in_run(const std::array<std::uint32_t, N>& blocks,
                                      std::int32_t offset) noexcept {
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

}  // namespace lunisolar::detail
