// The public holidays as an iCalendar file, through the iCalendar writer that the package's
// programs share.
#pragma once

#include <chrono>
#include <string>

#include "texts.h"

namespace lunar_cal {

// Whether this build writes calendars (it needs libical).
bool writes_calendars();

// The holidays of the years `from` to `to` (within 1991-2050) as one calendar: all-day events,
// transparent, in the category HOLIDAY, named in the texts' language; their UIDs are made of the
// date and the kind alone, so that a calendar imported again updates its events.
std::string holiday_calendar(int from, int to, const Texts& texts, std::chrono::sys_seconds stamp);

}  // namespace lunar_cal
