// The 24 solar terms' instants as generated/solar_terms.h holds them, described once, here, for
// data/derive_solar_terms, which writes them, and for the library, which reads them.
//
// Term n of the table (n = 24 * (year - 1881) + index, index 0 for 소한 at 285° of the Sun's
// apparent ecliptic longitude, 1 for 대한 at 300°, ..., 23 for 동지 at 270°) falls at its minute
// in UTC, counted from 1970-01-01 00:00 UTC. The table keeps, for each term, that minute less
// the term's mean minute, a steady step of a 24th of the tropical year from the first term's:
// an int16 of the minutes the Sun's uneven pace moves it (-2825 to 2824, under 2 days either
// way), in two bytes, low byte first, as table_types.h lays out a number: 8,208 bytes in all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lunisolar::detail {

inline constexpr int SOLAR_TERM_FIRST_YEAR = 1881;
inline constexpr int SOLAR_TERM_LAST_YEAR = 2051;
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

// The tropical year to the minute (365.2423 days; 365.24219 in fact, a drift of 40 minutes over
// the table, which the offsets take up), and the mean minute of 1881 소한, chosen so that the
// offsets lie evenly either side of 0.
inline constexpr std::int64_t TROPICAL_YEAR_MINUTES = 525949;
inline constexpr std::int64_t SOLAR_TERM_MEAN_EPOCH = -46'802'486;

// The mean minute of term n of the table.
constexpr std::int64_t solar_term_mean_minute(std::size_t n) noexcept {
    return SOLAR_TERM_MEAN_EPOCH +
           static_cast<std::int64_t>(n) * TROPICAL_YEAR_MINUTES / SOLAR_TERMS_PER_YEAR;
}

// The place of a year's term in the table.
constexpr std::size_t solar_term_place(int year, int index) noexcept {
    return static_cast<std::size_t>(year - SOLAR_TERM_FIRST_YEAR) * SOLAR_TERMS_PER_YEAR +
           static_cast<std::size_t>(index);
}

}  // namespace lunisolar::detail
