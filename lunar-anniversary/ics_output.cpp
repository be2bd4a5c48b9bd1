// The calendar, through the iCalendar writer that the package's programs share.
#include <string>
#include <string_view>

#include "ics_text.h"
#include "output.h"

namespace lunar_anniversary {

std::string calendar_file(std::span<const Event> events, const Customs& customs,
                          std::chrono::sys_seconds stamp) {
    // The calendar's lines, then each event's: one event at a time in memory, not the whole tree.
    std::string text =
        lunisolar::ical::calendar_start(lunisolar::ical::product_id("lunar-anniversary"));
    if (text.empty()) return {};
    for (const Event& event : events) {
        const Anniversary& anniversary = *event.anniversary;
        const std::string uid = event_uid(anniversary, customs, event.occurrence.lunar_year);
        const std::string description = event_description(event);
        text += lunisolar::ical::event_text({.uid = uid,
                                             .day = days_of(event.occurrence.solar),
                                             .summary = anniversary.title,
                                             .description = description},
                                            stamp);
    }
    return text += lunisolar::ical::calendar_end;
}

}  // namespace lunar_anniversary
