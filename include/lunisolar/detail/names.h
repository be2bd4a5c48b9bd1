// The names of the sexagenary cycle: the ten heavenly stems and the twelve earthly branches, as
// the programs print them (romanised, upper case), in hangul and in hanja, with the animals of
// the branches, and the weekdays.
#pragma once

#include <array>
#include <cstddef>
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
// Sunday first; the eighth name, empty, is that of a weekday that is not ok().
inline constexpr std::array<std::string_view, 8> weekday_names = {"SUN", "MON", "TUE", "WED",
                                                                  "THU", "FRI", "SAT", ""};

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

// A name made of a stem and a branch, held in place so that a view of it lives as long as the
// program: the stem, a separator, the branch.
struct JoinedName {
    static constexpr std::size_t CAPACITY = 16;
    std::array<char, CAPACITY> bytes{};
    std::uint8_t size = 0;

    constexpr JoinedName() = default;
    constexpr JoinedName(std::string_view first, std::string_view separator,
                         std::string_view second) {
        for (const std::string_view part : {first, separator, second}) {
            for (const char c : part) {
                if (size < CAPACITY) bytes[size++] = c;
            }
        }
    }
    [[nodiscard]] constexpr std::string_view view() const { return {bytes.data(), size}; }
};

// The sixty names in the order of the cycle, GAP-JAH, EUL-CHOOK, ... GYE-HAE: name c has the
// stem c mod 10 and the branch c mod 12. Place 60 stands for a pair that names nothing.
struct CycleNames {
    JoinedName romanized;
    JoinedName hangul;
    JoinedName hanja;
};

inline constexpr std::uint8_t NO_PLACE = 60;

inline constexpr auto cycle_names = [] {
    std::array<CycleNames, NO_PLACE> names{};
    for (std::size_t c = 0; c < NO_PLACE; ++c) {
        names[c] = {JoinedName(stem_names[c % 10], "-", branch_names[c % 12]),
                    JoinedName(stem_hangul[c % 10], "", branch_hangul[c % 12]),
                    JoinedName(stem_hanja[c % 10], "", branch_hanja[c % 12])};
    }
    return names;
}();

constexpr bool every_name_fits() {
    for (std::size_t c = 0; c < NO_PLACE; ++c) {
        const CycleNames& n = cycle_names[c];
        if (n.romanized.size != stem_names[c % 10].size() + 1 + branch_names[c % 12].size() ||
            n.hangul.size != 6 || n.hanja.size != 6) {
            return false;
        }
    }
    return true;
}
static_assert(every_name_fits(), "each name of the cycle fits its room whole");

// The pair at place `place` (0 to 59) of the cycle: the stem place mod 10, the branch place mod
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

constexpr bool places_give_the_stems_and_branches() {
    for (std::uint8_t c = 0; c < 60; ++c) {
        if (cycle_place(c % 10, c % 12) != c) return false;
    }
    return true;
}
static_assert(places_give_the_stems_and_branches());

}  // namespace lunisolar::detail
