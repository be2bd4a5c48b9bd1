// Korea's public holidays, 1991 to 2100: the yearly holidays, solar and lunar, the substitute
// holidays that their rules give, and the election days and the days the government designated
// up to the time this was written.
//
// The rules are those of the Regulations on Holidays of Government Offices and, since 2022, of
// the Act on Public Holidays, with the substitute rules of 2014, 2021 and 2023 and the holidays
// added in 2026 (detail/holiday_rules.h holds them as dated history). A year's holidays are
// reckoned when they are asked for, in a constant expression too.
//
// After 2050 the lunar holidays fall on the computed years' dates (is_computed() in
// <lunisolar/calendar.h>), and the rules are those in force now.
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

#include "calendar.h"
#include "detail/holiday_rules.h"

namespace lunisolar {

// ---------------------------------------------------------------------------------------------
// The values: a holiday, its kind, and a year's list of them.

// A yearly holiday of the rules, a substitute holiday that one of them owes, an election day, or
// a day the government designated.
enum class HolidayKind : std::uint8_t { regular, substitute, election, designated };

// The kind as a word: "regular", "substitute", "election", "designated"; empty for a value that
// names no kind.
constexpr std::string_view to_string(HolidayKind kind) noexcept {
    switch (kind) {
        case HolidayKind::regular: return "regular";
        case HolidayKind::substitute: return "substitute";
        case HolidayKind::election: return "election";
        case HolidayKind::designated: return "designated";
    }
    return "";
}

struct Holiday {
    SolarDate date;
    HolidayKind kind;
    std::string_view korean;   // the official name, "설날", "대체공휴일(어린이날)"
    std::string_view english;  // "Seollal", "Substitute holiday (Children's Day)"

    friend constexpr bool operator==(const Holiday&, const Holiday&) = default;
};

// The years whose holidays are reckoned, 1991 to 2100.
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

}  // namespace lunisolar

// The reckoning, which makes the values above.
#include "detail/holiday_reckoning.h"

namespace lunisolar {

// ---------------------------------------------------------------------------------------------
// The holidays of a year, and whether a day is one.

// Every public holiday of the solar year, in date order; two holidays on one day are two
// entries, the lunar one first. Empty outside first_holiday_year to last_holiday_year.
constexpr HolidayList holidays(int year) noexcept {
    return detail::HolidayListMaker::make(detail::reckon_holidays(year));
}

// True exactly on the dates that holidays(date.year) lists (a plain Sunday is not a holiday);
// false outside first_holiday_year to last_holiday_year and for a date that does not exist.
constexpr bool is_holiday(SolarDate date) noexcept { return detail::is_holiday_date(date); }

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
