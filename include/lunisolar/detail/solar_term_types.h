// The 24 solar terms' instants as generated/solar_terms.h holds them, described once, here, for
// data/derive_solar_terms, which writes them, and for the library, which reads them.
//
// Term n of the table (n = 24 * (year - 1881) + index, index 0 for 소한 at 285° of the Sun's
// apparent ecliptic longitude, 1 for 대한 at 300°, ..., 23 for 동지 at 270°) falls in month
// index / 2 + 1 of its year in Korea's calendar time (each month holds its 절 and then its 중기:
// January 소한 and 대한, ... December 대설 and 동지), and the table keeps its minute counted from
// 00:00 of that month's first day in that time: a uint16, 0 to 44,639 (31 days), in two bytes,
// low byte first, as table_types.h lays out a number: 8,208 bytes in all. The minute's day of
// the month and time of the day are its quotient and remainder by 1,440.
//
// Korea's calendar time is the time by which KASI's lunar table begins its months: UTC+8 before
// 1912, UTC+9 from 1912 on (the civil clocks of UTC+8:30 and the summer times never moved it).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "civil_days.h"

namespace lunisolar::detail {

inline constexpr int SOLAR_TERM_FIRST_YEAR = 1881;
inline constexpr int SOLAR_TERM_LAST_YEAR = 2101;
inline constexpr int SOLAR_TERMS_PER_YEAR = 24;
inline constexpr std::size_t SOLAR_TERM_COUNT =
    std::size_t{SOLAR_TERM_LAST_YEAR - SOLAR_TERM_FIRST_YEAR + 1} * SOLAR_TERMS_PER_YEAR;

// The terms' names in hangul, in the order of the table.
inline constexpr std::array<std::string_view, SOLAR_TERMS_PER_YEAR> SOLAR_TERM_HANGUL = {
    "소한", "대한", "입춘", "우수", "경칩", "춘분", "청명", "곡우", "입하", "소만", "망종", "하지",
    "소서", "대서", "입추", "처서", "백로", "추분", "한로", "상강", "입동", "소설", "대설", "동지"};

// In hanja, as Korean almanacs write them (淸明 with 淸).
inline constexpr std::array<std::string_view, SOLAR_TERMS_PER_YEAR> SOLAR_TERM_HANJA = {
    "小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "淸明", "穀雨", "立夏", "小滿", "芒種", "夏至",
    "小暑", "大暑", "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

// In English.
inline constexpr std::array<std::string_view, SOLAR_TERMS_PER_YEAR> SOLAR_TERM_ENGLISH = {
    "Minor Cold",
    "Major Cold",
    "Beginning of Spring",
    "Rain Water",
    "Awakening of Insects",
    "Spring Equinox",
    "Pure Brightness",
    "Grain Rain",
    "Beginning of Summer",
    "Grain Full",
    "Grain in Ear",
    "Summer Solstice",
    "Minor Heat",
    "Major Heat",
    "Beginning of Autumn",
    "End of Heat",
    "White Dew",
    "Autumn Equinox",
    "Cold Dew",
    "Frost's Descent",
    "Beginning of Winter",
    "Minor Snow",
    "Major Snow",
    "Winter Solstice"};

// The month of a term of the year, 1 to 12.
constexpr int solar_term_month(int index) noexcept { return index / 2 + 1; }

inline constexpr std::int64_t MINUTES_PER_DAY = std::int64_t{24} * 60;

// Korea's calendar time: 1912-01-01 00:00 in it, as minutes of that time from 1970-01-01 00:00,
// and the offset from UTC at a minute of UTC (from 1970) and at a minute of that time.
inline constexpr std::int64_t KOREA_STANDARD_TIME_FROM = first_of_month(1912, 1) * MINUTES_PER_DAY;

constexpr std::int64_t calendar_offset_minutes(std::int64_t utc_minute) noexcept {
    return utc_minute < KOREA_STANDARD_TIME_FROM - std::int64_t{8} * 60 ? std::int64_t{8} * 60
                                                                        : std::int64_t{9} * 60;
}
constexpr std::int64_t calendar_offset_of_local(std::int64_t local_minute) noexcept {
    return local_minute < KOREA_STANDARD_TIME_FROM ? std::int64_t{8} * 60 : std::int64_t{9} * 60;
}

// The place of a year's term in the table.
constexpr std::size_t solar_term_place(int year, int index) noexcept {
    return static_cast<std::size_t>(year - SOLAR_TERM_FIRST_YEAR) * SOLAR_TERMS_PER_YEAR +
           static_cast<std::size_t>(index);
}

}  // namespace lunisolar::detail
