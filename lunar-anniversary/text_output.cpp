#include <lunisolar/calendar.h>

#include "output.h"
#include "texts.h"

namespace lunar_anniversary {
namespace {

// The weekday's short name: SUN to SAT as the library names them, or in the output's language;
// one look-up a line.
const char* weekday_text(std::chrono::weekday weekday) {
    switch (weekday.c_encoding()) {
        // TRANSLATORS: the weekday field of a text line, SUN to SAT.
        case 0: return tr("SUN");
        case 1: return tr("MON");
        case 2: return tr("TUE");
        case 3: return tr("WED");
        case 4: return tr("THU");
        case 5: return tr("FRI");
        default: return tr("SAT");
    }
}

}  // namespace

void append_text_line(std::string& text, const Event& event) {
    const Occurrence& o = event.occurrence;
    const std::chrono::weekday weekday{days_of(o.solar)};
    text += solar_date_text(o.solar);
    text += '\t';
    text += weekday_text(weekday);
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
