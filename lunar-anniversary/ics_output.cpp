// The calendar, through the iCalendar writer that the package's programs share (ical/), an
// event at a time.
#include <string>
#include <string_view>

#include "ics_text.h"
#include "output.h"

namespace lunar_anniversary {

void append_calendar_head(std::string& out) {
    out += lunisolar::ical::calendar_start(lunisolar::ical::product_id("lunar-anniversary"));
}

void append_calendar_event(std::string& out, const Event& event, const Customs& customs,
                           std::chrono::sys_seconds stamp) {
    const Anniversary& anniversary = *event.anniversary;
    const std::string uid = event_uid(anniversary, customs, event.occurrence.lunar_year);
    const std::string description = event_description(event);
    out += lunisolar::ical::event_text({.uid = uid,
                                        .day = days_of(event.occurrence.solar),
                                        .summary = anniversary.title,
                                        .description = description},
                                       stamp);
}

std::string calendar_file(std::span<const Event> events, const Customs& customs,
                          std::chrono::sys_seconds stamp) {
    std::string text;
    append_calendar_head(text);
    for (const Event& event : events) append_calendar_event(text, event, customs, stamp);
    return text += calendar_end;
}

}  // namespace lunar_anniversary
