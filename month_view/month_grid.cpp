#include "month_grid.h"

#include <charconv>

namespace lunisolar::month_view {
namespace {

// `value` in at least `digits` digits, 0 before it.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a number and its width
void append_number(std::string& text, int value, int digits) {
    std::array<char, 12> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const auto length = static_cast<int>(end - buffer.data());
    if (error != std::errc{}) return;
    for (int k = length; k < digits; ++k) text += '0';
    text.append(buffer.data(), end);
}

}  // namespace

Month month(MonthOf of, std::chrono::weekday first_weekday) {
    Month result;
    result.of = of;
    if (!in_range(of)) return result;
    const SolarDate first = solar(of.year, of.month, 1);
    const int length = detail::days_in_month(first);
    result.lead = static_cast<int>((weekday_of(first) - first_weekday).count());
    for (const Holiday& holiday : holidays(of.year)) {
        if (holiday.date.month == of.month) result.holidays.push_back(holiday);
    }
    result.days.reserve(static_cast<std::size_t>(length));
    std::size_t next_holiday = 0;
    for (int d = 1; d <= length; ++d) {
        Day day;
        day.solar = solar(of.year, of.month, d);
        if (const auto found = calendar_day(day.solar)) {
            day.weekday = found->weekday;
            day.lunar = found->lunar;
        } else {
            day.weekday = weekday_of(day.solar);
        }
        day.first_holiday = next_holiday;
        while (next_holiday < result.holidays.size() &&
               result.holidays[next_holiday].date == day.solar) {
            ++next_holiday;
        }
        day.holiday_count = next_holiday - day.first_holiday;
        result.days.push_back(day);
    }
    return result;
}

std::string solar_text(SolarDate date) {
    std::string text;
    append_number(text, date.year, 4);
    text += '-';
    append_number(text, date.month, 2);
    text += '-';
    append_number(text, date.day, 2);
    return text;
}

std::string lunar_text(LunarDate date) {
    std::string text;
    append_number(text, date.year, 4);
    text += '-';
    append_number(text, date.month, 2);
    if (date.leap) text += 'L';
    text += '-';
    append_number(text, date.day, 2);
    return text;
}

}  // namespace lunisolar::month_view
