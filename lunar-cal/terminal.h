// The months as a terminal shows them: each week two lines, the solar days and under each its
// lunar day, the holidays below each month, the months side by side as the width allows.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "month_grid.h"
#include "texts.h"

namespace lunar_cal {

struct Look {
    bool colour = false;                        // holidays and Sundays red, Saturdays blue
    std::optional<lunisolar::SolarDate> today;  // reversed, when in colour
    int width = 80;                             // the terminal's columns
};

// The columns of a day, and of the space between two days.
inline constexpr int day_columns = 6;
inline constexpr int week_columns = 7 * day_columns + 6;
inline constexpr int month_gap = 3;

// A month's title and the line of its year's names, in the texts' language.
std::string month_title(lunisolar::month_view::MonthOf month, const Texts& texts);
std::string year_line(int year, const Texts& texts);

// A day's lunar date as its place shows it: the day, on a month's first day the month too
// ("12.1"), after the leap mark on a leap month's days.
std::string lunar_day_text(const lunisolar::LunarDate& date, const Texts& texts);

std::string terminal_months(std::span<const lunisolar::month_view::Month> months,
                            const Texts& texts, const Look& look);

}  // namespace lunar_cal
