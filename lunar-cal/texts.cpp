#include "texts.h"

#include <libintl.h>

#include <algorithm>
#include <cstdint>

namespace lunar_cal {
namespace {

using lunisolar::translations::text_domain;

// A message of the catalogue; xgettext finds the calls by this name.
std::string_view tr(const char* message) { return dgettext(text_domain, message); }

// The wide and full-width blocks of East Asian Width (W and F) that the calendar's texts use,
// and the rest of those planes.
bool is_wide(std::uint32_t c) {
    struct Range {
        std::uint32_t first, last;
    };
    constexpr std::array<Range, 14> wide = {{{0x1100, 0x115F},
                                             {0x231A, 0x231B},
                                             {0x2E80, 0x303E},
                                             {0x3041, 0x33FF},
                                             {0x3400, 0x4DBF},
                                             {0x4E00, 0x9FFF},
                                             {0xA000, 0xA4CF},
                                             {0xA960, 0xA97F},
                                             {0xAC00, 0xD7A3},
                                             {0xF900, 0xFAFF},
                                             {0xFE30, 0xFE4F},
                                             {0xFF00, 0xFF60},
                                             {0xFFE0, 0xFFE6},
                                             {0x20000, 0x3FFFD}}};
    if (c < wide.front().first) return false;
    return std::ranges::any_of(wide, [c](const Range& r) { return c >= r.first && c <= r.last; });
}

}  // namespace

Texts catalogue_texts() {
    return {
        // TRANSLATORS: the language of the translation, as HTML's lang attribute names it.
        .language = tr("en"),
        // TRANSLATORS: a month's title; {month_name} is the month's name, {month} its number.
        .title = tr("{month_name} {year}"),
        // TRANSLATORS: the names of the lunar year: {revised_romanization} (the Revised
        // Romanization, Jeongmi), {romanized} (JEONG-MEE), {hangul} and {hanja} name the year,
        // {animal_english} (Goat), {animal} (SHEEP) and {animal_hangul} its animal; {dangi} is
        // the Dangi year.
        .year_line = tr("{revised_romanization} ({animal_english})  Dangi {dangi}"),
        .month_names = {tr("January"), tr("February"), tr("March"), tr("April"), tr("May"),
                        tr("June"), tr("July"), tr("August"), tr("September"), tr("October"),
                        tr("November"), tr("December")},
        // TRANSLATORS: the weekdays over the columns of a month, two columns wide at most.
        .weekdays = {tr("Su"), tr("Mo"), tr("Tu"), tr("We"), tr("Th"), tr("Fr"), tr("Sa")},
        // TRANSLATORS: the weekdays as the list of holidays names them.
        .weekday_names = {tr("Sun"), tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"),
                          tr("Sat")},
        // TRANSLATORS: the mark before the day of a leap month, one character.
        .leap_mark = tr("L"),
        // TRANSLATORS: under the year's names in a month's header, when some of the month's
        // lunar dates are of the years after 2050, which KASI has not published and which are
        // computed; 34 columns at most, hangul taking two.
        .computed_note = tr("computed lunar dates"),
        // TRANSLATORS: a holiday below its month; {day} is its day of the month, {korean} and
        // {english} its names.
        .holiday_line = tr("{day}  {english}"),
        // TRANSLATORS: a holiday's name: {korean} or {english}.
        .holiday_name = tr("{english}"),
        // TRANSLATORS: the name of the holidays' calendar in calendar applications.
        .calendar_name = tr("Public holidays of Korea"),
        // TRANSLATORS: a solar term below its month; {day} is its day of the month, {mark} the
        // mark after the day in the month's weeks, {hangul} and {english} its names, {time} its
        // time (05:46).
        .term_line = tr("{day}{mark} {hangul} {english} {time}"),
        // TRANSLATORS: the name of the solar terms' calendar in calendar applications.
        .terms_calendar_name = tr("The 24 solar terms"),
        // TRANSLATORS: in a solar term's description: the Sun's apparent ecliptic longitude
        // at the term, {longitude} in degrees (315).
        .term_longitude = tr("the Sun at ecliptic longitude {longitude}°"),
        // TRANSLATORS: a holiday's name in the other language than its calendar's summary
        // gives, in the event's description: {korean} or {english}.
        .other_name = tr("{korean}"),
        // TRANSLATORS: the lunar date an event is kept on, as 2033-11L-01 gives it (L: leap month).
        .lunar_date = tr("lunar {date}"),
        // TRANSLATORS: the kinds of holidays, in a holiday's description in its calendar.
        .kinds = {tr("yearly public holiday"), tr("substitute holiday"), tr("election day"),
                  tr("day designated by the government")},
    };
}

Texts english_texts() {
    return {
        .language = "en",
        .title = "{month_name} {year}",
        .year_line = "{revised_romanization} ({animal_english})  Dangi {dangi}",
        .month_names = {"January", "February", "March", "April", "May", "June", "July", "August",
                        "September", "October", "November", "December"},
        .weekdays = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"},
        .weekday_names = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        .leap_mark = "L",
        .computed_note = "computed lunar dates",
        .holiday_line = "{day}  {english}",
        .holiday_name = "{english}",
        .calendar_name = "Public holidays of Korea",
        .term_line = "{day}{mark} {hangul} {english} {time}",
        .terms_calendar_name = "The 24 solar terms",
        .term_longitude = "the Sun at ecliptic longitude {longitude}°",
        .other_name = "{korean}",
        .lunar_date = "lunar {date}",
        .kinds = {"yearly public holiday", "substitute holiday", "election day",
                  "day designated by the government"},
    };
}

std::string_view translated(const char* context, const char* text) {
    // As gettext keeps a message with its context: the context, EOT, the message.
    const std::string key = std::string(context) + '\x04' + text;
    const char* found = dgettext(text_domain, key.c_str());
    return found == key.c_str() ? std::string_view(text) : std::string_view(found);
}

int display_width(std::string_view text) {
    int width = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80 && byte != 0x1B) {  // ASCII, most of what is shown: one column
            ++width;
            ++i;
            continue;
        }
        if (byte == 0x1B) {  // CSI: ESC [ parameters final byte
            i += 2;
            while (i < text.size() && (static_cast<unsigned char>(text[i]) < 0x40 ||
                                       static_cast<unsigned char>(text[i]) > 0x7E)) {
                ++i;
            }
            ++i;
            continue;
        }
        std::uint32_t c = byte;
        std::size_t length = 1;
        if (byte >= 0xF0) {
            c = byte & 0x07U;
            length = 4;
        } else if (byte >= 0xE0) {
            c = byte & 0x0FU;
            length = 3;
        } else if (byte >= 0xC0) {
            c = byte & 0x1FU;
            length = 2;
        }
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            c = (c << 6U) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
        }
        i += length;
        if (byte >= 0x80 && byte < 0xC0) continue;  // a stray continuation byte
        width += is_wide(c) ? 2 : 1;
    }
    return width;
}

}  // namespace lunar_cal
