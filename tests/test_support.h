// What the tests share: walks over every date of the table, and a converter's real dialogue
// driven in-process over string streams.
#pragma once

#include <lunisolar/calendar.h>

#include <chrono>
#include <ostream>
#include <sstream>
#include <string>

namespace lunisolar {

// So that a failed comparison shows the dates.
inline void PrintTo(const SolarDate& d, std::ostream* os) {
    *os << d.year << '-' << d.month << '-' << d.day;
}
inline void PrintTo(const LunarDate& d, std::ostream* os) {
    *os << "lunar " << d.year << '-' << d.month << (d.leap ? " leap" : "") << '-' << d.day;
}

}  // namespace lunisolar

namespace lunisolar::testing {

// Calls f(day) for every solar day from `first` to `last`, in order.
template <typename F>
void for_each_solar_date(SolarDate first, SolarDate last, F f) {
    const std::chrono::sys_days end{std::chrono::year_month_day(last)};
    for (std::chrono::sys_days day{std::chrono::year_month_day(first)}; day <= end;
         day += std::chrono::days{1}) {
        f(solar_date(day));
    }
}

// Calls f(date) for every lunar date of the years `first` to `last`, in the order of the
// calendar: each month's days, a leap month after the regular month of its number.
template <typename F>
void for_each_lunar_date(int first, int last, F f) {
    for (int year = first; year <= last; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                const int days = lunar_month_days(year, month, leap);
                for (int day = 1; day <= days; ++day) f(LunarDate{year, month, day, leap});
            }
        }
    }
}

struct Transcript {
    std::string output;
    bool written;  // what the dialogue returned
};

using Dialogue = bool (*)(std::istream& in, std::ostream& out);

inline Transcript converse(Dialogue dialogue, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    const bool written = dialogue(in, out);
    return {out.str(), written};
}

}  // namespace lunisolar::testing
