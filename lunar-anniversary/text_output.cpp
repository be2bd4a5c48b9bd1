#include <lunisolar/calendar.h>

#include <string>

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

void TextLines::append(std::string& text, const Event& event) {
    if (!computed_said_ && lunisolar::is_computed(event.occurrence.kept)) {
        computed_said_ = true;
        text += fill(
            // TRANSLATORS: a line of the text output before its first date of a lunar year
            // after {last}, the last year that KASI has published; {first} is the year after.
            tr("# The lunar years from {first} on are computed: KASI has published its "
               "calendar to {last}."),
            {{"first", std::to_string(lunisolar::last_published_lunar_year + 1)},
             {"last", std::to_string(lunisolar::last_published_lunar_year)}});
        text += '\n';
    }
    append_text_line(text, event, weekdays_);
}

std::string text_lines(std::span<const Event> events) {
    std::string text;
    text.reserve(events.size() * 64);
    TextLines lines;
    for (const Event& event : events) lines.append(text, event);
    return text;
}

}  // namespace lunar_anniversary
