// The names of the sexagenary cycle: the ten heavenly stems and the twelve earthly branches, as
// the programs print them (romanised, upper case), in the Revised Romanization of Korean, in
// hangul and in hanja, with the animals of the branches, and the weekdays.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "../dates.h"

namespace lunisolar::detail {

inline constexpr std::array<std::string_view, 10> stem_names = {
    "GAP", "EUL", "BYEONG", "JEONG", "MOO", "GEE", "GYEONG", "SIN", "EEM", "GYE"};
inline constexpr std::array<std::string_view, 12> branch_names = {
    "JAH", "CHOOK", "EEN", "MYO", "JIN", "SAH", "OH", "MEE", "SIN", "YOU", "SUL", "HAE"};
inline constexpr std::array<std::string_view, 12> animal_names = {
    "MOUSE", "COW",   "TIGER",  "RABBIT", "DRAGON", "SNAKE",
    "HORSE", "SHEEP", "MONKEY", "COCK",   "DOG",    "PIG"};
// The animals by the names English gives them.
inline constexpr std::array<std::string_view, 12> animal_english_names = {
    "Rat",   "Ox",   "Tiger",  "Rabbit",  "Dragon", "Snake",
    "Horse", "Goat", "Monkey", "Rooster", "Dog",    "Pig"};

// The names in the Revised Romanization of Korean, each one word: the stem capitalized, then the
// branch. The Romanization writes the sounds the two syllables make together: the final
// consonant of a stem is written as it sounds before the branch's first consonant (갑자 Gapja,
// 을축 Eulchuk), and before a branch that begins with a vowel (its ㅇ is silent: 인, 오, 유) it
// is carried over to that vowel, where ㅂ sounds b and ㄹ sounds r (갑인 Gabin, 갑오 Gabo, 을유
// Euryu). No other change of sound meets these pairs: no branch begins with ㄴ, ㄹ or ㅁ after
// a stem ending in ㅂ, nor with ㅎ after one ending in ㄱ, ㄷ or ㅂ; and the Romanization writes
// no tensing (갑자 sounds 갑짜).
inline constexpr std::array<std::string_view, 10> stem_revised = {
    "Gap", "Eul", "Byeong", "Jeong", "Mu", "Gi", "Gyeong", "Sin", "Im", "Gye"};
inline constexpr std::array<std::string_view, 10> stem_revised_before_vowel = {
    "Gab", "Eur", "Byeong", "Jeong", "Mu", "Gi", "Gyeong", "Sin", "Im", "Gye"};
inline constexpr std::array<std::string_view, 12> branch_revised = {
    "ja", "chuk", "in", "myo", "jin", "sa", "o", "mi", "sin", "yu", "sul", "hae"};
// Whether the branch's hangul begins with a vowel, its ㅇ silent: 인, 오 and 유.
constexpr bool branch_begins_with_vowel(std::size_t branch) noexcept {
    return branch == 2 || branch == 6 || branch == 9;
}
// Sunday first; the eighth name, empty, is that of a weekday that is not ok().
inline constexpr std::array<std::string_view, 8> weekday_names = {"SUN", "MON", "TUE", "WED",
                                                                  "THU", "FRI", "SAT", ""};
inline constexpr std::array<std::string_view, 8> weekday_hangul = {"일", "월", "화", "수",
                                                                   "목", "금", "토", ""};

inline constexpr std::array<std::string_view, 10> stem_hangul = {"갑", "을", "병", "정", "무",
                                                                 "기", "경", "신", "임", "계"};
inline constexpr std::array<std::string_view, 12> branch_hangul = {
    "자", "축", "인", "묘", "진", "사", "오", "미", "신", "유", "술", "해"};
inline constexpr std::array<std::string_view, 10> stem_hanja = {"甲", "乙", "丙", "丁", "戊",
                                                                "己", "庚", "辛", "壬", "癸"};
inline constexpr std::array<std::string_view, 12> branch_hanja = {
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
inline constexpr std::array<std::string_view, 12> animal_hangul_names = {
    "쥐", "소", "호랑이", "토끼", "용", "뱀", "말", "양", "원숭이", "닭", "개", "돼지"};

// Place NO_PLACE of the cycle stands for a ganji that names nothing.
inline constexpr std::uint8_t NO_PLACE = 60;

// The ganji at place `place` (0 to 59) of the cycle: the stem place mod 10, the branch place mod
// 12, GAP-JAH first.
constexpr Ganji ganji_at(unsigned place) {
    return {static_cast<std::uint8_t>(place % 10), static_cast<std::uint8_t>(place % 12)};
}

// The name of a year: 4 was GAP-JAH. The remainder by 60 lies in -59 to 59, and adding 116
// (56 leaves -4 by 60) makes it positive.
constexpr Ganji ganji_of_year(int year) {
    return ganji_at(static_cast<unsigned>(year % 60 + 116) % 60);
}

// A stem and a branch make a name of the cycle when both are even or both odd: the place in the
// cycle that leaves the stem by 10 and the branch by 12 is then 6 * stem - 5 * branch, mod 60.

constexpr std::uint8_t cycle_place(std::uint8_t stem, std::uint8_t branch) noexcept {
    if (stem >= 10 || branch >= 12 || stem % 2 != branch % 2) return NO_PLACE;
    return static_cast<std::uint8_t>((6 * stem + 60 - 5 * branch) % 60);
}

}  // namespace lunisolar::detail
