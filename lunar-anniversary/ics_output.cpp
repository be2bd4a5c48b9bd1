// The calendar written with libical, through the iCalendar writer that the package's programs
// share (ical/), an event at a time: the events as calendar_events.h makes them.
#include <string>
#include <string_view>

#include "ics_text.h"
#include "output.h"

namespace lunar_anniversary {

void append_calendar_head(std::string& out, const CalendarLook& look) {
    out += lunisolar::ical::calendar_start(lunisolar::ical::product_id("lunar-anniversary"),
                                           look.name);
}

void append_calendar_event(std::string& out, const Event& event, const CalendarLook& look,
                           std::chrono::sys_seconds stamp) {
    const EventTexts texts = event_texts(event);
    out += lunisolar::ical::event_text(all_day_event(event, texts, look.reminders), stamp);
}

std::string calendar_file(std::span<const Event> events, const CalendarLook& look,
                          std::chrono::sys_seconds stamp) {
    std::string text;
    append_calendar_head(text, look);
    for (const Event& event : events) append_calendar_event(text, event, look, stamp);
    return text += calendar_end;
}

}  // namespace lunar_anniversary
