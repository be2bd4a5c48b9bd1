// The public holidays and the solar terms as iCalendar files, through the iCalendar writer that the
// package's programs share.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

#include "texts.h"

namespace lunar_cal {

// Whether this build writes calendars (it needs libical).
bool writes_calendars();

// The holidays of the years `from` to `to` (within 1991-2100) as one calendar: all-day events,
// transparent, in the category HOLIDAY, named in the texts' language; their UIDs are made of the
// date and the kind alone, so that a calendar imported again updates its events. Throws
// WriterMissing when the program's iCalendar writer cannot be loaded.
std::string holiday_calendar(int from, int to, const Texts& texts, std::chrono::sys_seconds stamp);

// The solar terms of the years `from` to `to` (within 1881-2101) as one calendar: events of an
// instant at each term's minute, in UTC, transparent, named in the texts' language; their UIDs
// are made of the year and the term alone. Throws WriterMissing as holiday_calendar does.
std::string term_calendar(int from, int to, const Texts& texts, std::chrono::sys_seconds stamp);

// The iCalendar writer that the program loads is not where it was installed: what the system
// said.
class WriterMissing : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace lunar_cal
