// Every day of the calendar's table as the library gives it, one line a day, for the JavaScript
// package's tests to compare with what the package gives: the solar date, the lunar date (an L
// after the month of a leap month), the weekday, the names of the lunar year (with its animal),
// month and day, the length of the lunar month and the leap month of the lunar year.
#include <lunisolar/calendar.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

void names(std::ostream& out, lunisolar::Ganji name) {
    out << '\t' << lunisolar::romanized(name) << '\t' << lunisolar::hangul(name) << '\t'
        << lunisolar::hanja(name);
}

}  // namespace

int main() {
    using namespace std::chrono;
    std::ostream& out = std::cout;
    const sys_days end{year_month_day(lunisolar::last_solar_day)};
    for (sys_days day{year_month_day(lunisolar::first_solar_day)}; day <= end; day += days{1}) {
        const std::optional<lunisolar::CalendarDay> entry =
            lunisolar::calendar_day(lunisolar::solar_date(day));
        if (!entry) return 1;
        const lunisolar::SolarDate s = entry->solar;
        const lunisolar::LunarDate l = entry->lunar;
        out << s.year << '-' << s.month << '-' << s.day << '\t' << l.year << '-' << l.month
            << (l.leap ? "L" : "") << '-' << l.day << '\t'
            << lunisolar::weekday_name(entry->weekday);
        names(out, entry->year_name);
        out << '\t' << lunisolar::animal(entry->year_name) << '\t'
            << lunisolar::animal_hangul(entry->year_name);
        names(out, lunisolar::month_ganji(l));
        names(out, entry->day_name);
        out << '\t' << lunisolar::lunar_month_days(l.year, l.month, l.leap) << '\t'
            << lunisolar::leap_month(l.year) << '\n';
    }
    return out ? 0 : 1;
}
