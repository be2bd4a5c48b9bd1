// Every public holiday of Korea that the library knows, 1991 to 2100, one a line: the date, the
// kind, the Korean and the English name, tab-separated.
#include <lunisolar/holidays.h>

#include <array>
#include <cstddef>
#include <iomanip>
#include <iostream>
#include <string_view>

// Seollal 2016 and its substitute, reckoned by the compiler.
constexpr lunisolar::HolidayList holidays_of_2016 = lunisolar::holidays(2016);
static_assert(holidays_of_2016[2].date == lunisolar::SolarDate{2016, 2, 8});
static_assert(holidays_of_2016[2].english == "Seollal");
static_assert(lunisolar::is_holiday(lunisolar::SolarDate{2016, 2, 10}));

int main() {
    constexpr std::array<std::string_view, 4> kinds = {"regular", "substitute", "election",
                                                       "designated"};
    for (int year = lunisolar::first_holiday_year; year <= lunisolar::last_holiday_year; ++year) {
        for (const lunisolar::Holiday& holiday : lunisolar::holidays(year)) {
            std::cout << holiday.date.year << '-' << std::setfill('0') << std::setw(2)
                      << holiday.date.month << '-' << std::setw(2) << holiday.date.day << '\t'
                      << kinds[static_cast<std::size_t>(holiday.kind)] << '\t' << holiday.korean
                      << '\t' << holiday.english << '\n';
        }
    }
}
