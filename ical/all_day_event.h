// An event of one whole day as a calendar's writer takes it: what it holds, before any writer
// writes it. The programs write it with libical (ics_text.h); the web page writes an
// anniversary's with ical.js.
#pragma once

#include <chrono>
#include <span>
#include <string_view>

namespace lunisolar::ical {

// An event of one whole day.
struct AllDayEvent {
    std::string_view uid;
    std::chrono::sys_days day;
    std::string_view summary;
    std::string_view description;
    bool transparent = false;     // takes no time: TRANSP:TRANSPARENT
    std::string_view category{};  // CATEGORIES, when not empty
    // A reminder (VALARM, ACTION:DISPLAY, the summary as its DESCRIPTION) each, that long
    // before the day's start.
    std::span<const std::chrono::minutes> reminders{};
};

}  // namespace lunisolar::ical
