// Writes every day of the table as the C++ library gives it, one a line, for the Python tests
// to hold the module to: the solar date, the lunar date, the weekday and the names of the lunar
// year (with its animal), the lunar month and the day, and the solar term on the day with its
// time in Korea's calendar time ("입춘 10:46", or "-"), then the names of the year (with its
// animal in English) and the day in the Revised Romanization, tab-separated.
//
//     calendar_days > days.tsv
#include <lunisolar/calendar.h>
#include <lunisolar/solar_terms.h>

#include <array>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

template <typename Date>
std::string_view text_of(const Date& date, std::array<char, 32>& text) {
    const auto result = lunisolar::to_chars(text.data(), text.data() + text.size(), date);
    return {text.data(), static_cast<std::size_t>(result.ptr - text.data())};
}

// The term on the day, "입춘 10:46", or "-".
std::string term_text(std::chrono::sys_days day) {
    const std::optional<lunisolar::SolarTermTime> term = lunisolar::solar_term_on(day);
    if (!term) return "-";
    const auto minutes = static_cast<int>(term->time.count());
    const std::array<char, 5> time = {
        static_cast<char>('0' + minutes / 600), static_cast<char>('0' + minutes / 60 % 10), ':',
        static_cast<char>('0' + minutes % 60 / 10), static_cast<char>('0' + minutes % 10)};
    return std::string(lunisolar::hangul(term->term)) + ' ' + std::string(time.data(), time.size());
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
                  << '\t' << term_text(day) << '\t'
                  << lunisolar::revised_romanization(found->year_name) << '\t'
                  << lunisolar::animal_english(found->year_name) << '\t'
                  << lunisolar::revised_romanization(found->day_name) << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}
