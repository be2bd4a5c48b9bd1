// iCalendar files (RFC 5545) as the programs write them: components made by libical, which
// escapes the text values and ends the lines in CRLF, their lines folded here at 75 octets and
// between UTF-8 characters. libical's own folding is not used as it comes: a piece that ends
// exactly at the line's end can be folded between the line's own CR and LF.
#pragma once

#include <libical/ical.h>

#include <chrono>
#include <string>
#include <string_view>

#include "all_day_event.h"

namespace lunisolar::ical {

// `component` and all it holds, its lines folded at 75 octets between UTF-8 characters.
std::string component_text(icalcomponent* component);

// One content line of a calendar, without its line end, appended to `out` folded as RFC 5545
// asks: pieces of at most 75 octets, each continuation after a CRLF and a space, never inside a
// UTF-8 character, and a CRLF at the end.
void append_folded(std::string& out, std::string_view line);

// A calendar's lines before its first event: BEGIN:VCALENDAR, VERSION, PRODID and, when `name`
// is not empty, the name that calendar applications show for it (X-WR-CALNAME). The events
// follow, then calendar_end.
std::string calendar_start(std::string_view product_id, std::string_view name = {});
inline constexpr std::string_view calendar_end = "END:VCALENDAR\r\n";

// The product identifier of a program of the package: "-//korean-lunisolar//NAME 1.1//EN".
std::string product_id(std::string_view program);

// The event's lines, stamped `stamp` (DTSTAMP).
std::string event_text(const AllDayEvent& event, std::chrono::sys_seconds stamp);

}  // namespace lunisolar::ical
