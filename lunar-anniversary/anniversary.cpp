#include "anniversary.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstddef>

#include "texts.h"

namespace lunar_anniversary {
namespace {

using lunisolar::first_lunar_year;
using lunisolar::last_lunar_year;

// `value` in decimal, with leading zeros to `width` digits.
template <int width = 1>
void append_number(std::string& text, long long value) {
    std::array<char, 24> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    const auto length = static_cast<int>(end - digits.data());
    if (length < width) text.append(static_cast<std::size_t>(width - length), '0');
    text.append(digits.data(), end);
}

}  // namespace

std::int16_t lunar_year_of(std::chrono::sys_days day) {
    if (const auto lunar = lunisolar::to_lunar(day)) return static_cast<std::int16_t>(lunar->year);
    return day < days_of(lunisolar::first_solar_day)
               ? static_cast<std::int16_t>(first_lunar_year - 1)
               : static_cast<std::int16_t>(last_lunar_year + 1);
}

std::optional<Occurrence> occurrence_in(const Anniversary& anniversary, const Customs& customs,
                                        std::int16_t lunar_year) {
    const auto found = lunisolar::observance(
        {.month = anniversary.month, .day = anniversary.day, .leap = anniversary.leap}, lunar_year,
        customs);
    if (!found) return std::nullopt;
    return Occurrence{.lunar_year = lunar_year,
                      .solar = found->solar,
                      .kept = found->kept,
                      .leap_move = found->leap_move,
                      .day_move = found->day_move};
}

void check_years(const Years& years, std::chrono::sys_days today) {
    const auto number = [](long long n) {
        std::string text;
        append_number(text, n);
        return text;
    };
    if (years.from && years.to && *years.from > *years.to) {
        throw BadInput(fill(tr("--from {from} is after --to {to}"),
                            {{"from", number(*years.from)}, {"to", number(*years.to)}}));
    }
    const std::int16_t this_year = lunar_year_of(today);
    if (years.to && !years.from && *years.to < this_year) {
        if (this_year > last_lunar_year) {
            throw BadInput(fill(
                tr("--to {to} is before today, {today}, which lies past the table's last lunar "
                   "year {last} (give --from too)"),
                {{"to", number(*years.to)},
                 {"today",
                  solar_date_text(lunisolar::solar_date(std::chrono::year_month_day{today}))},
                 {"last", number(last_lunar_year)}}));
        }
        throw BadInput(fill(tr("--to {to} is before today's lunar year {year} (give --from too)"),
                            {{"to", number(*years.to)}, {"year", number(this_year)}}));
    }
}

YearSpan year_span(const Years& years, std::chrono::sys_days today) {
    YearSpan span;
    span.from_today = !years.from;
    span.counting = !years.from && !years.to;
    span.wanted = span.counting ? years.count.value_or(default_count) : LLONG_MAX;
    // Day 30 of the last month of a year kept on the day after lands in the next year, so the
    // first occurrence from today on may be that of the year before today's.
    span.first =
        years.from ? *years.from : std::max<int>(first_lunar_year, lunar_year_of(today) - 1);
    span.last = years.to.value_or(last_lunar_year);
    return span;
}

Anniversary settled(Anniversary anniversary) {
    if (!anniversary.leap) anniversary.customs.keep_leap = false;
    if (anniversary.day != 30) anniversary.customs.short_month = ShortMonth::last;
    return anniversary;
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

bool is_key(std::string_view word) {
    constexpr std::size_t longest = 64;
    return !word.empty() && word.size() <= longest &&
           std::all_of(word.begin(), word.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-';
           });
}

Schedule schedule(const Anniversary& anniversary, const Customs& customs, const Years& years,
                  std::chrono::sys_days today, bool eve) {
    Schedule found;
    const YearSpan span = year_span(years, today);
    for (int year = span.first;
         year <= span.last && static_cast<long long>(found.occurrences.size()) < span.wanted;
         ++year) {
        auto occurrence = occurrence_in(anniversary, customs, static_cast<std::int16_t>(year));
        if (!occurrence) {
            ++found.left_out;
            continue;
        }
        if (eve) {
            occurrence = on_the_eve(*occurrence);
            if (!occurrence) {
                ++found.left_out_before;
                continue;
            }
        }
        if (span.from_today && days_of(occurrence->solar) < today) {
            continue;
        }
        found.occurrences.push_back(*occurrence);
    }
    if (span.counting) {
        found.left_out =
            span.wanted - static_cast<long long>(found.occurrences.size()) - found.left_out_before;
    }
    return found;
}

std::string default_title(std::int16_t month, std::int16_t day, bool leap) {
    std::string title = leap ? "lunar leap " : "lunar ";
    append_number(title, month);
    title += '-';
    append_number(title, day);
    return title;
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

std::string event_uid(const Anniversary& anniversary, const Customs& customs,
                      std::int16_t lunar_year) {
    if (!anniversary.key.empty()) {
        // The key's characters are those of a UID's text as they are; the year is last, four
        // digits, so that no two keys and years give one UID.
        std::string uid = "lunar-anniversary-key-" + anniversary.key + '-';
        append_number(uid, lunar_year);
        return uid + "@korean-lunisolar.invalid";
    }
    std::string key = anniversary.title;
    key += '\x1f';
    append_number(key, anniversary.month);
    key += '\x1f';
    append_number(key, anniversary.day);
    if (anniversary.leap) key += customs.keep_leap ? "\x1fleap\x1fkeep-leap" : "\x1fleap";
    if (anniversary.day == 30) {
        key += customs.short_month == ShortMonth::last ? "\x1fshort-month=last"
                                                       : "\x1fshort-month=next";
    }
    if (anniversary.eve)
        key +=
            "\x1f"
            "eve";
    // 64-bit FNV-1a: a few lines, the same on every machine.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3;
    }
    std::array<char, 16> hex{};
    const auto [end, ec] = std::to_chars(hex.data(), hex.data() + hex.size(), hash, 16);
    std::string uid = "lunar-anniversary-";
    append_number(uid, lunar_year);
    uid += '-';
    uid.append(static_cast<std::size_t>(hex.data() + hex.size() - end), '0');
    uid.append(hex.data(), end);
    return uid + "@korean-lunisolar.invalid";
}

}  // namespace lunar_anniversary
