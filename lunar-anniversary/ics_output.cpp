// The calendar is made by libical, which escapes the text values, folds the lines at 75 octets
// between UTF-8 characters and ends them in CRLF; it adds no VERSION or PRODID of its own.
#include <libical/ical.h>

#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "build_version.h"
#include "output.h"

namespace lunar_anniversary {
namespace {

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct BufferFree {
    void operator()(char* buffer) const { icalmemory_free_buffer(buffer); }
};

icaltimetype date_of(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    icaltimetype date = icaltime_null_date();
    date.year = int{ymd.year()};
    date.month = static_cast<int>(unsigned{ymd.month()});
    date.day = static_cast<int>(unsigned{ymd.day()});
    return date;
}

std::string ical_text(icalcomponent* component) {
    const std::unique_ptr<char, BufferFree> text{icalcomponent_as_ical_string_r(component)};
    return text ? std::string(text.get()) : std::string();
}

std::string product_id() {
    return "-//" + std::string(lunisolar::build::package) + "//lunar-anniversary " +
           std::string(lunisolar::build::major_minor) + "//EN";
}

}  // namespace

std::string calendar_file(std::span<const Event> events, const Customs& customs,
                          std::chrono::sys_seconds stamp) {
    const Component calendar{icalcomponent_new(ICAL_VCALENDAR_COMPONENT)};
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(product_id().c_str()));
    // The calendar's lines, then each event's: one event at a time in memory, not the whole tree.
    std::string text = ical_text(calendar.get());
    constexpr std::string_view end = "END:VCALENDAR\r\n";
    if (!text.ends_with(end)) return {};
    text.resize(text.size() - end.size());
    const icaltimetype dtstamp =
        icaltime_from_timet_with_zone(static_cast<std::time_t>(stamp.time_since_epoch().count()), 0,
                                      icaltimezone_get_utc_timezone());
    for (const Event& event : events) {
        const Anniversary& anniversary = *event.anniversary;
        const std::chrono::sys_days day = days_of(event.occurrence.solar);
        const Component vevent{icalcomponent_new(ICAL_VEVENT_COMPONENT)};
        const std::string uid = event_uid(anniversary, customs, event.occurrence.lunar_year);
        const std::string description = event_description(event);
        icalcomponent_add_property(vevent.get(), icalproperty_new_uid(uid.c_str()));
        icalcomponent_add_property(vevent.get(), icalproperty_new_dtstamp(dtstamp));
        icalcomponent_add_property(vevent.get(), icalproperty_new_dtstart(date_of(day)));
        icalcomponent_add_property(vevent.get(),
                                   icalproperty_new_dtend(date_of(day + std::chrono::days{1})));
        icalcomponent_add_property(vevent.get(),
                                   icalproperty_new_summary(anniversary.title.c_str()));
        icalcomponent_add_property(vevent.get(), icalproperty_new_description(description.c_str()));
        text += ical_text(vevent.get());
    }
    return text += end;
}

}  // namespace lunar_anniversary
