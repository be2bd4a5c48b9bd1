// A stand-in for the holidays of the library, until they are merged: the fixed solar days and
// the three days of Seollal and of Chuseok, without substitutes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calendar.h"

namespace lunisolar {

enum class HolidayKind : std::uint8_t { regular, substitute, election, designated };

struct Holiday {
    SolarDate date;
    HolidayKind kind;
    std::string_view korean;
    std::string_view english;
};

inline constexpr int first_holiday_year = 1991;
inline constexpr int last_holiday_year = 2050;

class HolidayList {
  public:
    static constexpr std::size_t capacity = 32;
    [[nodiscard]] constexpr const Holiday* begin() const { return items_.data(); }
    [[nodiscard]] constexpr const Holiday* end() const { return items_.data() + size_; }
    [[nodiscard]] constexpr std::size_t size() const { return size_; }
    [[nodiscard]] constexpr bool empty() const { return size_ == 0; }
    constexpr const Holiday& operator[](std::size_t i) const { return items_[i]; }
    constexpr void push(Holiday h) {
        if (size_ < capacity) items_[size_++] = h;
    }

  private:
    std::array<Holiday, capacity> items_{};
    std::size_t size_ = 0;
};

constexpr HolidayList holidays(int year) noexcept {
    HolidayList list;
    if (year < first_holiday_year || year > last_holiday_year) return list;
    using I = decltype(SolarDate::year);
    const auto solar = [year](int m, int d) {
        return SolarDate{static_cast<I>(year), static_cast<I>(m), static_cast<I>(d)};
    };
    struct Fixed {
        int month, day;
        std::string_view korean, english;
    };
    constexpr std::array<Fixed, 7> fixed = {{{3, 1, "3ㆍ1절", "Independence Movement Day"},
                                             {5, 5, "어린이날", "Children's Day"},
                                             {6, 6, "현충일", "Memorial Day"},
                                             {8, 15, "광복절", "Liberation Day"},
                                             {10, 3, "개천절", "National Foundation Day"},
                                             {10, 9, "한글날", "Hangeul Day"},
                                             {12, 25, "기독탄신일", "Christmas Day"}}};
    const auto seollal = to_solar({static_cast<I>(year), 1, 1, false});
    const auto chuseok = to_solar({static_cast<I>(year), 8, 15, false});
    const auto add_three = [&](std::optional<SolarDate> middle, std::string_view k0,
                               std::string_view e0, std::string_view k1, std::string_view e1,
                               std::string_view k2, std::string_view e2) {
        if (!middle) return;
        const std::chrono::sys_days day{std::chrono::year_month_day(*middle)};
        list.push({solar_date(day - std::chrono::days{1}), HolidayKind::regular, k0, e0});
        list.push({*middle, HolidayKind::regular, k1, e1});
        list.push({solar_date(day + std::chrono::days{1}), HolidayKind::regular, k2, e2});
    };
    list.push({solar(1, 1), HolidayKind::regular, "1월 1일", "New Year's Day"});
    add_three(seollal, "설날 전날", "the Day before Seollal", "설날", "Seollal", "설날 다음 날",
              "the Day after Seollal");
    bool chuseok_done = false;
    for (const Fixed& f : fixed) {
        if (chuseok && !chuseok_done &&
            (chuseok->month < f.month || (chuseok->month == f.month && chuseok->day < f.day))) {
            add_three(chuseok, "추석 전날", "the Day before Chuseok", "추석", "Chuseok",
                      "추석 다음 날", "the Day after Chuseok");
            chuseok_done = true;
        }
        list.push({solar(f.month, f.day), HolidayKind::regular, f.korean, f.english});
    }
    return list;
}

constexpr bool is_holiday(SolarDate date) noexcept {
    for (const Holiday& h : holidays(date.year)) {
        if (h.date == date) return true;
    }
    return false;
}

}  // namespace lunisolar
