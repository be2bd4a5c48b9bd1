#include <lunisolar/calendar.h>

#include "output.h"
#include "texts.h"

namespace lunar_anniversary {

std::array<const char*, 7> weekday_names() {
    // TRANSLATORS: the weekday field of a text line, SUN to SAT.
    return {tr("SUN"), tr("MON"), tr("TUE"), tr("WED"), tr("THU"), tr("FRI"), tr("SAT")};
}

void append_text_line(std::string& text, const Event& event,
                      const std::array<const char*, 7>& weekdays) {
    const Occurrence& o = event.occurrence;
    const std::chrono::weekday weekday{days_of(o.solar)};
    text += solar_date_text(o.solar);
    text += '\t';
    text += weekdays.at(weekday.c_encoding());
    text += '\t';
    text += lunar_date_text(o.kept);
    text += '\t';
    // A title given is written as it is, with no copy; only a default title is made.
    const Anniversary& anniversary = *event.anniversary;
    const std::string made = anniversary.untitled ? shown_title(anniversary) : std::string();
    for (const char c :
         anniversary.untitled ? std::string_view(made) : std::string_view(anniversary.title)) {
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
    const auto weekdays = weekday_names();
    for (const Event& event : events) append_text_line(text, event, weekdays);
    return text;
}

std::string shown_title(const Anniversary& anniversary) {
    if (!anniversary.untitled) return anniversary.title;
    const std::string month = std::to_string(anniversary.month);
    const std::string day = std::to_string(anniversary.day);
    // TRANSLATORS: the title of an anniversary given none: its lunar month and day.
    return fill(anniversary.leap ? tr("lunar leap {month}-{day}") : tr("lunar {month}-{day}"),
                {{"month", month}, {"day", day}});
}

std::string event_description(const Event& event) {
    // TRANSLATORS: the lunar date an event is kept on, as 2033-11L-01 gives it (L: leap month).
    std::string description =
        fill(tr("lunar {date}"), {{"date", lunar_date_text(event.occurrence.kept)}});
    if (event.occurrence.moved()) {
        description += '\n';
        description += custom_text(*event.anniversary, event.occurrence);
    }
    return description;
}

}  // namespace lunar_anniversary
