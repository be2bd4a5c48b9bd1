// The months as a terminal shows them: each week two lines, the solar days and under each its
// lunar day, set apart in parentheses and dimmed, the holidays and the solar terms below each
// month, the months side by side as the width allows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "month_grid.h"
#include "texts.h"

namespace lunar_cal {

struct Look {
    bool colour = false;                        // holidays and Sundays red, Saturdays blue
    std::optional<lunisolar::SolarDate> today;  // reversed, when in colour
    int width = 80;                             // the terminal's columns
};

// A day's place in the weeks: five columns, a blank one first, the solar day in the next two,
// then one for the day's mark (term_mark on the day of a solar term, else blank) and a last
// blank one. The lunar day ends in the mark's column, so that its digits stand under the solar
// day's: "(25)", "1.1", or "L11" (윤11) on a leap month's first day.
inline constexpr int day_columns = 5;
inline constexpr int solar_end = 3;  // the column after the solar day's digits, in its place
inline constexpr int lunar_end = 4;  // the column after the lunar day, in its place
// The mark after the solar day of a solar term, one column; the term's line below the month
// shows it after the day too. Holidays are told by their colour alone, and the lunar days by
// their parentheses and points, so that it stands for nothing else.
inline constexpr std::string_view term_mark = "*";
// The weeks' width: seven places, the last one's blank column left out.
inline constexpr int week_columns = 7 * day_columns - 1;
// The columns between two months side by side.
inline constexpr int month_gap = 3;

// A month's title and the line of its year's names, in the texts' language.
std::string month_title(lunisolar::month_view::MonthOf month, const Texts& texts);
std::string year_line(int year, const Texts& texts);

// A day's lunar date as its place shows it, four columns at most: the day in parentheses; on a
// month's first day the month and the day ("12.1"), on a leap month's first day the leap mark
// and the month ("L11"), which names the month whose days follow.
std::string lunar_day_text(const lunisolar::LunarDate& date, const Texts& texts);

// The columns that a month of `months` takes: the weeks', or its widest title.
int month_columns(std::span<const lunisolar::month_view::Month> months, const Texts& texts);

// The months, as many side by side as look.width holds (one at least: the caller sees to it
// that look.width holds month_columns).
std::string terminal_months(std::span<const lunisolar::month_view::Month> months,
                            const Texts& texts, const Look& look);

}  // namespace lunar_cal
