#include <lunisolar/calendar.h>

#include "output.h"

namespace lunar_anniversary {

void append_text_line(std::string& text, const Event& event) {
    const Occurrence& o = event.occurrence;
    const std::chrono::weekday weekday{days_of(o.solar)};
    text += solar_date_text(o.solar);
    text += '\t';
    text += lunisolar::weekday_name(weekday);
    text += '\t';
    text += lunar_date_text(o.kept);
    text += '\t';
    for (const char c : shown_title(*event.anniversary)) {
        switch (c) {
            case '\t': text += "\\t"; break;
            case '\n': text += "\\n"; break;
            case '\\': text += "\\\\"; break;
            default: text += c;
        }
    }
    if (o.moved()) {
        text += '\t';
        text += custom_text(*event.anniversary, o);
    }
    text += '\n';
}

std::string text_lines(std::span<const Event> events) {
    std::string text;
    text.reserve(events.size() * 64);
    for (const Event& event : events) append_text_line(text, event);
    return text;
}

std::string shown_title(const Anniversary& anniversary) {
    if (anniversary.untitled) {
        return default_title(anniversary.month, anniversary.day, anniversary.leap);
    }
    return anniversary.title;
}

std::string event_description(const Event& event) {
    std::string description = "lunar " + lunar_date_text(event.occurrence.kept);
    if (event.occurrence.moved()) {
        description += '\n';
        description += custom_text(*event.anniversary, event.occurrence);
    }
    return description;
}

}  // namespace lunar_anniversary
