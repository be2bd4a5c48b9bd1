// An event of an instant, such as a solar term's minute, as a calendar's writer takes it: what
// it holds, before the writer (ics_text.h) writes it in UTC.
#pragma once

#include <chrono>
#include <string_view>

namespace lunisolar::ical {

// An event that begins and ends at one instant: DTSTART in UTC ("...Z"), and no DTEND, which
// RFC 5545 reads as an event that ends when it begins.
struct TimedEvent {
    std::string_view uid;
    std::chrono::sys_seconds start;
    std::string_view summary;
    std::string_view description;
    bool transparent = false;     // takes no time: TRANSP:TRANSPARENT
    std::string_view category{};  // CATEGORIES, when not empty
};

}  // namespace lunisolar::ical
