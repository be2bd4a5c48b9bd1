// Writes down, for every date a lunar anniversary can ask for and every lunar year of the table,
// the day on which lunar-anniversary keeps it under each of the four customs, in the text form
// that tests/data/observance-record.txt describes at its head.
//
//     observance_record > tests/data/observance-record.txt
#include <array>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "anniversary.h"

namespace {

using lunar_anniversary::Anniversary;
using lunar_anniversary::Customs;
using lunar_anniversary::DayMove;
using lunar_anniversary::LeapMove;
using lunar_anniversary::Occurrence;
using lunar_anniversary::ShortMonth;

// In the order of the line's four fields.
constexpr std::array<Customs, 4> all_customs = {
    Customs{.keep_leap = false, .short_month = ShortMonth::last},
    Customs{.keep_leap = false, .short_month = ShortMonth::next},
    Customs{.keep_leap = true, .short_month = ShortMonth::last},
    Customs{.keep_leap = true, .short_month = ShortMonth::next},
};

char leap_move_letter(LeapMove move) {
    switch (move) {
        case LeapMove::none: return '-';
        case LeapMove::regular_month: return 'r';
        case LeapMove::no_leap_month: return 'n';
    }
    return '?';
}

char day_move_letter(DayMove move) {
    switch (move) {
        case DayMove::none: return '-';
        case DayMove::last_day: return 'l';
        case DayMove::next_day: return 'n';
    }
    return '?';
}

// Whether `next` is the day after `previous` in both calendars, in the same month, with the
// same moves: the next day of a run.
bool follows(const std::optional<Occurrence>& previous, const std::optional<Occurrence>& next) {
    if (!previous || !next) return !previous && !next;
    const lunisolar::LunarDate& a = previous->kept;
    const lunisolar::LunarDate& b = next->kept;
    return lunar_anniversary::days_of(next->solar) ==
               lunar_anniversary::days_of(previous->solar) + std::chrono::days{1} &&
           b.year == a.year && b.month == a.month && b.leap == a.leap && b.day == a.day + 1 &&
           next->leap_move == previous->leap_move && next->day_move == previous->day_move;
}

std::string value_text(const std::optional<Occurrence>& found) {
    if (!found) return "none";
    std::string text = lunar_anniversary::solar_date_text(found->solar);
    text += '/';
    text += lunar_anniversary::lunar_date_text(found->kept);
    text += '/';
    text += leap_move_letter(found->leap_move);
    text += day_move_letter(found->day_move);
    return text;
}

// Days 1 to 30 of the month asked (the day of `month_asked` aside), as runs.
std::string sequence(Anniversary month_asked, int year, const Customs& customs) {
    month_asked.customs = customs;
    std::vector<std::optional<Occurrence>> days;
    for (int day = 1; day <= 30; ++day) {
        month_asked.day = day;
        days.push_back(lunar_anniversary::occurrence_in(month_asked, year));
    }
    std::string text;
    for (std::size_t first = 0; first < days.size();) {
        std::size_t end = first + 1;
        while (end < days.size() && follows(days[end - 1], days[end])) ++end;
        if (!text.empty()) text += ' ';
        text += value_text(days[first]);
        if (end - first > 1) text += '*' + std::to_string(end - first);
        first = end;
    }
    return text;
}

}  // namespace

int main() {
    std::cout
        << "# The day on which a lunar anniversary is kept, for every date it can ask for\n"
           "# (months 1 to 12, regular and leap, days 1 to 30) in every lunar year that\n"
           "# KASI published, 1881-2050, under the four customs, as lunar-anniversary 1.1.0\n"
           "# keeps it; but a day kept after lunar 2050-12-29, which its table ended with,\n"
           "# is kept on lunar 2051-01-01, where 1.1.0 kept it on none.\n"
           "#\n"
           "# One line for each lunar year and month asked: the year, the month (\"7\" for\n"
           "# the regular month 7, \"7L\" for a date of the leap month 7), and four fields\n"
           "# between \" | \", one for each customs:\n"
           "#   1: the regular month, day 30 of a 29-day month on the 29th (the default)\n"
           "#   2: the regular month, day 30 of a 29-day month on the day after\n"
           "#   3: keep_leap, day 30 on the 29th\n"
           "#   4: keep_leap, day 30 on the day after\n"
           "# A field \"=\" is the same as the field before it. Otherwise a field gives days\n"
           "# 1 to 30 of the month asked as runs, separated by spaces. A run is a value and\n"
           "# \"*N\" for a run of N days (no \"*N\" for one day). A value is\n"
           "#   SOLAR/KEPT/MOVES   the solar day it is kept on, YYYY-MM-DD; the same day as\n"
           "#                      a lunar date, YYYY-MM-DD or YYYY-MML-DD for a day of a\n"
           "#                      leap month; two letters: how the month was chosen\n"
           "#                      (- as asked, r the regular month, n keep_leap but the\n"
           "#                      year has no such leap month) and how the day was (- as\n"
           "#                      asked, l the 29th, n the day after the 29th)\n"
           "#   none               no day: it would lie past the table's end\n"
           "# Each further day of a run is kept one day later, on the next day of the same\n"
           "# lunar month, with the same moves.\n";
    for (int year = lunisolar::first_lunar_year; year <= lunisolar::last_published_lunar_year;
         ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                std::cout << year << ' ' << month << (leap ? "L" : "");
                std::string before;
                for (const Customs& customs : all_customs) {
                    std::string field = sequence(
                        {.title = "", .month = month, .day = 1, .leap = leap}, year, customs);
                    std::cout << (before.empty() ? " " : " | ")
                              << (field == before ? std::string("=") : field);
                    before = std::move(field);
                }
                std::cout << '\n';
            }
        }
    }
    return std::cout.flush() ? 0 : 1;
}
