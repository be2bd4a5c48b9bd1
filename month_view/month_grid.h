// A solar month as a wall calendar lays it out: its days in weeks, each with its lunar date,
// and the month's public holidays and solar terms. What the terminal and the printed page both
// show.
#pragma once

#include <lunisolar/calendar.h>
#include <lunisolar/holidays.h>
#include <lunisolar/solar_terms.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lunisolar::month_view {

// The months that a wall calendar of the table shows: solar 1881-01 to 2101-01, the months that
// hold a day of the table.
inline constexpr int first_year = first_solar_day.year;
inline constexpr int last_year = last_solar_day.year;
inline constexpr int last_month_of_last_year = last_solar_day.month;

// A month of the range: a solar year and a month 1 to 12. Its index counts the months from
// 1881-01, which is 0.
struct MonthOf {
    int year = 0;
    int month = 0;

    friend constexpr bool operator==(const MonthOf&, const MonthOf&) = default;
};

constexpr int month_index(MonthOf m) { return (m.year - first_year) * 12 + (m.month - 1); }
constexpr MonthOf month_at(int index) { return {first_year + index / 12, index % 12 + 1}; }
inline constexpr int month_count = month_index({last_year, last_month_of_last_year}) + 1;  // 2641

constexpr bool in_range(MonthOf m) {
    return m.month >= 1 && m.month <= 12 && m.year >= first_year && m.year <= last_year &&
           month_index(m) < month_count;
}

// A day of the month, its lunar date when the table holds it, which of the month's holidays
// fall on it, and the solar term whose date it is.
struct Day {
    SolarDate solar{};
    std::chrono::weekday weekday{};
    std::optional<LunarDate> lunar;
    std::size_t first_holiday = 0;  // into Month::holidays
    std::size_t holiday_count = 0;
    std::optional<SolarTermTime> term;
};

struct Month {
    MonthOf of;
    std::chrono::weekday first_weekday = std::chrono::Sunday;  // of each week, its first column
    int lead = 0;  // the empty places of the first week, before day 1
    std::vector<Day> days;
    std::vector<Holiday> holidays;     // the month's, in date order
    std::vector<SolarTermTime> terms;  // the month's (one or two), in date order

    // Whether some of its lunar dates are of the computed years, after the last that KASI
    // published.
    [[nodiscard]] bool has_computed_dates() const {
        return std::ranges::any_of(
            days, [](const Day& day) { return day.lunar && is_computed(*day.lunar); });
    }
    // The weeks that the month spans: 4 to 6.
    [[nodiscard]] int weeks() const { return (lead + static_cast<int>(days.size()) + 6) / 7; }
    // The weekday of a column of the weeks, 0 to 6.
    [[nodiscard]] std::chrono::weekday column_weekday(int column) const {
        return first_weekday + std::chrono::days{column};
    }
};

// The month as a calendar whose weeks start on `first_weekday` (Sunday in Korea, or Monday).
Month month(MonthOf of, std::chrono::weekday first_weekday);

// Dangi years count from 2333 BC: the Dangi year of a solar year.
constexpr int dangi_year(int solar_year) { return solar_year + 2333; }

// The dates in the library's text form (to_chars): 2027-02-06, and for the lunar calendar
// 2033-11L-01 on a day of a leap month.
std::string solar_text(SolarDate date);
std::string lunar_text(LunarDate date);

// A term's time of the day in Korea's calendar time, as a clock shows it: "05:46".
std::string term_clock_text(const SolarTermTime& term);
// A term's date, time and offset from UTC, as HTML's datetime gives them:
// "2024-02-04T17:27+09:00" (+08:00 before 1912).
std::string term_datetime_text(const SolarTermTime& term);

}  // namespace lunisolar::month_view
