// A lunar anniversary and the solar days it is kept on, year after year, by the customs that
// settle the years in which its lunar date does not exist.
#pragma once

#include <lunisolar/calendar.h>
#include <lunisolar/observance.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input.h"

namespace lunar_anniversary {

// Input the program refuses: the message says what and where, without the program's name.
using lunisolar::shell::BadInput;

// lunar-anniversary's rules for the numbers it reads and the input it quotes: digits only, held
// at the largest; 40 bytes quoted, a character beyond ASCII shown when it is valid UTF-8 and no
// control.
inline constexpr lunisolar::shell::InputRules input_rules{
    .digits = lunisolar::shell::Digits::unsigned_held,
    .quoting = {.longest = 40, .characters = lunisolar::shell::ShownCharacters::valid}};

// The day of a solar date, to count with.
inline std::chrono::sys_days days_of(const lunisolar::SolarDate& date) {
    return std::chrono::sys_days{std::chrono::year_month_day{date}};
}

// The customs that settle the years in which the asked date does not exist, and how they moved
// it: the library's.
using lunisolar::Customs;
using lunisolar::DayMove;
using lunisolar::LeapMove;
using lunisolar::ShortMonth;

struct Anniversary {
    std::string title;
    std::int16_t month = 1;  // 1 to 12
    std::int16_t day = 1;    // 1 to 30
    bool leap = false;       // the date lies in the leap month after `month`
    // The customs it is kept by: a list line's words over the command line's options, each
    // left at its default where it cannot move this date (see settled).
    Customs customs{};
    bool eve = false;       // kept on the solar day before the day the customs give
    std::string key{};      // key=WORD, --key: its events' UIDs are the key's and the year's
    bool untitled = false;  // given no title: `title` is the English default_title, which the
                            // output shows in its own language

    friend bool operator==(const Anniversary&, const Anniversary&) = default;
};

// An anniversary in one lunar year.
struct Occurrence {
    std::int16_t lunar_year = 0;   // the year it is kept for
    lunisolar::SolarDate solar{};  // the day it is kept on
    lunisolar::LunarDate kept{};   // the same day in the lunar calendar
    LeapMove leap_move = LeapMove::none;
    DayMove day_move = DayMove::none;

    bool eve = false;  // kept on the day before: `solar` and `kept` are the eve's

    [[nodiscard]] bool moved() const {
        return leap_move != LeapMove::none || day_move != DayMove::none || eve;
    }
};

// The anniversary in `lunar_year` (a year of the table), or nullopt when the day it is kept on
// lies past the table's end (day 30 of the table's last month, kept on the day after).
std::optional<Occurrence> occurrence_in(const Anniversary& anniversary, const Customs& customs,
                                        std::int16_t lunar_year);

// `anniversary` with each of its customs at the default where it cannot move the date: the
// leap-month custom for a date of a regular month, the short-month custom before day 30. Two
// anniversaries that are kept alike are then equal.
Anniversary settled(Anniversary anniversary);

// `occurrence` moved to the solar day before it, or nullopt when that day lies before the table.
std::optional<Occurrence> on_the_eve(const Occurrence& occurrence);

// A key as key=WORD and --key take it: 1 to 64 of A-Z, a-z, 0-9, '.', '_' and '-'.
bool is_key(std::string_view word);

// Which occurrences to give.
struct Years {
    std::optional<std::int16_t> from = std::nullopt;  // --from
    std::optional<std::int16_t> to = std::nullopt;    // --to
    std::optional<int> count = std::nullopt;          // --count; with neither bound, 10 by default
};

inline constexpr int default_count = 10;

// The occurrences, in date order, and how many fell past the table's end (or, kept on the eve,
// before its start).
struct Schedule {
    std::vector<Occurrence> occurrences;
    long long left_out = 0;
    long long left_out_before = 0;
};

// The lunar years in which to look for the occurrences of `years`, and how many of them each
// anniversary gives at most.
struct YearSpan {
    int first = 0;
    int last = 0;
    long long wanted = 0;     // the count, or no bound
    bool from_today = false;  // occurrences before today are passed over
    bool counting = false;    // the occurrences that a count misses are left out
};

YearSpan year_span(const Years& years, std::chrono::sys_days today);

// The occurrences of `years`: a count or `to` alone starts at today's occurrence (the first on
// or after `today`); `from` alone runs to the table's end. The years must have been checked with
// check_years. `eve`: each kept on the day before.
Schedule schedule(const Anniversary& anniversary, const Customs& customs, const Years& years,
                  std::chrono::sys_days today, bool eve = false);

// Throws BadInput when `from` lies after `to`, or `to` alone before today's lunar year. The
// options have checked that each year lies in the table and that a count comes alone.
void check_years(const Years& years, std::chrono::sys_days today);

// The lunar year that holds `day`; the year before or after the table for a day outside it.
std::int16_t lunar_year_of(std::chrono::sys_days day);

// "lunar 3-15", "lunar leap 4-2": the title of an anniversary given none.
std::string default_title(std::int16_t month, std::int16_t day, bool leap);

// "2027-03-15", "2033-11L-01".
std::string lunar_date_text(const lunisolar::LunarDate& date);

// "2027-04-21".
std::string solar_date_text(const lunisolar::SolarDate& date);

// Which custom moved an occurrence away from the asked date ("" when none did).
std::string custom_text(const Anniversary& anniversary, const Occurrence& occurrence);

// The same on every run for the same anniversary, customs and year, so that a calendar imported
// again updates its events instead of repeating them. The customs count only where they can
// move the date: --keep-leap for a leap-month date, --short-month for day 30, and the eve. With
// a key, the key and the year alone: the title and the customs may change.
std::string event_uid(const Anniversary& anniversary, const Customs& customs,
                      std::int16_t lunar_year);

}  // namespace lunar_anniversary
