// The writer's functions that use libical, linked into the tests (lunisolar_ical) and built
// into the writer's module (writer_module.cpp).
#include "ics_text.h"

#include <libical/ical.h>

#include <ctime>
#include <memory>

#include "ics_component.h"

namespace lunisolar::ical {
namespace {

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct ValueFree {
    void operator()(icalvalue* value) const { icalvalue_free(value); }
};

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

// An instant in UTC, as DTSTAMP and a timed DTSTART give it: 20240204T082700Z.
icaltimetype utc_time(std::chrono::sys_seconds instant) {
    return icaltime_from_timet_with_zone(
        static_cast<std::time_t>(instant.time_since_epoch().count()), 0,
        icaltimezone_get_utc_timezone());
}

// What an event of a day and one of an instant both hold after their start: the summary, the
// description, TRANSP and CATEGORIES.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): in the order of the event's lines
void add_texts(icalcomponent* e, std::string_view summary, std::string_view description,
               bool transparent, std::string_view category) {
    icalcomponent_add_property(e, icalproperty_new_summary(std::string(summary).c_str()));
    icalcomponent_add_property(e, icalproperty_new_description(std::string(description).c_str()));
    if (transparent)
        icalcomponent_add_property(e, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    if (!category.empty())
        icalcomponent_add_property(e, icalproperty_new_categories(std::string(category).c_str()));
}

// libical's fold: a CRLF and a space put into a line. No line that libical writes begins with a
// space, so taking every such fold out gives its lines back as they were.
std::string unfolded(std::string_view text) {
    constexpr std::string_view fold = "\r\n ";
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = text.find(fold, at);
        lines.append(text.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos) break;
        at = next + fold.size();
    }
    return lines;
}

// A reminder `before` the start of the event: TRIGGER:-P1D, -PT9H, -PT1H30M.
icaltriggertype trigger_before(std::chrono::minutes before) {
    icaltriggertype trigger{};
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_null_duration();
    long long left = before.count();
    constexpr long long minutes_a_day = 24LL * 60;
    trigger.duration.is_neg = left > 0 ? 1 : 0;
    trigger.duration.days = static_cast<unsigned int>(left / minutes_a_day);
    left %= minutes_a_day;
    trigger.duration.hours = static_cast<unsigned int>(left / 60);
    trigger.duration.minutes = static_cast<unsigned int>(left % 60);
    return trigger;
}

}  // namespace

std::string component_text(icalcomponent* component) {
    const std::unique_ptr<char, BufferFree> text{icalcomponent_as_ical_string_r(component)};
    if (!text) return {};
    const std::string lines = unfolded(text.get());
    std::string folded;
    folded.reserve(lines.size() + lines.size() / 32);
    for (std::size_t at = 0; at < lines.size();) {
        std::size_t end = lines.find("\r\n", at);
        if (end == std::string::npos) end = lines.size();
        if (end > at) append_folded(folded, std::string_view(lines).substr(at, end - at));
        at = end + 2;
    }
    return folded;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the identifier, then the name
std::string calendar_start(std::string_view product_id, std::string_view name) {
    const Component calendar{icalcomponent_new(ICAL_VCALENDAR_COMPONENT)};
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid(std::string(product_id).c_str()));
    std::string text = component_text(calendar.get());
    if (!text.ends_with(calendar_end)) return {};
    text.resize(text.size() - calendar_end.size());
    if (!name.empty()) {
        // X-WR-CALNAME is TEXT, escaped as SUMMARY is. libical writes an X- property's commas
        // and semicolons bare, so the name is escaped as a TEXT value of its own.
        const std::unique_ptr<icalvalue, ValueFree> value{
            icalvalue_new_text(std::string(name).c_str())};
        const std::unique_ptr<char, BufferFree> escaped{icalvalue_as_ical_string_r(value.get())};
        if (!escaped) return {};
        append_folded(text, "X-WR-CALNAME:" + std::string(escaped.get()));
    }
    return text;
}

std::string event_text(const AllDayEvent& event, std::chrono::sys_seconds stamp) {
    const Component vevent{icalcomponent_new(ICAL_VEVENT_COMPONENT)};
    icalcomponent* e = vevent.get();
    icalcomponent_add_property(e, icalproperty_new_uid(std::string(event.uid).c_str()));
    icalcomponent_add_property(e, icalproperty_new_dtstamp(utc_time(stamp)));
    icalcomponent_add_property(e, icalproperty_new_dtstart(date_of(event.day)));
    icalcomponent_add_property(e,
                               icalproperty_new_dtend(date_of(event.day + std::chrono::days{1})));
    add_texts(e, event.summary, event.description, event.transparent, event.category);
    const std::string summary(event.summary);
    for (const std::chrono::minutes before : event.reminders) {
        icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icalcomponent_add_property(alarm, icalproperty_new_description(summary.c_str()));
        icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger_before(before)));
        icalcomponent_add_component(e, alarm);  // the event owns it from here
    }
    return component_text(e);
}

std::string timed_event_text(const TimedEvent& event, std::chrono::sys_seconds stamp) {
    const Component vevent{icalcomponent_new(ICAL_VEVENT_COMPONENT)};
    icalcomponent* e = vevent.get();
    icalcomponent_add_property(e, icalproperty_new_uid(std::string(event.uid).c_str()));
    icalcomponent_add_property(e, icalproperty_new_dtstamp(utc_time(stamp)));
    icalcomponent_add_property(e, icalproperty_new_dtstart(utc_time(event.start)));
    add_texts(e, event.summary, event.description, event.transparent, event.category);
    return component_text(e);
}

}  // namespace lunisolar::ical
