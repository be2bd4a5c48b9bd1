// The customs of observance: every date that an anniversary can ask for, in every year of the
// table, under the four customs, against the record of the days lunar-anniversary 1.1.0 kept
// them on and against a plain walk of the table day by day.
#include <gtest/gtest.h>
#include <lunisolar/observance.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <climits>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using lunisolar::Customs;
using lunisolar::DayMove;
using lunisolar::LeapMove;
using lunisolar::LunarDate;
using lunisolar::LunarMonthDay;
using lunisolar::Observance;
using lunisolar::observance;
using lunisolar::ShortMonth;
using lunisolar::SolarDate;
using std::chrono::sys_days;

// In the order of the record's four fields.
constexpr std::array<Customs, 4> all_customs = {
    Customs{.keep_leap = false, .short_month = ShortMonth::last},
    Customs{.keep_leap = false, .short_month = ShortMonth::next},
    Customs{.keep_leap = true, .short_month = ShortMonth::last},
    Customs{.keep_leap = true, .short_month = ShortMonth::next},
};

// The years of the table, and the years of the record, those of the table when it was made.
constexpr int year_count = lunisolar::last_lunar_year - lunisolar::first_lunar_year + 1;
constexpr int record_years = lunisolar::last_published_lunar_year - lunisolar::first_lunar_year + 1;

// Seollal 2016, and the leap month 11 of 2033 kept as a leap month and in the regular month.
static_assert(observance({.month = 1, .day = 1}, 2016) ==
              Observance{{2016, 2, 8}, {2016, 1, 1, false}, LeapMove::none, DayMove::none});
static_assert(observance({.month = 11, .day = 1, .leap = true}, 2033, {.keep_leap = true}) ==
              Observance{{2033, 12, 22}, {2033, 11, 1, true}, LeapMove::none, DayMove::none});
static_assert(observance({.month = 11, .day = 1, .leap = true}, 2033)->leap_move ==
              LeapMove::regular_month);
// In 2034, which has no leap month 11: in the regular month.
static_assert(observance({.month = 11, .day = 1, .leap = true}, 2034)->solar ==
              SolarDate{2034, 12, 11});
// Day 30 of the leap month 11 of 2033, of 29 days, on the day after: the first of month 12.
static_assert(observance({11, 30, true}, 2033, {true, ShortMonth::next})->kept ==
              LunarDate{2033, 12, 1, false});
static_assert(!observance({.month = 13, .day = 1}, 2016));
static_assert(!observance({.month = 1, .day = 1}, lunisolar::last_lunar_year + 1));
// Without customs, the common ones: in 2036, which repeats month 6 (of 29 days), day 30 of the
// leap month is kept in the regular month, on its last day; and a date asked without a leap
// mark is one of the regular month.
static_assert(observance({.month = 6, .day = 30, .leap = true}, 2036) ==
              Observance{
                  {2036, 7, 22}, {2036, 6, 29, false}, LeapMove::regular_month, DayMove::last_day});
static_assert(observance({.month = 6, .day = 30}, 2036) ==
              Observance{{2036, 7, 22}, {2036, 6, 29, false}, LeapMove::none, DayMove::last_day});

// "2033-11L-01" or "2033-12-22" into its numbers, the leap mark aside.
struct DateText {
    int year = 0;
    int month = 0;
    int day = 0;
    bool leap = false;
};

std::optional<DateText> read_date(std::string_view text) {
    DateText date;
    const char* p = text.data();
    const char* const end = text.data() + text.size();
    auto number = [&](int& value) {
        const auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc{}) return false;
        p = next;
        return true;
    };
    auto dash = [&] { return p != end && *p++ == '-'; };
    if (!number(date.year) || !dash() || !number(date.month)) return std::nullopt;
    if (p != end && *p == 'L') {
        date.leap = true;
        ++p;
    }
    if (!dash() || !number(date.day) || p != end) return std::nullopt;
    return date;
}

std::optional<LeapMove> leap_move_of(char letter) {
    switch (letter) {
        case '-': return LeapMove::none;
        case 'r': return LeapMove::regular_month;
        case 'n': return LeapMove::no_leap_month;
        default: return std::nullopt;
    }
}

std::optional<DayMove> day_move_of(char letter) {
    switch (letter) {
        case '-': return DayMove::none;
        case 'l': return DayMove::last_day;
        case 'n': return DayMove::next_day;
        default: return std::nullopt;
    }
}

// One value of the record: "2033-12-22/2033-11L-01/--" or "none".
std::optional<std::optional<Observance>> read_value(std::string_view text) {
    if (text == "none") return std::optional<Observance>{};
    const std::size_t first = text.find('/');
    const std::size_t second = text.find('/', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos ||
        text.size() != second + 3) {
        return std::nullopt;
    }
    const auto solar = read_date(text.substr(0, first));
    const auto kept = read_date(text.substr(first + 1, second - first - 1));
    const auto leap_move = leap_move_of(text[second + 1]);
    const auto day_move = day_move_of(text[second + 2]);
    if (!solar || solar->leap || !kept || !leap_move || !day_move) return std::nullopt;
    return Observance{{solar->year, solar->month, solar->day},
                      {kept->year, kept->month, kept->day, kept->leap},
                      *leap_move,
                      *day_move};
}

// The value of the next day of a run.
std::optional<Observance> day_after(std::optional<Observance> value) {
    if (!value) return value;
    const sys_days next = sys_days{value->solar} + std::chrono::days{1};
    value->solar = lunisolar::solar_date(next);
    ++value->kept.day;
    return value;
}

// A field of the record as the 30 days of the month asked; nullopt for a field it cannot read.
std::optional<std::vector<std::optional<Observance>>> read_field(const std::string& field) {
    std::vector<std::optional<Observance>> days;
    std::istringstream runs(field);
    std::string run;
    while (runs >> run) {
        int count = 1;
        const std::size_t star = run.find('*');
        if (star != std::string::npos) {
            const auto [end, error] =
                std::from_chars(run.data() + star + 1, run.data() + run.size(), count);
            if (error != std::errc{} || end != run.data() + run.size() || count < 1) {
                return std::nullopt;
            }
        }
        auto value = read_value(std::string_view(run).substr(0, star));
        if (!value) return std::nullopt;
        for (int i = 0; i < count; ++i) {
            days.push_back(*value);
            *value = day_after(*value);
        }
    }
    if (days.size() != 30) return std::nullopt;
    return days;
}

// Every line of the record, each field against observance() for each of its days.
TEST(Observance, KeepsEveryDateAsTheRecordOfLunarAnniversarySays) {
    std::ifstream record(OBSERVANCE_RECORD);
    ASSERT_TRUE(record) << OBSERVANCE_RECORD;
    std::map<std::tuple<int, int, bool>, int> lines;
    long long checked = 0;
    std::string line;
    while (std::getline(record, line)) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream fields(line);
        int year = 0;
        std::string month_text;
        ASSERT_TRUE(fields >> year >> month_text) << line;
        const bool leap = month_text.ends_with('L');
        if (leap) month_text.pop_back();
        const int month = std::stoi(month_text);
        ++lines[{year, month, leap}];
        std::string rest;
        std::getline(fields, rest);
        std::vector<std::string> texts;
        for (std::size_t start = 0;;) {
            const std::size_t bar = rest.find(" | ", start);
            texts.push_back(rest.substr(start, bar - start));
            if (bar == std::string::npos) break;
            start = bar + 3;
        }
        ASSERT_EQ(texts.size(), all_customs.size()) << line;
        std::vector<std::optional<Observance>> days;
        for (std::size_t c = 0; c < all_customs.size(); ++c) {
            if (texts[c] != " =" && texts[c] != "=") {
                auto read = read_field(texts[c]);
                ASSERT_TRUE(read.has_value()) << line;
                days = std::move(*read);
            }
            ASSERT_EQ(days.size(), 30U) << line;
            for (int day = 1; day <= 30; ++day) {
                const LunarMonthDay asked{.month = month, .day = day, .leap = leap};
                ASSERT_EQ(observance(asked, year, all_customs[c]),
                          days[static_cast<std::size_t>(day - 1)])
                    << year << ' ' << month << (leap ? "L" : "") << '-' << day << " customs "
                    << c + 1;
                ++checked;
            }
        }
    }
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(record_years) * 12 * 2);
    for (const auto& [key, count] : lines) EXPECT_EQ(count, 1);
    EXPECT_EQ(checked, static_cast<long long>(record_years) * 12 * 2 * 30 * 4);
}

// The table walked day by day from its first: each lunar month's first day and length, and the
// lunar date of each day.
struct Walk {
    sys_days first_day;
    std::vector<LunarDate> days;
    std::map<std::tuple<int, int, bool>, std::pair<sys_days, int>> months;

    Walk() : first_day(lunisolar::first_solar_day) {
        for (sys_days d = first_day;; d += std::chrono::days{1}) {
            const auto lunar = lunisolar::to_lunar(d);
            if (!lunar) break;
            days.push_back(*lunar);
            auto& [start, length] = months[{lunar->year, lunar->month, lunar->leap}];
            if (length == 0) start = d;
            ++length;
        }
    }

    [[nodiscard]] std::optional<LunarDate> lunar_of(sys_days d) const {
        const auto i = (d - first_day).count();
        if (i < 0 || i >= static_cast<long long>(days.size())) return std::nullopt;
        return days[static_cast<std::size_t>(i)];
    }
};

// Every case as the walk keeps it: the month asked if the year has it (a leap month only with
// keep_leap), else the regular month; day 30 of a short month on its last day or the day after.
TEST(Observance, KeepsEveryDateAsAWalkOfTheTableDoes) {
    const Walk walk;
    ASSERT_EQ(walk.months.size(), static_cast<std::size_t>(year_count * 12) +
                                      static_cast<std::size_t>(std::count_if(
                                          walk.months.begin(), walk.months.end(),
                                          [](const auto& m) { return std::get<2>(m.first); })));
    for (int year = lunisolar::first_lunar_year; year <= lunisolar::last_lunar_year; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                for (const Customs& customs : all_customs) {
                    const bool has_leap = walk.months.contains({year, month, true});
                    const bool in_leap = leap && customs.keep_leap && has_leap;
                    const auto [start, length] = walk.months.at({year, month, in_leap});
                    for (int day = 1; day <= 30; ++day) {
                        const bool short_day = day > length;
                        const bool next = short_day && customs.short_month == ShortMonth::next;
                        const sys_days kept_on =
                            start +
                            std::chrono::days{(short_day ? length : day) - 1 + (next ? 1 : 0)};
                        const auto kept = walk.lunar_of(kept_on);
                        std::optional<Observance> expected;
                        if (kept) {
                            expected = Observance{lunisolar::solar_date(kept_on), *kept,
                                                  !leap || in_leap    ? LeapMove::none
                                                  : customs.keep_leap ? LeapMove::no_leap_month
                                                                      : LeapMove::regular_month,
                                                  !short_day ? DayMove::none
                                                  : next     ? DayMove::next_day
                                                             : DayMove::last_day};
                        }
                        const LunarMonthDay asked{.month = month, .day = day, .leap = leap};
                        ASSERT_EQ(observance(asked, year, customs), expected)
                            << year << ' ' << month << (leap ? "L" : "") << '-' << day;
                    }
                }
            }
        }
    }
}

// A date that can never exist, or a year outside the table, is kept on no day, whatever the
// customs.
TEST(Observance, NothingForADateThatCannotExistOrAYearOutsideTheTable) {
    struct Case {
        LunarMonthDay asked{};
        int year = 0;
    };
    const int first = lunisolar::first_lunar_year;
    const int last = lunisolar::last_lunar_year;
    for (const Case& c :
         {Case{{0, 1}, 2016}, Case{{13, 1}, 2016}, Case{{-1, 1}, 2016}, Case{{INT_MIN, 1}, 2016},
          Case{{INT_MAX, 1}, 2016}, Case{{1, 0}, 2016}, Case{{1, 31}, 2016}, Case{{1, -29}, 2016},
          Case{{1, INT_MIN}, 2016}, Case{{1, INT_MAX}, 2016}, Case{{1, 31, true}, 2033},
          Case{{1, 1}, first - 1}, Case{{1, 1}, last + 1}, Case{{1, 1}, INT_MIN},
          Case{{1, 1}, INT_MAX}, Case{{1, 1}, 65536 + 2016}, Case{{1, 1}, 2016 - 65536}}) {
        for (const Customs& customs : all_customs) {
            EXPECT_EQ(observance(c.asked, c.year, customs), std::nullopt)
                << c.asked.month << '-' << c.asked.day << ' ' << c.year;
        }
    }
    EXPECT_TRUE(observance({1, 1}, first).has_value());
    EXPECT_TRUE(observance({12, 29}, last).has_value());
}

}  // namespace
