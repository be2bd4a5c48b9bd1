// The calendar, through the iCalendar writer that the package's programs share.
#include <string>
#include <string_view>

#include "ics_text.h"
#include "output.h"

namespace lunar_anniversary {

std::string calendar_file(std::span<const Event> events, const CalendarLook& look,
                          std::chrono::sys_seconds stamp) {
    // The calendar's lines, then each event's: one event at a time in memory, not the whole tree.
    std::string text = lunisolar::ical::calendar_start(
        lunisolar::ical::product_id("lunar-anniversary"), look.name);
    if (text.empty()) return {};
    for (const Event& event : events) {
        const Anniversary& anniversary = *event.anniversary;
        const std::string uid =
            event_uid(anniversary, anniversary.customs, event.occurrence.lunar_year);
        const std::string description = event_description(event);
        const std::string summary = shown_title(anniversary);
        text += lunisolar::ical::event_text({.uid = uid,
                                             .day = days_of(event.occurrence.solar),
                                             .summary = summary,
                                             .description = description,
                                             .transparent = true,
                                             .category = "ANNIVERSARY",
                                             .reminders = look.reminders},
                                            stamp);
    }
    return text += lunisolar::ical::calendar_end;
}

}  // namespace lunar_anniversary
