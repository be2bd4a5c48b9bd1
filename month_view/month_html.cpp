/*
 * Writes a month's markup by appending to one string: the header, a table of weeks, then the lists
 * of holidays and terms when there are any. The table walks whole weeks and turns each place into
 * an index of the month's days, with empty cells before the first and after the last. A day finds
 * its holidays by index in the month's list, so it must be passed with the month it came from.
 * Texts and names go through append_escaped, while numbers, dates and the fixed markup are
 * appended as they are.
 */
#include "month_html.h"

#include <charconv>

namespace lunisolar::month_view {
namespace {

// Twelve characters hold any 32-bit int with its sign, so the conversion's error code is not
// looked at.
void append_number(std::string& out, int value) {
    std::array<char, 12> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

// A day's lunar date as its place shows it: the day, on a month's first day the month too.
void append_lunar_day(std::string& out, const LunarDate& date, std::string_view leap_mark) {
    // With the mark "L", the first day of leap month 11 reads "L11.1" and the second "L2": the
    // mark stands on each day of the leap month, the month's number only on the first.
    if (date.leap) append_escaped(out, leap_mark);
    if (date.day == 1) {
        append_number(out, date.month);
        out += '.';
    }
    append_number(out, date.day);
}

void append_day(std::string& out, const Month& month, const Day& day, const MonthTexts& texts,
                std::optional<SolarDate> today) {
    // Counted from Sunday as 0 whatever the first column is, so the weekend classes do not depend
    // on where the week starts.
    const unsigned weekday = day.weekday.c_encoding();
    // The class attribute stays open while names are added, each with its own leading space; the
    // quote before data-solar closes it.
    out += "<td class=\"day";
    if (day.holiday_count > 0) out += " holiday";
    if (weekday == 6) out += " saturday";
    if (weekday == 0) out += " sunday";
    if (today && *today == day.solar) out += " today";
    if (day.lunar && day.lunar->day == 1) out += " lunar-month";
    out += "\" data-solar=\"";
    out += solar_text(day.solar);
    out += '"';
    if (day.lunar) {
        out += " data-lunar=\"";
        out += lunar_text(*day.lunar);
        out += '"';
    }
    if (day.holiday_count > 0) {
        out += " data-holiday=\"";
        // The attribute keeps the Korean names even when the visible ones below are English, so
        // what reads it need not know the page's language.
        for (std::size_t k = 0; k < day.holiday_count; ++k) {
            if (k > 0) out += "; ";
            append_escaped(out, month.holidays[day.first_holiday + k].korean);
        }
        out += '"';
    }
    if (day.term) {
        out += " data-term=\"";
        append_escaped(out, hangul(day.term->term));
        out += '"';
    }
    out += "><span class=\"solar\">";
    append_number(out, day.solar.day);
    out += "</span>";
    if (day.lunar) {
        out += "<span class=\"lunar\">";
        append_lunar_day(out, *day.lunar, texts.leap_mark);
        out += "</span>";
    }
    for (std::size_t k = 0; k < day.holiday_count; ++k) {
        const Holiday& holiday = month.holidays[day.first_holiday + k];
        out += "<span class=\"name\">";
        append_escaped(out, texts.korean_names ? holiday.korean : holiday.english);
        out += "</span>";
    }
    if (day.term) {
        out += "<span class=\"term\">";
        append_escaped(out, texts.korean_names ? hangul(day.term->term) : english(day.term->term));
        out += "</span>";
    }
    out += "</td>";
}

}  // namespace

// The input is read once and the references go straight to the output, so the & of a reference
// just written is not escaped again. UTF-8 passes through whole, since no byte of a multibyte
// character equals one of these five. The text must not be a view into the output string, which
// may move as it grows.
void append_escaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
}

void append_month_html(std::string& out, const Month& month, const MonthTexts& texts,
                       std::optional<SolarDate> today) {
    out += R"(<section class="month" data-month=")";
    // The first day's text form cut to seven characters, the year and month: "2027-02-01" becomes
    // "2027-02".
    out += solar_text({month.of.year, month.of.month, 1}).substr(0, 7);
    out += "\">\n<header><h2>";
    append_escaped(out, texts.title);
    out += "</h2><p class=\"year\">";
    append_escaped(out, texts.year_line);
    out += "</p>";
    if (!texts.computed_note.empty()) {
        out += "<p class=\"computed\">";
        append_escaped(out, texts.computed_note);
        out += "</p>";
    }
    out += "</header>\n<table>\n<thead><tr>";
    for (int k = 0; k < 7; ++k) {
        // The texts are stored Sunday first, so they are looked up by weekday and not by column:
        // in weeks from Monday, column 0 takes entry 1.
        const unsigned weekday = month.column_weekday(k).c_encoding();
        out += weekday == 0   ? "<th class=\"sunday\">"
               : weekday == 6 ? "<th class=\"saturday\">"
                              : "<th>";
        append_escaped(out, texts.weekdays[weekday]);
        out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    const int weeks = month.weeks();
    for (int week = 0; week < weeks; ++week) {
        out += "<tr>";
        for (int k = 0; k < 7; ++k) {
            // With a lead of 2 and 31 days there are 5 weeks: the first row begins at -2, its
            // third place is index 0, day 1, and the last row ends with day 31 at index 30 and two
            // empty cells. The index is signed so that the places before day 1 fall below 0.
            const int index = week * 7 + k - month.lead;
            if (index < 0 || index >= static_cast<int>(month.days.size())) {
                out += "<td class=\"empty\"></td>";
            } else {
                append_day(out, month, month.days[static_cast<std::size_t>(index)], texts, today);
            }
        }
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
    if (!month.holidays.empty()) {
        out += "<ul class=\"holidays\">\n";
        for (const Holiday& holiday : month.holidays) {
            out += "<li><time datetime=\"";
            out += solar_text(holiday.date);
            out += "\">";
            append_number(out, holiday.date.day);
            out += "</time> ";
            append_escaped(out, texts.korean_names ? holiday.korean : holiday.english);
            out += "</li>\n";
        }
        out += "</ul>\n";
    }
    if (!month.terms.empty()) {
        // The terms' names, the Korean always and the English too when the names are English,
        // and their times in Korea's calendar time.
        out += "<ul class=\"terms\">\n";
        for (const SolarTermTime& term : month.terms) {
            out += "<li><time datetime=\"";
            out += term_datetime_text(term);
            out += "\">";
            append_number(out, term.date.day);
            out += "</time> ";
            append_escaped(out, hangul(term.term));
            if (!texts.korean_names) {
                out += ' ';
                append_escaped(out, english(term.term));
            }
            out += ' ';
            out += term_clock_text(term);
            out += "</li>\n";
        }
        out += "</ul>\n";
    }
    out += "</section>\n";
}

}  // namespace lunisolar::month_view
