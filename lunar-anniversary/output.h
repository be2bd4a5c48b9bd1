// The two outputs: text lines and an iCalendar file.
#pragma once

#include <array>
#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "anniversary.h"
#include "calendar_events.h"

namespace lunar_anniversary {

// The line of one event, appended to `text`: the solar date, the weekday, the lunar date it is
// kept on, the title (a tab, newline or backslash in it as \t, \n, \\) and, when a custom moved
// it, which one; the fields separated by tabs.
// `weekdays`: the weekdays' names in the output's language, Sunday first, as weekday_names()
// gives them once for many lines.
void append_text_line(std::string& text, const Event& event,
                      const std::array<const char*, 7>& weekdays);

// The weekdays' names of the text lines, SUN to SAT, in the output's language.
std::array<const char*, 7> weekday_names();

// The text lines of events given in date order: each event's line, and before the first date of
// a computed year (is_computed()), a line that says from which year the dates are computed.
class TextLines {
  public:
    void append(std::string& text, const Event& event);

  private:
    std::array<const char*, 7> weekdays_ = weekday_names();
    bool computed_said_ = false;
};

// How the calendar presents itself to the applications that import it.
struct CalendarLook {
    std::string_view name;                                 // X-WR-CALNAME
    std::span<const std::chrono::minutes> reminders = {};  // a VALARM each, before the day
};

// An iCalendar file (RFC 5545) written an event at a time: its head (BEGIN:VCALENDAR, VERSION,
// PRODID, the calendar's name), an all-day event for each day, transparent, in the category
// ANNIVERSARY, with the look's reminders, stamped `stamp`, and its end. Each event's UID is made
// by its anniversary's own customs.
void append_calendar_head(std::string& out, const CalendarLook& look);
void append_calendar_event(std::string& out, const Event& event, const CalendarLook& look,
                           std::chrono::sys_seconds stamp);
inline constexpr std::string_view calendar_end = "END:VCALENDAR\r\n";

// One line an event, in the order given: the solar date, the weekday, the lunar date it is kept
// on, the title (a tab, newline or backslash in it as \t, \n, \\) and, when a custom moved it,
// which one; the fields separated by tabs; as TextLines writes them, with its line before the
// first date of a computed year.
std::string text_lines(std::span<const Event> events);

// The same as an iCalendar file.
std::string calendar_file(std::span<const Event> events, const CalendarLook& look,
                          std::chrono::sys_seconds stamp);

}  // namespace lunar_anniversary
