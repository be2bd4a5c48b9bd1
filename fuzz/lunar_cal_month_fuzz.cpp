// Feeds arbitrary bytes to the month view: the first bytes choose the months (the first, how
// many), the weeks' first day, the colour, the width and the language of the terminal's
// months, the rest are the page's texts (its language, title, the month's title and year line,
// the weekdays and the leap mark, separated by NUL bytes). Checks that every line of the
// terminal's months keeps within the width, that each day of the first row of months stands
// in its place with the library's lunar day under it and the mark of a solar term after it on
// the day of one alone, and that the page is balanced and
// escaped, with every day's lunar date the library's.
#include <lunisolar/calendar.h>
#include <lunisolar/solar_terms.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "month_grid.h"
#include "month_html.h"
#include "support/page_rules.h"
#include "terminal.h"
#include "texts.h"

namespace {

namespace view = lunisolar::month_view;

[[noreturn]] void fail(std::string_view why) {
    std::cerr << why << '\n';
    std::abort();
}

// The Korean texts as the catalogue gives them, without it.
lunar_cal::Texts korean_texts() {
    lunar_cal::Texts texts = lunar_cal::english_texts();
    texts.language = "ko";
    texts.title = "{year}년 {month}월";
    texts.year_line = "{hangul}({hanja})년 {animal_hangul}띠  단기 {dangi}년";
    texts.weekdays = {"일", "월", "화", "수", "목", "금", "토"};
    texts.leap_mark = "윤";
    texts.holiday_line = "{day}  {korean}";
    texts.term_line = "{day}{mark} {hangul} {time}";
    return texts;
}

// `line` without its escape sequences.
std::string plain(std::string_view line) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\x1b') {
            i = line.find('m', i);
            if (i == std::string_view::npos) break;
            continue;
        }
        text += line[i];
    }
    return text;
}

// The columns `from` to `to` of a plain line, without the spaces at either end.
std::string columns(std::string_view line, int from, int to) {
    std::string text;
    int column = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t length = 1;
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0xF0) {
            length = 4;
        } else if (byte >= 0xE0) {
            length = 3;
        } else if (byte >= 0xC0) {
            length = 2;
        }
        const std::string_view character = line.substr(i, length);
        const int width = lunar_cal::display_width(character);
        if (column >= from && column + width <= to) text += character;
        column += width;
        i += length;
    }
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1)
        lines.push_back(text.substr(at, text.find('\n', at) - at));
    return lines;
}

// The lunar day as the terminal shows it, from the library's date alone.
std::string lunar_day(const lunisolar::LunarDate& date, std::string_view leap_mark) {
    if (date.day == 1 && date.leap) return std::string(leap_mark) + std::to_string(date.month);
    if (date.day == 1) return std::to_string(date.month) + ".1";
    return "(" + std::to_string(date.day) + ")";
}

void check_terminal(const std::vector<view::Month>& months, const lunar_cal::Texts& texts,
                    const lunar_cal::Look& look) {
    const int month_width = lunar_cal::month_columns(months, texts);
    if (look.width < month_width) return;  // the program refuses it
    const std::vector<std::string> lines =
        lines_of(lunar_cal::terminal_months(months, texts, look));
    for (const std::string& line : lines) {
        if (lunar_cal::display_width(line) > look.width) fail("a line wider than the width");
    }
    const auto per_row = static_cast<std::size_t>((look.width + lunar_cal::month_gap) /
                                                  (month_width + lunar_cal::month_gap));
    // Whether a month holds a lunar date of a computed year, from the library's dates alone: its
    // note stands under the year's names, and the weeks of its row start a line lower.
    const auto computed = [](const view::Month& month) {
        for (int d = 1; d <= static_cast<int>(month.days.size()); ++d) {
            const auto date =
                lunisolar::to_lunar(lunisolar::SolarDate{month.of.year, month.of.month, d});
            if (date && lunisolar::is_computed(*date)) return true;
        }
        return false;
    };
    bool noted = false;
    for (std::size_t k = 0; k < months.size() && k < per_row; ++k)
        noted = noted || computed(months[k]);
    const std::size_t header = noted ? 4 : 3;
    for (std::size_t k = 0; k < months.size() && k < per_row; ++k) {
        const view::Month& month = months[k];
        const int offset = static_cast<int>(k) * (month_width + lunar_cal::month_gap);
        if (noted && lines.size() > 2 &&
            (columns(plain(lines[2]), offset, offset + month_width) == texts.computed_note) !=
                computed(month))
            fail("the note on computed dates where it does not belong, or missing: " + lines[2]);
        for (int week = 0; week < month.weeks(); ++week) {
            const std::size_t row = header + 2 * static_cast<std::size_t>(week);
            if (row + 1 >= lines.size()) fail("a week missing");
            const std::string solar = plain(lines[row]);
            const std::string lunar = plain(lines[row + 1]);
            for (int column = 0; column < 7; ++column) {
                const int start = offset + column * lunar_cal::day_columns;
                const int d = week * 7 + column - month.lead + 1;
                const int length = static_cast<int>(month.days.size());
                std::string want_solar;
                std::string want_lunar;
                std::string want_mark;
                if (d >= 1 && d <= length) {
                    want_solar = std::to_string(d);
                    if (lunisolar::solar_term_on(
                            lunisolar::SolarDate{month.of.year, month.of.month, d}))
                        want_mark = lunar_cal::term_mark;
                    const auto date = lunisolar::to_lunar(std::chrono::sys_days{
                        std::chrono::year{month.of.year} /
                        std::chrono::month{static_cast<unsigned>(month.of.month)} /
                        std::chrono::day{static_cast<unsigned>(d)}});
                    if (date) want_lunar = lunar_day(*date, texts.leap_mark);
                }
                if (columns(solar, start, start + lunar_cal::solar_end) != want_solar)
                    fail("a solar day out of its place: " + solar);
                if (columns(solar, start + lunar_cal::solar_end, start + lunar_cal::lunar_end) !=
                    want_mark)
                    fail("a solar term's mark out of its place: " + solar);
                if (columns(lunar, start, start + lunar_cal::lunar_end) != want_lunar)
                    fail("a lunar day other than the library's: " + lunar);
            }
        }
    }
}

void check_page(const std::vector<view::Month>& months, std::string_view bytes, bool korean_names,
                std::optional<lunisolar::SolarDate> today) {
    std::array<std::string, 12> fields;
    std::size_t field = 0;
    for (const char c : bytes) {
        if (c == '\0' && field + 1 < fields.size()) {
            ++field;
        } else {
            fields[field] += c;
        }
    }
    const view::MonthTexts texts{
        .title = fields[2],
        .year_line = fields[3],
        .weekdays = {fields[4], fields[5], fields[6], fields[7], fields[8], fields[9], fields[10]},
        .leap_mark = fields[11],
        .korean_names = korean_names};
    std::string body;
    for (const view::Month& month : months) view::append_month_html(body, month, texts, today);
    const std::string page = view::page_html(fields[0], fields[1], body);
    if (const std::string why = lunisolar::testing::check_page_markup(page); !why.empty())
        fail("the page: " + why);
    // Every day once, with the library's lunar date.
    std::size_t days = 0;
    for (const view::Month& month : months) days += month.days.size();
    std::size_t found = 0;
    // A day is a cell that opens with "<td class=\"day"; the texts, escaped, can hold no "<", but
    // they can hold "data-solar=" themselves, so the dates are read inside the cell's tag only.
    constexpr std::string_view day_cell = "<td class=\"day";
    constexpr std::string_view solar_attribute = "\" data-solar=\"";
    constexpr std::string_view lunar_attribute = " data-lunar=\"";
    for (std::size_t cell = page.find(day_cell); cell != std::string::npos;
         cell = page.find(day_cell, cell + 1)) {
        const std::size_t end = page.find('>', cell);
        const std::size_t at = page.find(solar_attribute, cell);
        if (at >= end) fail("a day without its solar date");
        const std::size_t value = at + solar_attribute.size();
        std::string solar = page.substr(value, 10);
        const std::size_t lunar_at = page.find(lunar_attribute, value);
        std::string lunar;
        if (lunar_at < end) {
            const std::size_t start = lunar_at + lunar_attribute.size();
            lunar = page.substr(start, page.find('"', start) - start);
        }
        const int y = std::stoi(solar.substr(0, 4));
        const auto m = static_cast<unsigned>(std::stoi(solar.substr(5, 2)));
        const auto d = static_cast<unsigned>(std::stoi(solar.substr(8, 2)));
        const auto date = lunisolar::to_lunar(std::chrono::sys_days{
            std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}});
        if (lunar != (date ? view::lunar_text(*date) : std::string()))
            fail("the page's lunar date of " + solar.append(": ").append(lunar));
        ++found;
    }
    if (found != days) fail("the page holds another number of days");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6) return 0;
    const int index = ((data[0] << 8U) | data[1]) % view::month_count;
    const int count = std::min(data[2] % 4 + 1, view::month_count - index);
    const std::chrono::weekday first_weekday =
        (data[3] & 1U) != 0 ? std::chrono::Monday : std::chrono::Sunday;
    std::vector<view::Month> months;
    for (int k = index; k < index + count; ++k)
        months.push_back(view::month(view::month_at(k), first_weekday));
    const view::MonthOf first = view::month_at(index);
    const lunisolar::SolarDate today{first.year, first.month, data[5] % 28 + 1};

    const lunar_cal::Texts texts =
        (data[3] & 8U) != 0 ? korean_texts() : lunar_cal::english_texts();
    lunar_cal::Look look;
    look.colour = (data[3] & 2U) != 0;
    if (look.colour) look.today = today;
    look.width = data[4];
    check_terminal(months, texts, look);

    const std::string_view bytes(reinterpret_cast<const char*>(data + 6), size - 6);  // NOLINT
    check_page(months, bytes, (data[3] & 4U) != 0,
               (data[3] & 16U) != 0 ? std::optional(today) : std::nullopt);
    return 0;
}
