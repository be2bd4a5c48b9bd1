// The text of one iCalendar component as libical makes it, its lines folded as RFC 5545 asks.
#pragma once

#include <libical/ical.h>

#include <string>

namespace lunar_anniversary {

// `component` and all it holds, its lines folded at 75 octets between UTF-8 characters.
std::string component_text(icalcomponent* component);

}  // namespace lunar_anniversary
