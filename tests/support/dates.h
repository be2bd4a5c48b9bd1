// Dates for the tests: a date's text as the library writes it, for the texts a test expects and
// for the dates a failure shows; its reading back; and walks over every date of the table.
#pragma once

#include <gtest/gtest.h>
#include <lunisolar/calendar.h>

#include <array>
#include <charconv>
#include <chrono>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

namespace lunisolar::testing {

// The date in the library's text form (2033-12-22, 2033-11L-01), or "error" when to_chars
// cannot write it (a month or a day outside 0 to 99).
template <typename Date>
requires std::same_as<Date, SolarDate> || std::same_as<Date, LunarDate> std::string text_of(
    const Date& date) {
    std::array<char, 40> text{};
    const std::to_chars_result written = to_chars(text.data(), text.data() + text.size(), date);
    if (written.ec != std::errc{}) return "error";
    return {text.data(), written.ptr};
}
inline std::string text_of(std::chrono::sys_days day) { return text_of(solar_date(day)); }
inline std::string text_of(std::chrono::year_month_day date) { return text_of(solar_date(date)); }

// The solar date that a test's data writes in that form; a failure when it does not.
inline SolarDate solar_date_of(std::string_view text) {
    SolarDate date{};
    const std::from_chars_result read = from_chars(text.data(), text.data() + text.size(), date);
    EXPECT_TRUE(read.ec == std::errc{} && read.ptr == text.data() + text.size()) << text;
    return date;
}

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

}  // namespace lunisolar::testing

namespace lunisolar {

// So that a failed comparison shows the dates, in their text form; the fields of one that the
// form cannot hold.
inline void PrintTo(const SolarDate& d, std::ostream* os) {
    const std::string text = testing::text_of(d);
    if (text != "error") {
        *os << text;
    } else {
        *os << '{' << d.year << ", " << d.month << ", " << d.day << '}';
    }
}
inline void PrintTo(const LunarDate& d, std::ostream* os) {
    const std::string text = testing::text_of(d);
    if (text != "error") {
        *os << "lunar " << text;
    } else {
        *os << "lunar {" << d.year << ", " << d.month << ", " << d.day
            << (d.leap ? ", leap}" : "}");
    }
}

}  // namespace lunisolar
