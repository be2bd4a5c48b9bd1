// The events of an anniversary's calendar, as an iCalendar file holds them and before any
// writer writes them: what makes each its own (its UID) and what it says.
#pragma once

#include <string>

#include "anniversary.h"

namespace lunar_anniversary {

// The same on every run for the same anniversary, customs and year, so that a calendar imported
// again updates its events instead of repeating them. The customs count only where they can
// move the date: --keep-leap for a leap-month date, --short-month for day 30, and the eve. With
// a key, the key and the year alone: the title and the customs may change.
std::string event_uid(const Anniversary& anniversary, int lunar_year);

// The DESCRIPTION of an event: the lunar date it is kept on, and on a second line which custom
// moved it, if one did.
std::string event_description(const Event& event);

}  // namespace lunar_anniversary
