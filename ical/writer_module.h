// The iCalendar writer as a module of its own, which the programs load (dlopen) the first time
// they write a calendar: the one function it gives by its C name, writer_entry, gives the table
// of the writer's functions that use libical. The module and the programs come from one build;
// the table's version tells a module left from another build.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "all_day_event.h"
#include "timed_event.h"

namespace lunisolar::ical {

struct WriterFunctions {
    std::uint32_t version;
    std::string (*calendar_start)(std::string_view product_id, std::string_view name);
    std::string (*event_text)(const AllDayEvent& event, std::chrono::sys_seconds stamp);
    std::string (*timed_event_text)(const TimedEvent& event, std::chrono::sys_seconds stamp);
};

inline constexpr std::uint32_t writer_version = 2;
inline constexpr const char* writer_entry = "lunisolar_ical_writer";

}  // namespace lunisolar::ical

// The module's one exported function, named writer_entry.
extern "C" const lunisolar::ical::WriterFunctions* lunisolar_ical_writer();
