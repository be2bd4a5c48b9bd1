// Korea's public holidays, 1991 to 2050: the yearly holidays, solar and lunar, the substitute
// holidays that their rules give, and the election days and the days the government designated
// up to the time this was written.
//
// The rules are those of the Regulations on Holidays of Government Offices and, since 2022, of
// the Act on Public Holidays, with the substitute rules of 2014, 2021 and 2023 and the holidays
// added in 2026 (detail/holiday_rules.h holds them as dated history). A year's holidays are
// reckoned when they are asked for, in a constant expression too.
//
// What this cannot know: election days and designated days still to come. A caller that learns
// of one merges it with holidays(year) itself; such a day moves no substitute holiday reckoned
// here.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "calendar.h"
#include "detail/holiday_rules.h"

namespace lunisolar {

enum class HolidayKind : std::uint8_t { regular, substitute, election, designated };

struct Holiday {
    SolarDate date;
    HolidayKind kind;
    std::string_view korean;   // the official name, "설날", "대체공휴일(어린이날)"
    std::string_view english;  // "Seollal", "Substitute holiday (Children's Day)"

    friend constexpr bool operator==(const Holiday&, const Holiday&) = default;
};

inline constexpr int first_holiday_year = detail::FIRST_HOLIDAY_YEAR;
inline constexpr int last_holiday_year = detail::LAST_HOLIDAY_YEAR;

namespace detail {
struct HolidayListMaker;
}  // namespace detail

// The holidays of a year, in date order, held in the value itself: no allocation.
class HolidayList {
  public:
    static constexpr std::size_t capacity = 32;

    [[nodiscard]] constexpr const Holiday* begin() const noexcept { return items_.data(); }
    [[nodiscard]] constexpr const Holiday* end() const noexcept { return items_.data() + size_; }
    [[nodiscard]] constexpr std::size_t size() const noexcept { return size_; }
    [[nodiscard]] constexpr bool empty() const noexcept { return size_ == 0; }
    // `index` below size(), as for an array.
    constexpr const Holiday& operator[](std::size_t index) const noexcept { return items_[index]; }

    friend constexpr bool operator==(const HolidayList& a, const HolidayList& b) noexcept {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    friend struct detail::HolidayListMaker;

    std::array<Holiday, capacity> items_{};
    std::size_t size_ = 0;
};

namespace detail {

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

}  // namespace detail

// Every public holiday of the solar year, in date order; two holidays on one day are two
// entries, the lunar one first. Empty outside first_holiday_year to last_holiday_year.
constexpr HolidayList holidays(int year) noexcept {
    return detail::HolidayListMaker::make(detail::reckon_holidays(year));
}

namespace detail {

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

}  // namespace detail

// True exactly on the dates that holidays(date.year) lists (a plain Sunday is not a holiday);
// false outside first_holiday_year to last_holiday_year and for a date that does not exist.
constexpr bool is_holiday(SolarDate date) noexcept {
    if (date.year < first_holiday_year || date.year > last_holiday_year) return false;
    if (!is_valid(date)) return false;
    if (std::is_constant_evaluated()) {
        const HolidayList list = holidays(date.year);
        return std::find_if(list.begin(), list.end(),
                            [&](const Holiday& h) { return h.date == date; }) != list.end();
    }
    return detail::holiday_days().holds(detail::day_number(date) - detail::FIRST_HOLIDAY_DAY);
}

constexpr bool is_holiday(std::chrono::year_month_day date) noexcept {
    return date.ok() && is_holiday(solar_date(date));
}

constexpr bool is_holiday(std::chrono::sys_days day) noexcept {
    // Compared as std::chrono counts, so that no day, however far, overflows a day number.
    if (!detail::in_day_range(day, detail::FIRST_HOLIDAY_DAY,
                              detail::FIRST_HOLIDAY_DAY + detail::HOLIDAY_DAYS - 1))
        return false;
    return is_holiday(solar_date(day));
}

}  // namespace lunisolar
