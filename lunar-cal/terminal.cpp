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
constexpr std::string_view dim = "2";  // the lunar days: secondary to the solar days

// The columns before a holiday's name on the lines it wraps to: its day and two spaces.
constexpr int holiday_indent = 4;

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

// `text` in the colour `sgr` (empty for none).
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the text, then its colour, as everywhere
void add_coloured(Line& line, std::string_view text, std::string_view sgr) {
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

// `text` ending at the column `end`, in the colour `sgr`.
void add_ending_at(Line& line, std::string_view text, int end, std::string_view sgr) {
    line.pad_to(end - display_width(text));
    add_coloured(line, text, sgr);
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

// The length of the UTF-8 character that starts `text`: 1 for a byte that starts none.
std::size_t character_length(std::string_view text) {
    const auto byte = static_cast<unsigned char>(text.front());
    std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    length = std::min(length, text.size());
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[k]) & 0xC0U) != 0x80U) return 1;
    }
    return length;
}

// `text` in lines of `columns` at most, broken between words (inside a word only when it is
// wider than a line), the lines after the first indented as a holiday's name.
std::vector<std::string> wrapped(std::string_view text, int columns) {
    const int indent = holiday_indent;
    std::vector<std::string> lines(1);
    int width = 0;
    bool fresh = true;  // nothing but the indent on the last line yet
    const auto new_line = [&] {
        lines.emplace_back(static_cast<std::size_t>(indent), ' ');
        width = indent;
        fresh = true;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t word_start = text.find_first_not_of(' ', at);
        if (word_start == std::string_view::npos) break;
        const std::string_view spaces = text.substr(at, word_start - at);
        const std::size_t word_end = std::min(text.find(' ', word_start), text.size());
        std::string_view word = text.substr(word_start, word_end - word_start);
        at = word_end;
        const auto spaces_width = static_cast<int>(spaces.size());
        if (!fresh && width + spaces_width + display_width(word) > columns) {
            new_line();
        } else if (lines.size() == 1 || !fresh) {
            lines.back() += spaces;
            width += spaces_width;
        }
        // A word wider than a line, cut where the line ends.
        while (!word.empty()) {
            const std::size_t length = character_length(word);
            const int character_width = display_width(word.substr(0, length));
            if (!fresh && width + character_width > columns) new_line();
            lines.back() += word.substr(0, length);
            width += character_width;
            fresh = false;
            word.remove_prefix(length);
        }
    }
    return lines;
}

std::vector<Line> month_lines(const Month& month, const Texts& texts, const Look& look,
                              int columns) {
    std::vector<Line> lines;
    lines.push_back(centred(month_title(month.of, texts), columns));
    lines.push_back(centred(year_line(month.of.year, texts), columns));
    if (month.has_computed_dates()) lines.push_back(centred(texts.computed_note, columns));

    // The weekdays over the solar days, from the first of the calendar's weeks.
    Line header;
    for (int k = 0; k < 7; ++k) {
        const unsigned weekday = month.column_weekday(k).c_encoding();
        std::string_view sgr;
        if (look.colour) sgr = weekday == 0 ? red : weekday == 6 ? blue : std::string_view{};
        add_ending_at(header, texts.weekdays[weekday], k * day_columns + solar_end, sgr);
    }
    lines.push_back(header);

    const int weeks = month.weeks();
    for (int week = 0; week < weeks; ++week) {
        Line solar;
        Line lunar;
        for (int k = 0; k < 7; ++k) {
            const int index = week * 7 + k - month.lead;
            if (index < 0 || index >= static_cast<int>(month.days.size())) continue;
            const Day& day = month.days[static_cast<std::size_t>(index)];
            add_ending_at(solar, number(day.solar.day), k * day_columns + solar_end,
                          day_colour(day, look));
            if (day.term) solar.add(term_mark);
            if (day.lunar) {
                add_ending_at(lunar, lunar_day_text(*day.lunar, texts), k * day_columns + lunar_end,
                              look.colour ? dim : "");
            }
        }
        lines.push_back(solar);
        lines.push_back(lunar);
    }

    // The holidays in red and the terms, in the order of their days, a day's holidays first.
    if (!month.holidays.empty() || !month.terms.empty()) lines.emplace_back();
    const auto add_wrapped = [&](const std::string& text, std::string_view sgr) {
        for (const std::string& part : wrapped(text, columns)) {
            Line line;
            add_coloured(line, part, sgr);
            lines.push_back(line);
        }
    };
    const auto day_text = [](int day) {
        std::string text = number(day);
        if (text.size() < 2) text.insert(0, 1, ' ');
        return text;
    };
    auto term = month.terms.begin();
    const auto add_terms_before = [&](const lunisolar::SolarDate* date) {
        for (; term != month.terms.end() && (date == nullptr || term->date.day < date->day);
             ++term) {
            add_wrapped(
                fill(texts.term_line, {{"day", day_text(term->date.day)},
                                       {"mark", term_mark},
                                       {"hangul", lunisolar::hangul(term->term)},
                                       {"english", lunisolar::english(term->term)},
                                       {"time", lunisolar::month_view::term_clock_text(*term)}}),
                {});
        }
    };
    for (const lunisolar::Holiday& holiday : month.holidays) {
        add_terms_before(&holiday.date);
        add_wrapped(fill(texts.holiday_line, {{"day", day_text(holiday.date.day)},
                                              {"korean", holiday.korean},
                                              {"english", holiday.english}}),
                    look.colour ? red : "");
    }
    add_terms_before(nullptr);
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
    return fill(texts.year_line, {{"revised_romanization", lunisolar::revised_romanization(name)},
                                  {"animal_english", lunisolar::animal_english(name)},
                                  {"romanized", lunisolar::romanized(name)},
                                  {"animal", lunisolar::animal(name)},
                                  {"hangul", lunisolar::hangul(name)},
                                  {"hanja", lunisolar::hanja(name)},
                                  {"animal_hangul", lunisolar::animal_hangul(name)},
                                  {"dangi", dangi}});
}

std::string lunar_day_text(const lunisolar::LunarDate& date, const Texts& texts) {
    if (date.day == 1 && date.leap) return std::string(texts.leap_mark) + number(date.month);
    if (date.day == 1) return number(date.month) + ".1";
    return '(' + number(date.day) + ')';
}

int month_columns(std::span<const Month> months, const Texts& texts) {
    int columns = week_columns;
    for (const Month& month : months) {
        columns = std::max({columns, display_width(month_title(month.of, texts)),
                            display_width(year_line(month.of.year, texts)),
                            month.has_computed_dates() ? display_width(texts.computed_note) : 0});
    }
    return columns;
}

std::string terminal_months(std::span<const Month> months, const Texts& texts, const Look& look) {
    // The titles centred over the widest month, so that all lie alike.
    const int columns = month_columns(months, texts);
    std::vector<std::vector<Line>> blocks;
    blocks.reserve(months.size());
    for (const Month& month : months) blocks.push_back(month_lines(month, texts, look, columns));
    const auto per_row =
        static_cast<std::size_t>(std::max(1, (look.width + month_gap) / (columns + month_gap)));

    std::string out;
    for (std::size_t first = 0; first < blocks.size(); first += per_row) {
        if (first > 0) out += '\n';
        const std::size_t last = std::min(blocks.size(), first + per_row);
        // The holidays of a row's months start on one line, after the most weeks of them; the
        // weeks start on one line too, below the note on computed dates where a month has one.
        int most_weeks = 0;
        bool noted = false;
        for (std::size_t k = first; k < last; ++k) {
            most_weeks = std::max(most_weeks, months[k].weeks());
            noted = noted || months[k].has_computed_dates();
        }
        std::size_t height = 0;
        for (std::size_t k = first; k < last; ++k) {
            if (noted && !months[k].has_computed_dates())
                blocks[k].insert(blocks[k].begin() + 2, Line{});
            const std::ptrdiff_t weeks_end =
                (noted ? 4 : 3) + std::ptrdiff_t{2} * months[k].weeks();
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
