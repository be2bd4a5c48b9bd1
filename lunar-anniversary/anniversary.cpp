#include "anniversary.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "texts.h"

namespace lunar_anniversary {

std::optional<Occurrence> occurrence_in(const Anniversary& anniversary, int lunar_year) {
    const auto found = lunisolar::observance(
        {.month = anniversary.month, .day = anniversary.day, .leap = anniversary.leap}, lunar_year,
        anniversary.customs);
    if (!found) return std::nullopt;
    return Occurrence{.lunar_year = lunar_year,
                      .solar = found->solar,
                      .kept = found->kept,
                      .leap_move = found->leap_move,
                      .day_move = found->day_move};
}

Anniversary settled(Anniversary anniversary) {
    if (!anniversary.leap) anniversary.customs.keep_leap = false;
    if (anniversary.day != 30) anniversary.customs.short_month = ShortMonth::last;
    return anniversary;
}

Anniversary titled(Anniversary date_and_customs, std::optional<std::string> title) {
    date_and_customs.untitled = !title;
    date_and_customs.title =
        title ? std::move(*title)
              : default_title(date_and_customs.month, date_and_customs.day, date_and_customs.leap);
    return settled(std::move(date_and_customs));
}

std::optional<Occurrence> on_the_eve(const Occurrence& occurrence) {
    const std::chrono::sys_days eve = days_of(occurrence.solar) - std::chrono::days{1};
    const auto kept = lunisolar::to_lunar(eve);
    if (!kept) return std::nullopt;
    Occurrence moved = occurrence;
    moved.solar = lunisolar::solar_date(std::chrono::year_month_day{eve});
    moved.kept = *kept;
    moved.eve = true;
    return moved;
}

Kept kept_in(const Anniversary& anniversary, int lunar_year) {
    const std::optional<Occurrence> occurrence = occurrence_in(anniversary, lunar_year);
    if (!anniversary.eve) return {.occurrence = occurrence};
    if (occurrence) {
        const std::optional<Occurrence> eve = on_the_eve(*occurrence);
        return {.occurrence = eve, .before_start = !eve};
    }
    // Past the table's end, on the day after a 29th: its eve is that 29th.
    Anniversary on_the_29th = anniversary;
    on_the_29th.customs.short_month = ShortMonth::last;
    std::optional<Occurrence> eve = occurrence_in(on_the_29th, lunar_year);
    if (!eve || eve->day_move != DayMove::last_day) return {};
    eve->day_move = DayMove::next_day;
    eve->eve = true;
    return {.occurrence = eve};
}

bool is_key(std::string_view word) {
    constexpr std::size_t longest = 64;
    return !word.empty() && word.size() <= longest &&
           std::all_of(word.begin(), word.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-';
           });
}

std::string default_title(int month, int day, bool leap) {
    std::string title = leap ? "lunar leap " : "lunar ";
    append_number(title, month);
    title += '-';
    append_number(title, day);
    return title;
}

std::string shown_title(const Anniversary& anniversary) {
    if (!anniversary.untitled) return anniversary.title;
    const std::string month = std::to_string(anniversary.month);
    const std::string day = std::to_string(anniversary.day);
    // TRANSLATORS: the title of an anniversary given none: its lunar month and day.
    return fill(anniversary.leap ? tr("lunar leap {month}-{day}") : tr("lunar {month}-{day}"),
                {{"month", month}, {"day", day}});
}

std::string lunar_date_text(const lunisolar::LunarDate& date) {
    std::string text;
    append_number<4>(text, date.year);
    text += '-';
    append_number<2>(text, date.month);
    if (date.leap) text += 'L';
    text += '-';
    append_number<2>(text, date.day);
    return text;
}

std::string solar_date_text(const lunisolar::SolarDate& date) {
    std::string text;
    append_number<4>(text, date.year);
    text += '-';
    append_number<2>(text, date.month);
    text += '-';
    append_number<2>(text, date.day);
    return text;
}

std::string custom_text(const Anniversary& anniversary, const Occurrence& occurrence) {
    std::string month;
    append_number(month, anniversary.month);
    std::string text;
    switch (occurrence.leap_move) {
        case LeapMove::none: break;
        case LeapMove::regular_month: text = tr("leap month kept in the regular month"); break;
        case LeapMove::no_leap_month:
            text = fill(tr("no leap month {month} this year: kept in the regular month"),
                        {{"month", month}});
            break;
    }
    const auto then = [&](std::string_view note) {
        if (!text.empty()) text += "; ";
        text += note;
    };
    if (occurrence.day_move != DayMove::none) {
        const bool in_leap_month = anniversary.leap && occurrence.leap_move == LeapMove::none;
        const bool last = occurrence.day_move == DayMove::last_day;
        const char* pattern =
            in_leap_month
                ? (last ? tr("leap month {month} has 29 days this year: kept on the 29th")
                        : tr("leap month {month} has 29 days this year: kept on the next day"))
                : (last ? tr("month {month} has 29 days this year: kept on the 29th")
                        : tr("month {month} has 29 days this year: kept on the next day"));
        then(fill(pattern, {{"month", month}}));
    }
    if (occurrence.eve) then(tr("kept on the eve"));
    return text;
}

}  // namespace lunar_anniversary
