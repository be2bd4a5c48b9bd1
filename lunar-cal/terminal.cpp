#include "terminal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

namespace lunar_cal {
namespace {

using lunisolar::month_view::Day;
using lunisolar::month_view::Month;

constexpr std::string_view red = "31";
constexpr std::string_view blue = "34";
constexpr std::string_view reverse = "7";

std::string number(int value) {
    std::array<char, 12> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

// A line of a month, and the columns it takes.
struct Line {
    std::string text;
    int width = 0;

    void add(std::string_view part) {
        text += part;
        width += display_width(part);
    }
    void pad_to(int columns) {
        if (width < columns) text.append(static_cast<std::size_t>(columns - width), ' ');
        width = std::max(width, columns);
    }
};

// `text` right-aligned in `columns`, in the colour `sgr` (empty for none).
void add_cell(Line& line, std::string_view text, int columns, std::string_view sgr) {
    line.pad_to(line.width + columns - display_width(text));
    if (sgr.empty()) {
        line.add(text);
        return;
    }
    line.text += "\x1b[";
    line.text += sgr;
    line.text += 'm';
    line.add(text);
    line.text += "\x1b[0m";
}

Line centred(std::string_view text, int columns) {
    Line line;
    line.pad_to((columns - display_width(text)) / 2);
    line.add(text);
    return line;
}

std::string day_colour(const Day& day, const Look& look) {
    if (!look.colour) return {};
    std::string sgr;
    const unsigned weekday = day.weekday.c_encoding();
    if (day.holiday_count > 0 || weekday == 0) {
        sgr = red;
    } else if (weekday == 6) {
        sgr = blue;
    }
    if (look.today && *look.today == day.solar) {
        sgr = sgr.empty() ? std::string(reverse) : std::string(reverse) + ';' + sgr;
    }
    return sgr;
}

std::vector<Line> month_lines(const Month& month, const Texts& texts, const Look& look,
                              int columns) {
    std::vector<Line> lines;
    lines.push_back(centred(month_title(month.of, texts), columns));
    lines.push_back(centred(year_line(month.of.year, texts), columns));

    // The weekdays, from the first of the calendar's weeks.
    Line header;
    for (int k = 0; k < 7; ++k) {
        const unsigned weekday = month.column_weekday(k).c_encoding();
        std::string_view sgr;
        if (look.colour) sgr = weekday == 0 ? red : weekday == 6 ? blue : std::string_view{};
        if (k > 0) header.add(" ");
        add_cell(header, texts.weekdays[weekday], day_columns, sgr);
    }
    lines.push_back(header);

    const int weeks = month.weeks();
    for (int week = 0; week < weeks; ++week) {
        Line solar;
        Line lunar;
        for (int k = 0; k < 7; ++k) {
            if (k > 0) {
                solar.add(" ");
                lunar.add(" ");
            }
            const int index = week * 7 + k - month.lead;
            if (index < 0 || index >= static_cast<int>(month.days.size())) {
                solar.pad_to(solar.width + day_columns);
                lunar.pad_to(lunar.width + day_columns);
                continue;
            }
            const Day& day = month.days[static_cast<std::size_t>(index)];
            const std::string sgr = day_colour(day, look);
            add_cell(solar, number(day.solar.day), day_columns, sgr);
            if (day.lunar) {
                add_cell(lunar, lunar_day_text(*day.lunar, texts), day_columns, sgr);
            } else {
                lunar.pad_to(lunar.width + day_columns);
            }
        }
        lines.push_back(solar);
        lines.push_back(lunar);
    }

    if (!month.holidays.empty()) lines.emplace_back();
    for (const lunisolar::Holiday& holiday : month.holidays) {
        std::string day = number(holiday.date.day);
        if (day.size() < 2) day.insert(0, 1, ' ');
        Line line;
        const std::string text =
            fill(texts.holiday_line,
                 {{"day", day}, {"korean", holiday.korean}, {"english", holiday.english}});
        if (look.colour) {
            line.text += "\x1b[31m";
            line.add(text);
            line.text += "\x1b[0m";
        } else {
            line.add(text);
        }
        lines.push_back(line);
    }
    return lines;
}

void trim_end(std::string& text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace

std::string month_title(lunisolar::month_view::MonthOf month, const Texts& texts) {
    const std::string year_text = number(month.year);
    const std::string month_text = number(month.month);
    return fill(texts.title,
                {{"month_name", texts.month_names[static_cast<std::size_t>(month.month - 1)]},
                 {"month", month_text},
                 {"year", year_text}});
}

std::string year_line(int year, const Texts& texts) {
    // A wall calendar names a solar year by the lunar year whose Seollal falls in it, which bears
    // the solar year's number.
    const lunisolar::Ganji name = lunisolar::year_ganji(year);
    const std::string dangi = number(lunisolar::month_view::dangi_year(year));
    return fill(texts.year_line, {{"romanized", lunisolar::romanized(name)},
                                  {"animal", lunisolar::animal(name)},
                                  {"hangul", lunisolar::hangul(name)},
                                  {"hanja", lunisolar::hanja(name)},
                                  {"animal_hangul", lunisolar::animal_hangul(name)},
                                  {"dangi", dangi}});
}

std::string lunar_day_text(const lunisolar::LunarDate& date, const Texts& texts) {
    std::string text;
    if (date.leap) text += texts.leap_mark;
    if (date.day == 1) {
        text += number(date.month);
        text += '.';
    }
    text += number(date.day);
    return text;
}

std::string terminal_months(std::span<const Month> months, const Texts& texts, const Look& look) {
    std::vector<std::vector<Line>> blocks;
    blocks.reserve(months.size());
    int columns = week_columns;
    for (const Month& month : months) {
        blocks.push_back(month_lines(month, texts, look, week_columns));
        for (const Line& line : blocks.back()) columns = std::max(columns, line.width);
    }
    // The titles centred over the widest month, so that all lie alike.
    if (columns != week_columns) {
        for (std::size_t k = 0; k < months.size(); ++k) {
            const std::vector<Line> wider = month_lines(months[k], texts, look, columns);
            blocks[k][0] = wider[0];
            blocks[k][1] = wider[1];
        }
    }
    const auto per_row =
        static_cast<std::size_t>(std::max(1, (look.width + month_gap) / (columns + month_gap)));

    std::string out;
    for (std::size_t first = 0; first < blocks.size(); first += per_row) {
        if (first > 0) out += '\n';
        const std::size_t last = std::min(blocks.size(), first + per_row);
        // The holidays of a row's months start on one line, after the most weeks of them.
        int most_weeks = 0;
        for (std::size_t k = first; k < last; ++k)
            most_weeks = std::max(most_weeks, months[k].weeks());
        std::size_t height = 0;
        for (std::size_t k = first; k < last; ++k) {
            const std::ptrdiff_t weeks_end = 3 + std::ptrdiff_t{2} * months[k].weeks();
            blocks[k].insert(blocks[k].begin() + weeks_end,
                             2 * static_cast<std::size_t>(most_weeks - months[k].weeks()), Line{});
            height = std::max(height, blocks[k].size());
        }
        for (std::size_t row = 0; row < height; ++row) {
            Line line;
            for (std::size_t k = first; k < last; ++k) {
                if (k > first) line.pad_to(line.width + month_gap);
                const int start = line.width;
                if (row < blocks[k].size()) {
                    line.text += blocks[k][row].text;
                    line.width += blocks[k][row].width;
                }
                if (k + 1 < last) line.pad_to(start + columns);
            }
            trim_end(line.text);
            out += line.text;
            out += '\n';
        }
    }
    return out;
}

}  // namespace lunar_cal
