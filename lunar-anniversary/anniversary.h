// A lunar anniversary and the solar days it is kept on, year after year, by the customs that
// settle the years in which its lunar date does not exist.
#pragma once

#include <lunisolar/calendar.h>
#include <lunisolar/observance.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "input.h"

namespace lunar_anniversary {

// Input the program refuses: the message says what and where, without the program's name.
using lunisolar::shell::BadInput;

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
    int month = 1;      // 1 to 12
    int day = 1;        // 1 to 30
    bool leap = false;  // the date lies in the leap month after `month`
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
    int lunar_year = 0;            // the year it is kept for
    lunisolar::SolarDate solar{};  // the day it is kept on
    lunisolar::LunarDate kept{};   // the same day in the lunar calendar
    LeapMove leap_move = LeapMove::none;
    DayMove day_move = DayMove::none;

    bool eve = false;  // kept on the day before: `solar` and `kept` are the eve's

    [[nodiscard]] bool moved() const {
        return leap_move != LeapMove::none || day_move != DayMove::none || eve;
    }
};

// An anniversary on one of its days.
struct Event {
    const Anniversary* anniversary = nullptr;
    Occurrence occurrence;
};

// The anniversary in `lunar_year` (a year of the table) by its customs, on the day they give
// (not yet its eve), or nullopt when that day lies past the table's end (day 30 of the table's
// last month, kept on the day after).
std::optional<Occurrence> occurrence_in(const Anniversary& anniversary, int lunar_year);

// `anniversary` with each of its customs at the default where it cannot move the date: the
// leap-month custom for a date of a regular month, the short-month custom before day 30. Two
// anniversaries that are kept alike are then equal.
Anniversary settled(Anniversary anniversary);

// The anniversary that the command line (or the page's form) asks for: `date_and_customs` with
// `title`, or, given none, its default title, to be shown in the output's language; settled.
Anniversary titled(Anniversary date_and_customs, std::optional<std::string> title);

// `occurrence` moved to the solar day before it, or nullopt when that day lies before the table.
std::optional<Occurrence> on_the_eve(const Occurrence& occurrence);

// The anniversary in `lunar_year` as it is kept: on the day its customs give or, kept on the
// eve, on the day before. Only the day written counts: the eve of a day past the table's end may
// lie in the table (day 30 of the table's last month kept on the day after its 29th: the eve is
// the 29th), and the eve of its first day does not.
struct Kept {
    std::optional<Occurrence> occurrence;  // nullopt: the day lies outside the table
    bool before_start = false;             // outside: an eve before the table's first day
};
Kept kept_in(const Anniversary& anniversary, int lunar_year);

// A key as key=WORD and --key take it: 1 to 64 of A-Z, a-z, 0-9, '.', '_' and '-'.
bool is_key(std::string_view word);

// `value` in decimal appended to `text`, with leading zeros to `width` digits.
template <int width = 1>
void append_number(std::string& text, long long value) {
    std::array<char, 24> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    const auto length = static_cast<int>(end - digits.data());
    if (length < width) text.append(static_cast<std::size_t>(width - length), '0');
    text.append(digits.data(), end);
}

// "lunar 3-15", "lunar leap 4-2": the title of an anniversary given none.
std::string default_title(int month, int day, bool leap);

// The title as the output shows it: a default title in the output's language.
std::string shown_title(const Anniversary& anniversary);

// "2027-03-15", "2033-11L-01".
std::string lunar_date_text(const lunisolar::LunarDate& date);

// "2027-04-21".
std::string solar_date_text(const lunisolar::SolarDate& date);

// Which custom moved an occurrence away from the asked date ("" when none did).
std::string custom_text(const Anniversary& anniversary, const Occurrence& occurrence);

}  // namespace lunar_anniversary
