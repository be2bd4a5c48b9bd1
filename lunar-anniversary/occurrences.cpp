#include "occurrences.h"

#include <algorithm>
#include <climits>

namespace lunar_anniversary {

using lunisolar::first_lunar_year;
using lunisolar::last_lunar_year;

int lunar_year_of(std::chrono::sys_days day) {
    if (const auto lunar = lunisolar::to_lunar(day)) return lunar->year;
    return day < days_of(lunisolar::first_solar_day) ? first_lunar_year - 1 : last_lunar_year + 1;
}

YearSpan year_span(const Years& years, std::chrono::sys_days today) {
    YearSpan span;
    span.from_today = !years.from;
    span.counting = !years.from && !years.to;
    span.wanted = span.counting ? years.count.value_or(default_count) : LLONG_MAX;
    // Day 30 of the last month of a year kept on the day after lands in the next year, so the
    // first occurrence from today on may be that of the year before today's.
    span.first =
        years.from ? *years.from : std::max<int>(first_lunar_year, lunar_year_of(today) - 1);
    span.last = years.to.value_or(last_lunar_year);
    return span;
}

OccurrenceWalk::OccurrenceWalk(std::span<const Anniversary> anniversaries, const YearSpan& span,
                               std::chrono::sys_days today)
    : anniversaries_(anniversaries),
      span_(span),
      today_(today),
      lunar_year_(span.first),
      found_(anniversaries.size(), 0) {}

bool OccurrenceWalk::next_year() {
    if (lunar_year_ > span_.last) return false;
    const int lunar_year = lunar_year_++;
    year_.swap(next_year_);
    next_year_.clear();
    for (std::size_t i = 0; i < anniversaries_.size(); ++i) {
        if (found_[i] >= span_.wanted) continue;
        const Kept kept = kept_in(anniversaries_[i], lunar_year);
        if (!kept.occurrence) {
            ++(kept.before_start ? left_out_before_ : left_out_);
            continue;
        }
        const std::chrono::sys_days day = days_of(kept.occurrence->solar);
        if (span_.from_today && day < today_) continue;
        ++found_[i];
        year_.push_back({day, i, *kept.occurrence});
    }
    std::sort(year_.begin(), year_.end(), [](const Listed& a, const Listed& b) {
        return a.day != b.day ? a.day < b.day : a.index < b.index;
    });
    // Those from the day before the next year's start wait for it, unless this is the last.
    if (lunar_year == span_.last) return true;
    if (const auto next_start = lunisolar::to_solar({lunar_year + 1, 1, 1, false})) {
        const std::chrono::sys_days waits_from = days_of(*next_start) - std::chrono::days{1};
        const auto first_held = std::find_if(year_.begin(), year_.end(),
                                             [&](const Listed& l) { return l.day >= waits_from; });
        next_year_.assign(first_held, year_.end());
        year_.erase(first_held, year_.end());
    }
    return true;
}

long long OccurrenceWalk::left_out() const {
    if (!span_.counting) return left_out_;
    long long missed = -left_out_before_;
    for (const long long n : found_) missed += span_.wanted - n;
    return missed;
}

}  // namespace lunar_anniversary
