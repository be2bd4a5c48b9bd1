// The two outputs: text lines and an iCalendar file.
#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include "anniversary.h"

namespace lunar_anniversary {

// An anniversary on one of its days.
struct Event {
    const Anniversary* anniversary = nullptr;
    Occurrence occurrence;
};

// One line an event, in the order given: the solar date, the weekday, the lunar date it is kept
// on, the title (a tab, newline or backslash in it as \t, \n, \\) and, when a custom moved it,
// which one; the fields separated by tabs.
std::string text_lines(std::span<const Event> events);

// The same as an iCalendar file (RFC 5545): one all-day event each, stamped `stamp`.
std::string calendar_file(std::span<const Event> events, const Customs& customs,
                          std::chrono::sys_seconds stamp);

// The DESCRIPTION of an event: the lunar date it is kept on, and on a second line which custom
// moved it, if one did.
std::string event_description(const Event& event);

}  // namespace lunar_anniversary
