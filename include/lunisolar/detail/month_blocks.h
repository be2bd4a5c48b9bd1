// Finding the month that holds a day, in a run of months of at least 17 days (lunar months of
// 29 and 30 days, solar months of 28 to 31), with one lookup and no search.
//
// The days are cut into blocks of 16. A block is shorter than any month, so it holds days of at
// most two months: the one that holds its first day, and maybe the next. Each block records that
// month, the place of its first day within it, and the day of the block that starts the next
// month (16 when none does).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace lunisolar::detail {

inline constexpr std::int32_t BLOCK_DAYS = 16;

struct MonthBlock {
    std::uint16_t month;          // the month of the block's first day
    std::uint8_t day;             // the block's first day within that month, from 0
    std::uint8_t next_month_day;  // the day of the block that starts the next month, or 16
};

// A day's month (its index in the run) and its day within that month, from 0.
struct MonthPosition {
    std::size_t month;
    std::int32_t day;
};

// `month_start` holds the first day of each month, counted from the first day of the run, and
// one more entry, the length of the whole run.
template <const auto& month_start>
struct MonthBlocks {
    static constexpr std::size_t MONTHS = month_start.size() - 1;
    static constexpr std::int32_t DAYS = month_start[MONTHS];

    static constexpr bool months_outlast_blocks() {
        if (month_start[0] != 0) return false;
        for (std::size_t k = 0; k < MONTHS; ++k) {
            if (month_start[k + 1] - month_start[k] <= BLOCK_DAYS) return false;
        }
        return true;
    }

    static constexpr auto blocks = [] {
        std::array<MonthBlock, static_cast<std::size_t>((DAYS + BLOCK_DAYS - 1) / BLOCK_DAYS)>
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

    // The position of day `offset` of the run, 0 to DAYS - 1.
    static constexpr MonthPosition locate_in_run(std::int32_t offset) {
        const auto in_run = static_cast<std::uint32_t>(offset);
        constexpr auto block_days = static_cast<std::uint32_t>(BLOCK_DAYS);
        const MonthBlock& block = blocks[in_run / block_days];
        const auto day_of_block = static_cast<std::int32_t>(in_run % block_days);
        // In the next month the day counts from the day that starts it, else from the block's
        // first day within its month; this is reckoned, not branched on, as days are random.
        const std::int32_t next = day_of_block >= block.next_month_day ? 1 : 0;
        const std::int32_t day =
            day_of_block + block.day - next * (block.day + block.next_month_day);
        return {block.month + static_cast<std::size_t>(next), day};
    }

    // The position of any day `offset`: a day before the run lies in its first month, at a
    // negative day; a day after it lies in its last month, past that month's end.
    static constexpr MonthPosition locate(std::int32_t offset) {
        const std::int32_t in_run = std::clamp(offset, 0, DAYS - 1);
        const MonthPosition at = locate_in_run(in_run);
        return {at.month, at.day + (offset - in_run)};
    }

    // locate() finds the first and the last day of every month and of every block, and so
    // every day between, and the days on both sides of the run.
    static constexpr bool finds(std::int32_t offset) {
        const MonthPosition at = locate(offset);
        const std::int32_t month = at.month < MONTHS ? month_start[at.month] : 0;
        return at.month < MONTHS && month + at.day == offset && (offset < 0 || at.day >= 0) &&
               (offset >= DAYS || offset < month_start[at.month + 1]);
    }
    static constexpr bool finds_every_day() {
        for (std::size_t k = 0; k < MONTHS; ++k) {
            if (!finds(month_start[k]) || !finds(month_start[k + 1] - 1)) return false;
        }
        for (std::int32_t b = 0; b < DAYS; b += BLOCK_DAYS) {
            if (!finds(b) || !finds(std::min(b + BLOCK_DAYS, DAYS) - 1)) return false;
        }
        return finds(-5) && locate(-5).month == 0 && finds(DAYS + 5) &&
               locate(DAYS + 5).month == MONTHS - 1;
    }
};

// Every run of months cut into blocks is checked where it is made:
//   static_assert(MonthBlocks<start>::months_outlast_blocks());
//   static_assert(MonthBlocks<start>::finds_every_day());

}  // namespace lunisolar::detail
