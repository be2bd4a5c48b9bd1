// The 24 solar terms (절기) of the solar years 1881 to 2101, to the minute, as the Korea
// Astronomy and Space Science Institute publishes them where it has, and as computed from an
// ephemeris elsewhere (docs/solar-terms.md); and the sexagenary year and month that a Korean
// almanac (만세력) reckons by them.
//
// A term is the instant the Sun's apparent ecliptic longitude reaches a multiple of 15°, rounded
// to the nearest minute. Its date and time are those of Korea's calendar time: UTC+8 before 1912,
// UTC+9 from 1912 on, the time by which the lunar table begins its months (the civil clocks of
// UTC+8:30 and the summer times do not move the calendar; calendar_time() gives the instant for
// whoever would show them).
//
// The terms are known from 1881-01-01 to last_solar_day (2101-01-28): solar_terms(1881) has all
// 24, solar_terms(2101) those up to that day. Everything here is constexpr and noexcept like
// <lunisolar/calendar.h>, and takes the same date types; outside those days it gives
// std::nullopt or an empty list.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar.h"
#include "detail/solar_terms.h"

namespace lunisolar {

// ---------------------------------------------------------------------------------------------
// The terms, in the order of the solar year from 소한 (Minor Cold, 285°) to 동지 (Winter Solstice,
// 270°). The even ones are the twelve 절 (sectional terms), which begin the months of an almanac,
// from 소한 and 입춘 to 대설; the odd ones the twelve 중기 (principal terms), from 대한 and 우수 to
// 동지, which the lunar calendar's months take their numbers from.
enum class SolarTerm : std::uint8_t {
    minor_cold,            // 소한 小寒 285°
    major_cold,            // 대한 大寒 300°
    beginning_of_spring,   // 입춘 立春 315°
    rain_water,            // 우수 雨水 330°
    awakening_of_insects,  // 경칩 驚蟄 345°
    spring_equinox,        // 춘분 春分 0°
    pure_brightness,       // 청명 淸明 15°
    grain_rain,            // 곡우 穀雨 30°
    beginning_of_summer,   // 입하 立夏 45°
    grain_full,            // 소만 小滿 60°
    grain_in_ear,          // 망종 芒種 75°
    summer_solstice,       // 하지 夏至 90°
    minor_heat,            // 소서 小暑 105°
    major_heat,            // 대서 大暑 120°
    beginning_of_autumn,   // 입추 立秋 135°
    end_of_heat,           // 처서 處暑 150°
    white_dew,             // 백로 白露 165°
    autumn_equinox,        // 추분 秋分 180°
    cold_dew,              // 한로 寒露 195°
    frost_descent,         // 상강 霜降 210°
    beginning_of_winter,   // 입동 立冬 225°
    minor_snow,            // 소설 小雪 240°
    major_snow,            // 대설 大雪 255°
    winter_solstice,       // 동지 冬至 270°
};

inline constexpr int solar_terms_per_year = detail::SOLAR_TERMS_PER_YEAR;

// The term's name: "입춘", "立春", "Beginning of Spring"; empty for a value that names no term.
constexpr std::string_view hangul(SolarTerm term) noexcept;
constexpr std::string_view hanja(SolarTerm term) noexcept;
constexpr std::string_view english(SolarTerm term) noexcept;

// The Sun's apparent ecliptic longitude at the term, in degrees: 0 to 345; -1 for a value that
// names no term.
constexpr int longitude(SolarTerm term) noexcept;

// Whether the term is a 절, which begins an almanac's month (소한, 입춘, 경칩 ... 대설).
constexpr bool is_sectional(SolarTerm term) noexcept;

// ---------------------------------------------------------------------------------------------
// A term of a year: its instant, and its date and time in Korea's calendar time.
struct SolarTermTime {
    SolarTerm term;
    std::chrono::sys_time<std::chrono::minutes> instant;  // in UTC
    SolarDate date;                                       // in Korea's calendar time
    std::chrono::minutes time;                            // of the day there, 00:00 to 23:59

    friend constexpr bool operator==(const SolarTermTime&, const SolarTermTime&) = default;
};

// The terms of a year in their order, held in the value itself: no allocation.
class SolarTermList {
  public:
    static constexpr std::size_t capacity = detail::SOLAR_TERMS_PER_YEAR;

    [[nodiscard]] constexpr const SolarTermTime* begin() const noexcept { return items_.data(); }
    [[nodiscard]] constexpr const SolarTermTime* end() const noexcept {
        return items_.data() + size_;
    }
    [[nodiscard]] constexpr std::size_t size() const noexcept { return size_; }
    [[nodiscard]] constexpr bool empty() const noexcept { return size_ == 0; }
    // `index` below size(), as for an array.
    constexpr const SolarTermTime& operator[](std::size_t index) const noexcept {
        return items_[index];
    }

    friend constexpr bool operator==(const SolarTermList& a, const SolarTermList& b) noexcept {
        return a.size_ == b.size_ && a.items_ == b.items_;
    }

  private:
    friend constexpr SolarTermList solar_terms(int year) noexcept;

    std::array<SolarTermTime, capacity> items_{};
    std::size_t size_ = 0;
};

// The terms of a solar year: all 24 for 1881 to 2100, those up to last_solar_day for 2101, none
// for other years.
constexpr SolarTermList solar_terms(int year) noexcept;

// The term whose date is the day; std::nullopt when none is, and outside the days the terms are
// known. A day has one term at most.
constexpr std::optional<SolarTermTime> solar_term_on(SolarDate date) noexcept;

// The term in force on the day: the last whose date is the day or before it; std::nullopt
// before 1881's 소한 and outside the days the terms are known.
constexpr std::optional<SolarTermTime> solar_term_in_force(SolarDate date) noexcept;

// The first term whose date is after the day; std::nullopt when it falls after last_solar_day,
// and outside the days the terms are known.
constexpr std::optional<SolarTermTime> next_solar_term(SolarDate date) noexcept;

// Each of the three also takes the days and dates of std::chrono (as <lunisolar/calendar.h>'s
// functions do) and a LunarDate of the table.

// ---------------------------------------------------------------------------------------------
// Korea's calendar time.

// The offset from UTC of Korea's calendar time at an instant: 8 hours before 1912-01-01 00:00
// of UTC+8, 9 hours from then on.
constexpr std::chrono::minutes calendar_offset(
    std::chrono::sys_time<std::chrono::minutes> instant) noexcept;

// The instant as a date and time of Korea's calendar time.
constexpr std::chrono::local_time<std::chrono::minutes> calendar_time(
    std::chrono::sys_time<std::chrono::minutes> instant) noexcept;

// ---------------------------------------------------------------------------------------------
// The almanac's names: the sexagenary year, month and day of a date and time of Korea's calendar
// time, as a 만세력 gives them. The year turns at 입춘 (a day of January, or of February before
// the minute of 입춘, belongs to the year before); the month turns at each 절, from the 寅 month
// that 입춘 begins, its stem the one that follows twice the year's (BYEONG-EEN in a GAP or GEE
// year), to the 丑 month of 소한; a term takes effect at its minute. The day's name is
// day_ganji's: the day turns at midnight.
struct AlmanacNames {
    Ganji year;
    Ganji month;
    Ganji day;

    friend constexpr bool operator==(const AlmanacNames&, const AlmanacNames&) = default;
};

// The names at `time` (00:00 to 23:59) of the date; std::nullopt for a time outside the day,
// a date that does not exist, and before 1881's 소한 or after last_solar_day.
constexpr std::optional<AlmanacNames> almanac_names(SolarDate date,
                                                    std::chrono::minutes time) noexcept;
constexpr std::optional<AlmanacNames> almanac_names(
    std::chrono::local_time<std::chrono::minutes> time) noexcept;

}  // namespace lunisolar

// ---------------------------------------------------------------------------------------------
// The implementation.

// The terms of the table as the values above.
#include "detail/solar_term_times.h"

namespace lunisolar {

constexpr std::string_view hangul(SolarTerm term) noexcept {
    const std::size_t slot = detail::term_slot(term);
    return slot < detail::SOLAR_TERMS_PER_YEAR ? detail::SOLAR_TERM_HANGUL[slot] : "";
}
constexpr std::string_view hanja(SolarTerm term) noexcept {
    const std::size_t slot = detail::term_slot(term);
    return slot < detail::SOLAR_TERMS_PER_YEAR ? detail::SOLAR_TERM_HANJA[slot] : "";
}
constexpr std::string_view english(SolarTerm term) noexcept {
    const std::size_t slot = detail::term_slot(term);
    return slot < detail::SOLAR_TERMS_PER_YEAR ? detail::SOLAR_TERM_ENGLISH[slot] : "";
}
constexpr int longitude(SolarTerm term) noexcept {
    const std::size_t slot = detail::term_slot(term);
    if (slot >= detail::SOLAR_TERMS_PER_YEAR) return -1;
    return static_cast<int>((285 + 15 * slot) % 360);
}
constexpr bool is_sectional(SolarTerm term) noexcept {
    return detail::term_slot(term) < detail::SOLAR_TERMS_PER_YEAR &&
           static_cast<std::size_t>(term) % 2 == 0;
}

constexpr SolarTermList solar_terms(int year) noexcept {
    SolarTermList list;
    if (year < detail::SOLAR_TERM_FIRST_YEAR || year > detail::SOLAR_TERM_LAST_YEAR) return list;
    const std::size_t first = detail::solar_term_place(year, 0);
    for (std::size_t n = first;
         n < first + std::size_t{detail::SOLAR_TERMS_PER_YEAR} && n < detail::known_terms; ++n)
        list.items_[list.size_++] = detail::solar_term_time(n);
    return list;
}

constexpr std::optional<SolarTermTime> solar_term_on(SolarDate date) noexcept {
    if (!detail::has_terms(date)) return std::nullopt;
    const std::size_t n = detail::term_on(detail::month_terms(date));
    if (n == detail::SOLAR_TERM_COUNT) return std::nullopt;
    return detail::solar_term_time(n);
}

constexpr std::optional<SolarTermTime> solar_term_in_force(SolarDate date) noexcept {
    if (!detail::has_terms(date)) return std::nullopt;
    return detail::known_term(detail::term_in_force(detail::month_terms(date)));
}

constexpr std::optional<SolarTermTime> next_solar_term(SolarDate date) noexcept {
    if (!detail::has_terms(date)) return std::nullopt;
    return detail::known_term(detail::term_after(detail::month_terms(date)));
}

// The other date types, as the library's.
constexpr std::optional<SolarTermTime> solar_term_on(std::chrono::sys_days day) noexcept {
    return solar_term_on(solar_date(day));
}
template <detail::ChronoDate Date>
constexpr std::optional<SolarTermTime> solar_term_on(Date date) noexcept {
    return solar_term_on(detail::solar_of(date));
}
constexpr std::optional<SolarTermTime> solar_term_on(LunarDate date) noexcept {
    const std::optional<SolarDate> solar = to_solar(date);
    return solar ? solar_term_on(*solar) : std::nullopt;
}
constexpr std::optional<SolarTermTime> solar_term_in_force(std::chrono::sys_days day) noexcept {
    return solar_term_in_force(solar_date(day));
}
template <detail::ChronoDate Date>
constexpr std::optional<SolarTermTime> solar_term_in_force(Date date) noexcept {
    return solar_term_in_force(detail::solar_of(date));
}
constexpr std::optional<SolarTermTime> solar_term_in_force(LunarDate date) noexcept {
    const std::optional<SolarDate> solar = to_solar(date);
    return solar ? solar_term_in_force(*solar) : std::nullopt;
}
constexpr std::optional<SolarTermTime> next_solar_term(std::chrono::sys_days day) noexcept {
    return next_solar_term(solar_date(day));
}
template <detail::ChronoDate Date>
constexpr std::optional<SolarTermTime> next_solar_term(Date date) noexcept {
    return next_solar_term(detail::solar_of(date));
}
constexpr std::optional<SolarTermTime> next_solar_term(LunarDate date) noexcept {
    const std::optional<SolarDate> solar = to_solar(date);
    return solar ? next_solar_term(*solar) : std::nullopt;
}

constexpr std::chrono::minutes calendar_offset(
    std::chrono::sys_time<std::chrono::minutes> instant) noexcept {
    return std::chrono::minutes{
        detail::calendar_offset_minutes(instant.time_since_epoch().count())};
}

constexpr std::chrono::local_time<std::chrono::minutes> calendar_time(
    std::chrono::sys_time<std::chrono::minutes> instant) noexcept {
    return std::chrono::local_time<std::chrono::minutes>{instant.time_since_epoch() +
                                                         calendar_offset(instant)};
}

constexpr std::optional<AlmanacNames> almanac_names(SolarDate date,
                                                    std::chrono::minutes time) noexcept {
    if (!detail::has_terms(date) || time.count() < 0 || time.count() >= detail::MINUTES_PER_DAY)
        return std::nullopt;
    const detail::AlmanacMonth month =
        detail::almanac_month(detail::month_terms(date), time.count());
    if (!month.held) return std::nullopt;
    const Ganji year = year_ganji(month.year);
    return AlmanacNames{year,
                        {static_cast<std::uint8_t>((2 * year.stem + 2 + month.month) % 10),
                         static_cast<std::uint8_t>((month.month + 2) % 12)},
                        day_ganji(date)};
}

constexpr std::optional<AlmanacNames> almanac_names(
    std::chrono::local_time<std::chrono::minutes> time) noexcept {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    if (!is_valid(std::chrono::sys_days{day.time_since_epoch()})) return std::nullopt;
    return almanac_names(solar_date(std::chrono::sys_days{day.time_since_epoch()}), time - day);
}

}  // namespace lunisolar
