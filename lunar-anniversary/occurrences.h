// Which occurrences of a list of anniversaries to give, and the walk of the lunar years that
// gives them in date order.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "anniversary.h"

namespace lunar_anniversary {

// Which occurrences to give.
struct Years {
    std::optional<int> from = std::nullopt;   // --from
    std::optional<int> to = std::nullopt;     // --to
    std::optional<int> count = std::nullopt;  // --count; with neither bound, 10 by default
};

inline constexpr int default_count = 10;

// The lunar years in which to look for the occurrences of `years`, and how many of them each
// anniversary gives at most.
struct YearSpan {
    int first = 0;
    int last = 0;
    long long wanted = 0;     // the count, or no bound
    bool from_today = false;  // occurrences before today are passed over
    bool counting = false;    // the occurrences that a count misses are left out
};

// The span of `years`: a count or `to` alone starts at today's occurrence (the first on or
// after `today`); `from` alone runs to the table's end; both ignore today.
YearSpan year_span(const Years& years, std::chrono::sys_days today);

// The lunar year that holds `day`; the year before or after the table for a day outside it.
int lunar_year_of(std::chrono::sys_days day);

// An occurrence of the anniversary `index` of a list.
struct Listed {
    std::chrono::sys_days day{};  // the day it is kept on
    std::size_t index = 0;
    Occurrence occurrence{};
};

// The occurrences of every anniversary of a list in the span's years, each by its own customs
// and on its eve where it is kept on the eve, in date order, those of the same day in the list's
// order. Lunar year after lunar year: an occurrence of a year lies in that year, or on the first
// day of the next when kept on the day after the 29th of its last month, or on the last day of
// the year before when kept on the eve, so only those from the day before the next year's start
// wait for the next year's. No occurrence is held longer than that: a list of any length walks
// any number of years in the room of two years of it.
//
//     OccurrenceWalk walk(list, span, today);
//     while (walk.next_year()) for (const Listed& l : walk.ready()) ...;
//     for (const Listed& l : walk.held()) ...;
class OccurrenceWalk {
  public:
    // `anniversaries` must outlive the walk.
    OccurrenceWalk(std::span<const Anniversary> anniversaries, const YearSpan& span,
                   std::chrono::sys_days today);

    // Walks the next lunar year of the span: false when none is left.
    bool next_year();
    // The occurrences that the year just walked gives, in date order, until the next call.
    [[nodiscard]] std::span<const Listed> ready() const { return year_; }
    // The occurrences that wait for the next year: after the last year, the last to give.
    [[nodiscard]] std::span<const Listed> held() const { return next_year_; }

    // The occurrences left out of the years walked: past the table's end, or, with a count,
    // those that the count misses and that are not kept on an eve before the table's start.
    [[nodiscard]] long long left_out() const;
    // Those kept on the eve, before the table's start.
    [[nodiscard]] long long left_out_before() const { return left_out_before_; }

  private:
    std::span<const Anniversary> anniversaries_;
    YearSpan span_;
    std::chrono::sys_days today_;
    int lunar_year_;
    std::vector<long long> found_;  // of each anniversary
    long long left_out_ = 0;
    long long left_out_before_ = 0;
    std::vector<Listed> year_;
    std::vector<Listed> next_year_;
};

}  // namespace lunar_anniversary
