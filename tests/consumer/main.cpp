#include <lunisolar/calendar.h>
#include <lunisolar/solar_terms.h>

#include <array>
#include <chrono>
#include <iostream>
#include <set>
#include <string_view>

// Seollal 2016, reckoned by the compiler.
static_assert(lunisolar::to_solar({2016, 1, 1, false}) == lunisolar::SolarDate{2016, 2, 8});

// 2024's 입춘, 17:27 in Korea, from the solar terms' data as it is installed.
static_assert(lunisolar::solar_term_on(lunisolar::SolarDate{2024, 2, 4})->time ==
              std::chrono::hours{17} + std::chrono::minutes{27});

// A date in its text form, 2033-11L-01 for a day of a leap month.
template <typename Date>
std::string_view text(const Date& date, std::array<char, 24>& room) {
    const auto written = lunisolar::to_chars(room.data(), room.data() + room.size(), date);
    return {room.data(), static_cast<std::size_t>(written.ptr - room.data())};
}

int main() {
    using namespace std::chrono;
    const int y = 2033, m = 12, d = 22;
    const auto lunar = lunisolar::to_lunar(lunisolar::SolarDate{y, m, d});
    if (!lunar) return 1;
    const auto year = lunisolar::year_ganji(lunar->year);
    std::cout << "2033-12-22 is day " << lunar->day << " of the " << (lunar->leap ? "leap " : "")
              << "month " << lunar->month << " of the lunar year " << lunar->year << ", "
              << lunisolar::romanized(year) << " (" << lunisolar::hangul(year) << "), the "
              << lunisolar::animal(year) << "\n";

    // The lunar dates of the last Mondays of 2033's months, in the calendar's order, and back.
    std::set<lunisolar::LunarDate> mondays;
    for (unsigned month = 10; month <= 12; ++month) {
        const auto date = lunisolar::to_lunar(2033y / std::chrono::month{month} / Monday[last]);
        if (date) mondays.insert(*date);
    }
    std::array<char, 24> lunar_text{}, solar_text{};
    for (const lunisolar::LunarDate& date : mondays) {
        const sys_days day = *lunisolar::to_solar(date);
        std::cout << text(date, lunar_text) << " is "
                  << text(lunisolar::solar_date(day), solar_text) << ", "
                  << lunisolar::weekday_hangul(weekday{day}) << "요일\n";
    }
}
