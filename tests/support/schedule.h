// One anniversary's occurrences, year after year, walked on its own: what the program's walk of a
// whole list (OccurrenceWalk) must give for each of its anniversaries, made here without its
// merging of the years, as the tests' independent account of it.
#pragma once

#include <chrono>
#include <vector>

#include "anniversary.h"
#include "occurrences.h"

namespace lunar_anniversary {

// The occurrences, in date order, and how many fell past the table's end (or, kept on the eve,
// before its start).
struct Schedule {
    std::vector<Occurrence> occurrences;
    long long left_out = 0;
    long long left_out_before = 0;
};

// The occurrences of `years`, by the anniversary's customs and on its eve where it is kept on
// the eve: a count or `to` alone starts at today's occurrence (the first on or after `today`);
// `from` alone runs to the table's end. The years must be those that check_years lets through.
inline Schedule schedule(const Anniversary& anniversary, const Years& years,
                         std::chrono::sys_days today) {
    Schedule found;
    const YearSpan span = year_span(years, today);
    for (int year = span.first;
         year <= span.last && static_cast<long long>(found.occurrences.size()) < span.wanted;
         ++year) {
        const Kept kept = kept_in(anniversary, year);
        if (!kept.occurrence) {
            ++(kept.before_start ? found.left_out_before : found.left_out);
            continue;
        }
        if (span.from_today && days_of(kept.occurrence->solar) < today) continue;
        found.occurrences.push_back(*kept.occurrence);
    }
    if (span.counting) {
        found.left_out =
            span.wanted - static_cast<long long>(found.occurrences.size()) - found.left_out_before;
    }
    return found;
}

}  // namespace lunar_anniversary
