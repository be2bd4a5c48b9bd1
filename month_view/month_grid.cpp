#include "month_grid.h"

#include <charconv>
#include <chrono>

namespace lunisolar::month_view {

Month month(MonthOf of, std::chrono::weekday first_weekday) {
    Month result;
    result.of = of;
    result.first_weekday = first_weekday;
    if (!in_range(of)) return result;
    const SolarDate first{of.year, of.month, 1};
    const std::chrono::year_month_day_last last{
        std::chrono::year{of.year} / std::chrono::month{static_cast<unsigned>(of.month)} /
        std::chrono::last};
    const auto length = static_cast<int>(static_cast<unsigned>(last.day()));
    result.lead = static_cast<int>((weekday_of(first) - first_weekday).count());
    for (const Holiday& holiday : holidays(of.year)) {
        if (holiday.date.month == of.month) result.holidays.push_back(holiday);
    }
    result.days.reserve(static_cast<std::size_t>(length));
    std::size_t next_holiday = 0;
    for (int d = 1; d <= length; ++d) {
        Day day;
        day.solar = {of.year, of.month, d};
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

}  // namespace lunisolar::month_view
