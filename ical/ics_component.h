// A libical component as the programs write it, for the writer itself and the tests that read
// its lines back.
#pragma once

#include <libical/ical.h>

#include <string>

namespace lunisolar::ical {

// `component` and all it holds, its lines folded at 75 octets between UTF-8 characters.
std::string component_text(icalcomponent* component);

}  // namespace lunisolar::ical
