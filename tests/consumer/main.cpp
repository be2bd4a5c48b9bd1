#include <lunisolar/calendar.h>

#include <iostream>

// Seollal 2016, reckoned by the compiler.
static_assert(lunisolar::to_solar({2016, 1, 1, false}) == lunisolar::SolarDate{2016, 2, 8});

int main() {
    const auto lunar = lunisolar::to_lunar({2033, 12, 22});
    if (!lunar) return 1;
    const auto year = lunisolar::year_ganji(lunar->year);
    std::cout << "2033-12-22 is day " << lunar->day << " of the " << (lunar->leap ? "leap " : "")
              << "month " << lunar->month << " of the lunar year " << lunar->year << ", "
              << lunisolar::romanized(year) << " (" << lunisolar::hangul(year) << "), the "
              << lunisolar::animal(year) << "\n";
}
