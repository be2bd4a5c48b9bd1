// The reminders of an anniversary's calendar: how long before the day's start each comes, as
// --remind and the page's form give them, "1d,7d,9h", each a number and a unit (d days, h hours,
// m minutes), at most a year of days before the day.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lunar_anniversary {

// The longest time before the day that a reminder may be: a year of days.
inline constexpr std::chrono::minutes longest_reminder{366LL * 24 * 60};

// What is wrong with the reminders given, and in which of them.
struct ReminderFault {
    enum class Kind : std::uint8_t {
        none,
        empty,       // no reminder at all
        not_a_time,  // not a number and a unit, d, h or m
        too_early,   // more than longest_reminder before the day
    };
    Kind kind = Kind::none;
    std::string_view item{};  // the reminder at fault, a view into the text read
};

// The reminders of `text`, "1d,7d,9h", added to `reminders` in the order given, those already
// there left out; what is wrong with the first that is no reminder, when one is not (those
// before it added).
ReminderFault read_reminders(std::string_view text, std::vector<std::chrono::minutes>& reminders);

}  // namespace lunar_anniversary
