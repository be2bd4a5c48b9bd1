#include "transcript_rules.h"

#include <lunisolar/calendar.h>

#include <array>
#include <chrono>
#include <optional>
#include <span>

#include "converter_range.h"
#include "support/prompts.h"

namespace lunisolar::testing {
namespace {

constexpr std::string_view year_prompt = prompts::year;
constexpr std::string_view month_prompt = prompts::month;
constexpr std::string_view solar_day_prompt = prompts::solar_day;
constexpr std::string_view lunar_day_prompt = prompts::lunar_day;
constexpr std::string_view leap_prompt = prompts::leap_month;
constexpr std::string_view input_error_text = "\nInput data error !!";

// Reads a transcript from the front.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text), rest_(text) {}

    [[nodiscard]] bool empty() const { return rest_.empty(); }
    [[nodiscard]] bool at(std::string_view literal) const { return rest_.starts_with(literal); }
    bool take(std::string_view literal) {
        if (!at(literal)) return false;
        rest_.remove_prefix(literal.size());
        return true;
    }
    std::optional<std::int32_t> number() {
        std::size_t n = rest_.starts_with('-') ? 1 : 0;
        const std::size_t first_digit = n;
        while (n < rest_.size() && n < first_digit + 6 && rest_[n] >= '0' && rest_[n] <= '9') ++n;
        if (n == first_digit) return std::nullopt;
        std::int32_t value = 0;
        for (std::size_t i = first_digit; i < n; ++i) value = value * 10 + (rest_[i] - '0');
        rest_.remove_prefix(n);
        return rest_.starts_with('-') ? std::nullopt
                                      : std::optional(first_digit == 1 ? -value : value);
    }
    // An upper-case name; its index in `names`.
    std::optional<std::size_t> name(std::span<const std::string_view> names) {
        std::size_t n = 0;
        while (n < rest_.size() && rest_[n] >= 'A' && rest_[n] <= 'Z') ++n;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == rest_.substr(0, n)) {
                rest_.remove_prefix(n);
                return i;
            }
        }
        return std::nullopt;
    }
    [[nodiscard]] std::string where() const {
        return " at byte " + std::to_string(text_.size() - rest_.size()) + ": \"" +
               std::string(rest_.substr(0, 60)) + "\"";
    }

  private:
    std::string_view text_;
    std::string_view rest_;
};

// The names as a transcript spells them, the oracle's own.
constexpr std::array<std::string_view, 10> stem_names = {"GAP", "EUL",    "BYEONG", "JEONG", "MOO",
                                                         "GEE", "GYEONG", "SIN",    "EEM",   "GYE"};
constexpr std::array<std::string_view, 12> branch_names = {
    "JAH", "CHOOK", "EEN", "MYO", "JIN", "SAH", "OH", "MEE", "SIN", "YOU", "SUL", "HAE"};
constexpr std::array<std::string_view, 12> animal_names = {"MOUSE",  "COW",   "TIGER", "RABBIT",
                                                           "DRAGON", "SNAKE", "HORSE", "SHEEP",
                                                           "MONKEY", "COCK",  "DOG",   "PIG"};
constexpr std::array<std::string_view, 7> weekday_names = {"SUN", "MON", "TUE", "WED",
                                                           "THU", "FRI", "SAT"};

std::int16_t short_of(std::int32_t v) { return static_cast<std::int16_t>(v); }

// A solar date as the dialogues take it: a real month, a day no later than its last, and a
// day of 0 or less counting back from the first.
bool valid_solar_day(std::int32_t y, std::int32_t m, std::int32_t d) {
    const SolarDate date{short_of(y), short_of(m), short_of(d)};
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= INT16_MIN && (d < 1 || is_valid(date));
}

struct DayNames {
    std::size_t weekday;
    Ganji day;
};
DayNames names_of(std::chrono::sys_days day) {
    return {std::chrono::weekday{day}.c_encoding(), day_ganji(day)};
}

// The day of a solar date of a year 1 to 9999 and a month 1 to 12; a day of 0 or less counts
// back from the first of the month.
// NOLINTNEXTLINE(*-easily-swappable-parameters): year, month and day, as they are printed
std::chrono::sys_days solar_day(std::int32_t y, std::int32_t m, std::int32_t d) {
    const std::chrono::year_month_day first{
        std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)}, std::chrono::day{1}};
    return std::chrono::sys_days{first} + std::chrono::days{d - 1};
}

// The day number of a lunar date of the table (leap: the leap month after month `m`), when the
// table has that month and the day is no later than its last day; a day of 0 or less counts
// back from the month's first day.
std::optional<std::chrono::sys_days> lunar_day(std::int32_t y, std::int32_t m, std::int32_t d,
                                               bool leap) {
    if (y < converters::first_year || y > converters::last_year || d < INT16_MIN)
        return std::nullopt;
    const std::optional<SolarDate> first = to_solar({short_of(y), short_of(m), 1, leap});
    if (!first || d > lunar_month_days(short_of(y), short_of(m), leap)) return std::nullopt;
    return std::chrono::sys_days{std::chrono::year_month_day{*first}} + std::chrono::days{d - 1};
}

std::string solar2lunar_result(Cursor& c) {
    const auto y = c.number();
    if (!c.take(". ")) return "a solar year";
    const auto m = c.number();
    if (!c.take(". ")) return "a solar month";
    const auto d = c.number();
    if (!c.take(". ")) return "a solar day";
    const auto weekday = c.name(weekday_names);
    if (!y || !m || !d || !weekday || !c.take("\nLunar date       : ")) return "the solar line";
    const auto ly = c.number();
    if (!ly || !c.take(" [")) return "a lunar year";
    const auto stem = c.name(stem_names);
    if (!stem || !c.take("-")) return "a year stem";
    const auto branch = c.name(branch_names);
    if (!branch || !c.take(", ")) return "a year branch";
    const auto animal = c.name(animal_names);
    if (!animal || !c.take("] ")) return "an animal";
    const bool leap = c.take("(LEAP) ");
    const auto lm = c.number();
    if (!lm || !c.take(". ")) return "a lunar month";
    const auto ld = c.number();
    if (!ld || !c.take(". ")) return "a lunar day";
    const auto day_stem = c.name(stem_names);
    if (!day_stem || !c.take("-")) return "a day stem";
    const auto day_branch = c.name(branch_names);
    if (!day_branch || !c.take("\n")) return "a day branch";

    if (*y < converters::first_year || *y > converters::last_year || !valid_solar_day(*y, *m, *d)) {
        return "a solar date the dialogue refuses";
    }
    const std::chrono::sys_days dn = solar_day(*y, *m, *d);
    if (dn < std::chrono::sys_days{std::chrono::year_month_day{first_solar_day}}) {
        return "a solar date before the table";
    }
    const DayNames names = names_of(dn);
    if (*weekday != names.weekday) return "the weekday";
    if (*day_stem != names.day.stem || *day_branch != names.day.branch) return "the day's names";
    if (*ly < converters::first_year || *ly > converters::last_year)
        return "a lunar year outside the table";
    const Ganji year = year_ganji(short_of(*ly));
    if (*stem != year.stem || *branch != year.branch || *animal != *branch) {
        return "the year's names";
    }
    // The lunar date converted back is the solar date.
    if (*ld < 1 || lunar_day(*ly, *lm, *ld, leap) != dn)
        return "a lunar date that is not the solar date's";
    return {};
}

std::string lunar2solar_result(Cursor& c) {
    const auto ly = c.number();
    if (!ly || !c.take("[")) return "a lunar year";
    const auto stem = c.name(stem_names);
    if (!stem || !c.take("-")) return "a year stem";
    const auto branch = c.name(branch_names);
    if (!branch || !c.take("] ")) return "a year branch";
    const auto animal = c.name(animal_names);
    if (!animal || !c.take(" ")) return "an animal";
    const auto lm = c.number();
    if (!lm || !c.take(". ")) return "a lunar month";
    const auto ld = c.number();
    if (!ld || !c.take(". [")) return "a lunar day";
    const auto day_stem = c.name(stem_names);
    if (!day_stem || !c.take("-")) return "a day stem";
    const auto day_branch = c.name(branch_names);
    if (!day_branch || !c.take("]\nSolar date       : ")) return "a day branch";
    const auto y = c.number();
    if (!y || !c.take("(")) return "a solar year";
    const auto dangi = c.number();
    if (!dangi || !c.take("). ")) return "a Dangi year";
    const auto m = c.number();
    if (!m || !c.take(". ")) return "a solar month";
    const auto d = c.number();
    if (!d || !c.take(". ")) return "a solar day";
    const auto weekday = c.name(weekday_names);
    if (!weekday || !c.take("\n")) return "the weekday";

    if (*ly < converters::first_year || *ly > converters::last_year)
        return "a lunar year outside the table";
    const Ganji year = year_ganji(short_of(*ly));
    if (*stem != year.stem || *branch != year.branch || *animal != *branch) {
        return "the year's names";
    }
    if (!valid_solar_day(*y, *m, *d) || *d < 1) return "a solar date that does not exist";
    if (*dangi != *y + 2333) return "the Dangi year";
    const std::chrono::sys_days dn = solar_day(*y, *m, *d);
    const DayNames names = names_of(dn);
    if (*weekday != names.weekday) return "the weekday";
    if (*day_stem != names.day.stem || *day_branch != names.day.branch) return "the day's names";
    // The lunar date is a month of the table (its leap flag is not shown: either one may be
    // meant) whose day converts to the solar date...
    if (lunar_day(*ly, *lm, *ld, false) != dn && lunar_day(*ly, *lm, *ld, true) != dn) {
        return "a solar date that is not the lunar date's";
    }
    // ... and a solar date of the range converts back to the same lunar date.
    if (*ld >= 1) {
        const std::optional<LunarDate> back =
            to_lunar(SolarDate{short_of(*y), short_of(*m), short_of(*d)});
        if (!back || back->year != *ly || back->month != *lm || back->day != *ld) {
            return "a solar date that converts back to another lunar date";
        }
    }
    return {};
}

}  // namespace

std::string check_solar2lunar_transcript(std::string_view output) {
    Cursor c(output);
    while (true) {
        if (!c.take(year_prompt))
            return "a pass that does not start with the Year prompt" + c.where();
        if (c.empty()) return {};
        if (c.take(input_error_text)) continue;
        if (!c.take(month_prompt)) return "no Month prompt" + c.where();
        if (c.empty()) return {};
        if (c.take(input_error_text)) continue;
        if (!c.take(solar_day_prompt)) return "no Day prompt" + c.where();
        if (c.empty()) return {};
        if (c.at(year_prompt) || c.take(input_error_text)) continue;
        if (!c.take("Solar date       : ")) return "no result" + c.where();
        if (std::string why = solar2lunar_result(c); !why.empty()) return why + c.where();
    }
}

std::string check_lunar2solar_transcript(std::string_view output) {
    Cursor c(output);
    while (true) {
        if (!c.take(year_prompt))
            return "a pass that does not start with the Year prompt" + c.where();
        if (c.empty()) return {};
        if (c.at(year_prompt)) continue;
        if (!c.take(month_prompt)) return "no Month prompt" + c.where();
        if (c.empty()) return {};
        if (c.at(year_prompt)) continue;
        if (!c.take(lunar_day_prompt)) return "no Day prompt" + c.where();
        if (c.empty()) return {};
        if (c.at(year_prompt)) continue;
        if (!c.take(leap_prompt)) return "no Leap Month prompt" + c.where();
        if (c.empty()) return {};
        if (c.at(year_prompt)) continue;
        if (!c.take("Lunar date       : ")) return "no result" + c.where();
        if (std::string why = lunar2solar_result(c); !why.empty()) return why + c.where();
    }
}

}  // namespace lunisolar::testing
