/*
 * Builds a month by walking its days once, with one cursor through the month's holidays and
 * another through its solar terms. Both lists are first narrowed from the year's to the month's,
 * so that a day can hold its holidays as an index and a count, which have meaning only beside that
 * month's list. The text functions turn dates and minutes into fixed forms through small stack
 * buffers.
 */
#include "month_grid.h"

#include <array>
#include <charconv>
#include <chrono>

namespace lunisolar::month_view {

Month month(MonthOf of, std::chrono::weekday first_weekday) {
    Month result;
    result.of = of;
    result.first_weekday = first_weekday;
    // A month out of range comes back without days, so its weeks() is 0.
    if (!in_range(of)) return result;
    const SolarDate first{of.year, of.month, 1};
    const std::chrono::year_month_day_last last{
        std::chrono::year{of.year} / std::chrono::month{static_cast<unsigned>(of.month)} /
        std::chrono::last};
    const auto length = static_cast<int>(static_cast<unsigned>(last.day()));
    // Weekday subtraction wraps modulo 7, so this is 0 to 6: a month that begins on Sunday in
    // weeks from Monday gets 6.
    result.lead = static_cast<int>((weekday_of(first) - first_weekday).count());
    for (const Holiday& holiday : holidays(of.year)) {
        if (holiday.date.month == of.month) result.holidays.push_back(holiday);
    }
    for (const SolarTermTime& term : solar_terms(of.year)) {
        if (term.date.month == of.month) result.terms.push_back(term);
    }
    result.days.reserve(static_cast<std::size_t>(length));
    std::size_t next_holiday = 0;
    std::size_t next_term = 0;
    for (int d = 1; d <= length; ++d) {
        Day day;
        day.solar = {of.year, of.month, d};
        if (const auto found = calendar_day(day.solar)) {
            day.weekday = found->weekday;
            day.lunar = found->lunar;
        } else {
            day.weekday = weekday_of(day.solar);
        }
        // The cursor moves only past holidays dated this day, so the list must be in date order;
        // two on one day give a count of 2.
        day.first_holiday = next_holiday;
        while (next_holiday < result.holidays.size() &&
               result.holidays[next_holiday].date == day.solar) {
            ++next_holiday;
        }
        day.holiday_count = next_holiday - day.first_holiday;
        if (next_term < result.terms.size() && result.terms[next_term].date == day.solar)
            day.term = result.terms[next_term++];
        result.days.push_back(day);
    }
    return result;
}

namespace {

template <typename Date>
std::string text_form(const Date& date) {
    std::array<char, 24> buffer{};
    const auto result = to_chars(buffer.data(), buffer.data() + buffer.size(), date);
    if (result.ec != std::errc{}) return {};
    return {buffer.data(), result.ptr};
}

}  // namespace

std::string solar_text(SolarDate date) { return text_form(date); }

std::string lunar_text(LunarDate date) { return text_form(date); }

namespace {

// Minutes as hours and minutes of two digits each: "05:46", "09:00".
std::string hours_minutes(std::chrono::minutes time) {
    const auto total = static_cast<int>(time.count());
    // 346 minutes give 0, 5, 4 and 6, "05:46"; the time must be from 0 to 5999 for four digits.
    const std::array<char, 5> text = {
        static_cast<char>('0' + total / 600), static_cast<char>('0' + total / 60 % 10), ':',
        static_cast<char>('0' + total % 60 / 10), static_cast<char>('0' + total % 10)};
    return {text.data(), text.size()};
}

}  // namespace

std::string term_clock_text(const SolarTermTime& term) { return hours_minutes(term.time); }

std::string term_datetime_text(const SolarTermTime& term) {
    return solar_text(term.date) + 'T' + hours_minutes(term.time) + '+' +
           hours_minutes(calendar_offset(term.instant));
}

}  // namespace lunisolar::month_view
