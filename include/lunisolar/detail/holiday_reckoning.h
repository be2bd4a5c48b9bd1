// How <lunisolar/holidays.h> reckons a year's holidays from the rules of holiday_rules.h: each
// rule's day in the year, the one-off days, then the substitute holidays that those days owe, day
// by day; and, for is_holiday() at run time, every holiday of the years marked once in a set of
// days.
//
// Included by <lunisolar/holidays.h> once it has declared the values that the reckoning makes
// (Holiday, HolidayKind, HolidayList), and not by itself.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "../calendar.h"
#include "gregorian.h"
#include "holiday_rules.h"

namespace lunisolar::detail {

// A holiday as the year is reckoned: its day number, its rank among the holidays of its day
// (lunar ones first, then solar ones, then the one-off days), and the index of the rule it
// follows, NO_RULE for none.
struct ReckonedHoliday {
    std::int32_t day = 0;
    int rank = 0;
    std::size_t rule = NO_RULE;
    Holiday holiday{};
};

// Room for every holiday of any year: the rules, the one-off days, a substitute for each.
inline constexpr std::size_t reckoning_room = 2 * (holiday_rules.size() + HolidayList::capacity);

struct ReckonedYear {
    std::array<ReckonedHoliday, reckoning_room> days{};
    std::size_t count = 0;

    constexpr void add(const ReckonedHoliday& day) noexcept {
        if (count < days.size()) days[count++] = day;
    }
    [[nodiscard]] constexpr bool holds(std::int32_t day) const noexcept {
        for (std::size_t k = 0; k < count; ++k) {
            if (days[k].day == day) return true;
        }
        return false;
    }
    constexpr void sort() noexcept {
        std::sort(days.begin(), days.begin() + static_cast<std::ptrdiff_t>(count),
                  [](const ReckonedHoliday& a, const ReckonedHoliday& b) {
                      return a.day != b.day ? a.day < b.day : a.rank < b.rank;
                  });
    }
};

constexpr SolarDate solar_of_day(std::int32_t day) noexcept { return solar_date(sys_days_of(day)); }

constexpr unsigned weekday_of_day(std::int32_t day) noexcept {
    return std::chrono::weekday{sys_days_of(day)}.c_encoding();
}

constexpr bool is_weekend_day(std::int32_t day) noexcept {
    const unsigned weekday = weekday_of_day(day);
    return weekday == 0 || weekday == 6;
}

// The day number of the regular lunar month `month`, day `day`, of the lunar year; 0 when the
// table does not hold it.
constexpr std::int32_t lunar_day_number(int year, int month, int day) noexcept {
    const auto solar = to_solar(LunarDate{year, month, day, false});
    return solar ? day_number(*solar) : 0;
}

// The day number on which a rule puts its holiday in a solar year of the rule's; 0 for none.
constexpr std::int32_t rule_day(const HolidayRule& rule, int year) noexcept {
    switch (rule.reckoning) {
        case HolidayReckoning::solar: return day_number(SolarDate{year, rule.month, rule.day});
        case HolidayReckoning::lunar: return lunar_day_number(year, rule.month, rule.day);
        case HolidayReckoning::before_lunar_new_year: {
            const std::int32_t new_year = lunar_day_number(year, 1, 1);
            return new_year != 0 ? new_year - 1 : 0;
        }
    }
    return 0;
}

// Whether the holiday's substitute rule holds on its day, and whether it owes a substitute for
// falling on that weekday.
constexpr bool substitute_rule_holds(const ReckonedHoliday& holiday) noexcept {
    if (holiday.rule >= holiday_rules.size()) return false;
    const HolidayRule& rule = holiday_rules[holiday.rule];
    return rule.substitute != SubstituteOn::never &&
           holiday.day >= day_number(rule.substitute_from);
}

constexpr bool owes_for_weekday(const ReckonedHoliday& holiday, unsigned weekday) noexcept {
    if (!substitute_rule_holds(holiday)) return false;
    return weekday == 0 ||
           (weekday == 6 && holiday_rules[holiday.rule].substitute == SubstituteOn::weekend);
}

constexpr ReckonedYear reckon_holidays(int year) noexcept {
    ReckonedYear reckoned;
    if (year < FIRST_HOLIDAY_YEAR || year > LAST_HOLIDAY_YEAR) return reckoned;
    for (std::size_t r = 0; r < holiday_rules.size(); ++r) {
        const HolidayRule& rule = holiday_rules[r];
        if (year < rule.first_year || year > rule.last_year) continue;
        const std::int32_t day = rule_day(rule, year);
        if (day == 0) continue;
        reckoned.add({day,
                      rule.reckoning == HolidayReckoning::solar ? 1 : 0,
                      r,
                      {solar_of_day(day), HolidayKind::regular, rule.korean, rule.english}});
    }
    for (const OneOffHoliday& one_off : one_off_holidays) {
        if (one_off.date.year != year) continue;
        const HolidayKind kind =
            one_off.kind == OneOffKind::election ? HolidayKind::election : HolidayKind::designated;
        reckoned.add({day_number(one_off.date),
                      2,
                      NO_RULE,
                      {one_off.date, kind, one_off.korean, one_off.english}});
    }
    reckoned.sort();

    // Day by day, the substitutes that each day owes, each put on the first day after it that is
    // neither a Saturday, a Sunday, a holiday nor a substitute already placed.
    ReckonedYear substitutes;
    const auto place = [&](const ReckonedHoliday& owing) {
        std::int32_t day = owing.day + 1;
        while (is_weekend_day(day) || reckoned.holds(day) || substitutes.holds(day)) ++day;
        const HolidayRule& rule = holiday_rules[owing.rule];
        substitutes.add({day,
                         3,
                         NO_RULE,
                         {solar_of_day(day), HolidayKind::substitute, rule.substitute_korean,
                          rule.substitute_english}});
    };
    const std::size_t count = reckoned.count;
    for (std::size_t first = 0; first < count;) {
        std::size_t end = first;
        while (end < count && reckoned.days[end].day == reckoned.days[first].day) ++end;
        const unsigned weekday = weekday_of_day(reckoned.days[first].day);
        if (weekday == 0 || weekday == 6) {
            // On a Saturday or a Sunday, each holiday whose rule names the day owes one.
            for (std::size_t k = first; k < end; ++k) {
                if (owes_for_weekday(reckoned.days[k], weekday)) place(reckoned.days[k]);
            }
        } else {
            // On a weekday, k holidays owe k - 1, as far as their rules hold; the lunar ones,
            // which come first, name them.
            std::size_t owed = end - first - 1;
            for (std::size_t k = first; k < end && owed > 0; ++k) {
                if (!substitute_rule_holds(reckoned.days[k])) continue;
                place(reckoned.days[k]);
                --owed;
            }
        }
        first = end;
    }
    for (std::size_t k = 0; k < substitutes.count; ++k) reckoned.add(substitutes.days[k]);
    reckoned.sort();
    return reckoned;
}

// Whether the busiest year fits a list; the project's tests assert it at compile time, so
// that a user's build does not reckon every year.
constexpr bool every_year_fits() noexcept {
    for (int year = FIRST_HOLIDAY_YEAR; year <= LAST_HOLIDAY_YEAR; ++year) {
        if (reckon_holidays(year).count > HolidayList::capacity) return false;
    }
    return true;
}

struct HolidayListMaker {
    static constexpr HolidayList make(const ReckonedYear& year) noexcept {
        HolidayList list;
        list.size_ = std::min(year.count, HolidayList::capacity);
        for (std::size_t k = 0; k < list.size_; ++k) list.items_[k] = year.days[k].holiday;
        return list;
    }
};

// Every holiday of the years, one bit a day from 1991-01-01, marked once when the program first
// asks at run time.
struct HolidayDays {
    std::array<std::uint64_t, static_cast<std::size_t>((HOLIDAY_DAYS + 63) / 64)> words{};

    // `day` counts from 1991-01-01.
    [[nodiscard]] constexpr bool holds(std::int32_t day) const noexcept {
        const auto bit = static_cast<std::uint32_t>(day);
        return bit < static_cast<std::uint32_t>(HOLIDAY_DAYS) &&
               ((words[bit / 64] >> (bit % 64)) & 1U) != 0;
    }
};

inline HolidayDays mark_holiday_days() noexcept {
    HolidayDays days;
    for (int year = FIRST_HOLIDAY_YEAR; year <= LAST_HOLIDAY_YEAR; ++year) {
        const ReckonedYear reckoned = reckon_holidays(year);
        for (std::size_t k = 0; k < reckoned.count; ++k) {
            const auto bit = static_cast<std::uint32_t>(reckoned.days[k].day - FIRST_HOLIDAY_DAY);
            days.words[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
    return days;
}

inline const HolidayDays& holiday_days() noexcept {
    static const HolidayDays days = mark_holiday_days();
    return days;
}

// Whether `date` is a holiday: at compile time found in its year's list, at run time in the set of
// days, which is marked once.
constexpr bool is_holiday_date(SolarDate date) noexcept {
    if (date.year < FIRST_HOLIDAY_YEAR || date.year > LAST_HOLIDAY_YEAR) return false;
    if (!is_valid(date)) return false;
    if (std::is_constant_evaluated()) {
        const HolidayList list = HolidayListMaker::make(reckon_holidays(date.year));
        return std::any_of(list.begin(), list.end(),
                           [&](const Holiday& h) { return h.date == date; });
    }
    return holiday_days().holds(day_number(date) - FIRST_HOLIDAY_DAY);
}

}  // namespace lunisolar::detail
