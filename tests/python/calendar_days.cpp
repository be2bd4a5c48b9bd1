// Writes every day of the table as the C++ library gives it, one a line, for the Python tests
// to hold the module to: the solar date, the lunar date, the weekday and the names of the lunar
// year (with its animal), the lunar month and the day, tab-separated.
//
//     calendar_days > days.tsv
#include <lunisolar/calendar.h>

#include <array>
#include <chrono>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

template <typename Date>
std::string_view text_of(const Date& date, std::array<char, 32>& text) {
    const auto result = lunisolar::to_chars(text.data(), text.data() + text.size(), date);
    return {text.data(), static_cast<std::size_t>(result.ptr - text.data())};
}

}  // namespace

int main() {
    std::array<char, 32> solar_text{};
    std::array<char, 32> lunar_text{};
    const std::chrono::sys_days last{lunisolar::last_solar_day};
    for (std::chrono::sys_days day{lunisolar::first_solar_day}; day <= last;
         day += std::chrono::days{1}) {
        const std::optional<lunisolar::CalendarDay> found = lunisolar::calendar_day(day);
        if (!found) return 1;
        std::cout << text_of(found->solar, solar_text) << '\t' << text_of(found->lunar, lunar_text)
                  << '\t' << lunisolar::weekday_name(found->weekday) << '\t'
                  << lunisolar::romanized(found->year_name) << '\t'
                  << lunisolar::animal(found->year_name) << '\t'
                  << lunisolar::romanized(lunisolar::month_ganji(found->lunar)) << '\t'
                  << lunisolar::romanized(found->day_name) << '\t'
                  << lunisolar::hangul(found->day_name) << '\t' << lunisolar::hanja(found->day_name)
                  << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}
