// iCalendar files (RFC 5545) as the programs write them: components made by libical, which
// escapes the text values and ends the lines in CRLF, their lines folded here at 75 octets and
// between UTF-8 characters. libical's own folding is not used as it comes: a piece that ends
// exactly at the line's end can be folded between the line's own CR and LF.
//
// The functions that use libical (calendar_start, event_text, timed_event_text) come either linked
// in (lunisolar_ical, for the tests and the fuzz targets) or from the writer's module, which the
// programs load the first time they write a calendar (writer_module.h), so that a program that
// writes none does not load libical and the ICU libraries it links.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

#include "all_day_event.h"
#include "timed_event.h"

namespace lunisolar::ical {

// One content line of a calendar, without its line end, appended to `out` folded as RFC 5545
// asks: pieces of at most 75 octets, each continuation after a CRLF and a space, never inside a
// UTF-8 character, and a CRLF at the end.
void append_folded(std::string& out, std::string_view line);

// A calendar's lines before its first event: BEGIN:VCALENDAR, VERSION, PRODID and, when `name`
// is not empty, the name that calendar applications show for it (X-WR-CALNAME). The events
// follow, then calendar_end. Throws WriterMissing when the writer's module cannot be loaded.
std::string calendar_start(std::string_view product_id, std::string_view name = {});
inline constexpr std::string_view calendar_end = "END:VCALENDAR\r\n";

// The product identifier of a program of the package: "-//korean-lunisolar//NAME 1.1//EN".
std::string product_id(std::string_view program);

// The event's lines, stamped `stamp` (DTSTAMP). Throws WriterMissing as calendar_start does.
std::string event_text(const AllDayEvent& event, std::chrono::sys_seconds stamp);
std::string timed_event_text(const TimedEvent& event, std::chrono::sys_seconds stamp);

// A program whose writer's module is not where it was installed: what the system said.
class WriterMissing : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace lunisolar::ical
