// Rebuilds the lunar table's months from the ephemeris (ephemeris.h): the new moons and the
// principal terms under the Korean rules, against KASI's months (tests/data/kasi-months.tsv):
// - a month begins on the day, in Korea's calendar time (UTC+8 before 1912, UTC+9 from 1912), of
//   a new moon, and runs to the day before the next;
// - a principal term (중기: 우수, 춘분, ..., 동지, 대한) falls on the day of its minute; the
//   month that holds 동지 is the 11th, the one that holds 우수 the 1st, and so on;
// - a year from one 11th month to the next that holds 13 months repeats, as its leap month,
//   the first of them without a principal term; the lunar year turns at the 1st month.
// It prints the months that depart from KASI's, and fails unless they are the two of the
// 1895-12 / 1896-01 boundary, where KASI's table does not follow the rule:
//     rebuild_months [DELTA_T.npy KASI_MONTHS.tsv]
//     rebuild_months --new-moons [DELTA_T.npy]   each new moon's instant in TT, a line each,
//                                                1880-11 to 2102-01
// By the same rule it computes the months of the lunar years after KASI's, 2051-2100, and
// prints them in the form of the table's printed rows (data/computed_months.h):
//     rebuild_months --computed [DELTA_T.npy] > data/computed_months.h
// From 2017 on the instants are in UTC with the leap seconds as they stand (ephemeris.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris.h"
#include "tsv_file.h"

namespace {

using namespace lunisolar::ephemeris;  // NOLINT(google-build-using-namespace)

constexpr double SYNODIC_MONTH = 29.530588853;
constexpr double NEW_MOON_2000 = 2451550.26;  // 2000-01-06 18:14 TT, near enough as a guess

// The years of the computed months, after KASI's table, and the solar years whose principal
// terms and new moons they take: to the 11th month of 2101, which follows lunar 2101-01.
constexpr int COMPUTED_FIRST_YEAR = 2051;
constexpr int COMPUTED_LAST_YEAR = 2100;
constexpr int LAST_SOLAR_YEAR = COMPUTED_LAST_YEAR + 1;
// Lunar 2051-01-01, the day after KASI's last (lunar 2050-12-29, solar 2051-02-10), as a
// day from 1970.
constexpr std::int64_t TABLE_NEXT_DAY = 29'626;

// The new moons whose days the months 1880-11 to 2101-12 begin on, in TT.
std::vector<std::array<double, 2>> new_moons() {
    std::vector<std::array<double, 2>> moons;
    double jd1 = 0;
    double jd2 = 0;
    eraCal2jd(1880, 11, 1, &jd1, &jd2);
    const auto first = static_cast<int>(std::floor((jd1 + jd2 - NEW_MOON_2000) / SYNODIC_MONTH));
    eraCal2jd(LAST_SOLAR_YEAR + 1, 1, 31, &jd1, &jd2);
    const auto last = static_cast<int>(std::floor((jd1 + jd2 - NEW_MOON_2000) / SYNODIC_MONTH));
    for (int k = first; k <= last; ++k) {
        moons.push_back(new_moon({NEW_MOON_2000, SYNODIC_MONTH * k}));
    }
    return moons;
}

// A principal term's day in Korea's calendar time, the month it names (우수 1 ... 대한 12),
// and its instant in UTC (seconds from 1970).
struct Principal {
    std::int64_t day;
    int month;
    double utc;
};

std::vector<Principal> principal_terms(const DeltaT& delta_t) {
    std::vector<Principal> terms;
    for (int year = 1880; year <= LAST_SOLAR_YEAR; ++year) {
        double jd1 = 0;
        double jd2 = 0;
        eraCal2jd(year, 1, 5, &jd1, &jd2);
        // 대한 (300°), 우수 (330°), ..., 동지 (270°): the odd terms of the year from 소한.
        for (int index = 1; index < 24; index += 2) {
            const double degrees = std::fmod(285.0 + 15.0 * index, 360.0);
            const auto tt = crossing(degrees, {jd1, jd2 + 0.5 + 365.2422 / 24 * index});
            const double utc = utc_seconds(delta_t, tt);
            const double minute = std::floor(utc / 60 + 0.5) * 60;
            terms.push_back({korea_day(minute), (index / 2 + 11) % 12 + 1, utc});
        }
    }
    return terms;
}

// A day from 1970 as "YYYY-MM-DD".
std::string date_text(std::int64_t day) {
    return civil(static_cast<double>(day) * DAY_SECONDS).substr(0, 10);
}

struct Month {
    int year;
    int number;
    bool leap;
    std::int64_t first;  // day from 1970 in Korea's calendar time
};

// A new moon's instant in UTC (seconds from 1970), and TT less UTC then.
struct NewMoon {
    double utc;
    double tt_less_utc;
};

// The months, and the instants they come from: each new moon's and principal term's.
struct Rebuilt {
    std::vector<Month> months;
    std::vector<NewMoon> new_moons;
    std::vector<Principal> principal;
};

Rebuilt rebuild(const DeltaT& delta_t) {
    Rebuilt result;
    std::vector<std::int64_t> firsts;
    for (const auto& moon : new_moons()) {
        const double utc = utc_seconds(delta_t, moon);
        result.new_moons.push_back({utc, (moon[0] - UNIX_EPOCH_JD + moon[1]) * DAY_SECONDS - utc});
        firsts.push_back(korea_day(utc));
    }
    result.principal = principal_terms(delta_t);
    // The months each month's principal terms name (none, one, or rarely two).
    std::vector<std::vector<int>> named(firsts.size() - 1);
    for (const Principal& term : result.principal) {
        const auto* const next =
            std::upper_bound(firsts.data(), firsts.data() + firsts.size(), term.day);
        if (next == firsts.data() || next == firsts.data() + firsts.size()) continue;
        named[static_cast<std::size_t>(next - firsts.data() - 1)].push_back(term.month);
    }
    // The 11th months: those that hold 동지.
    std::vector<std::size_t> elevenths;
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (std::ranges::find(named[i], 11) != named[i].end()) elevenths.push_back(i);
    }
    for (std::size_t s = 0; s + 1 < elevenths.size(); ++s) {
        const std::size_t from = elevenths[s];
        const std::size_t to = elevenths[s + 1];
        std::size_t leap = to;  // none
        if (to - from == 13) {
            for (std::size_t i = from + 1; i < to && leap == to; ++i) {
                if (named[i].empty()) leap = i;
            }
        }
        // The year of the 동지 that the 11th month holds.
        double day = 0;
        int year = 0;
        int month = 0;
        int day_of_month = 0;
        eraJd2cal(UNIX_EPOCH_JD, static_cast<double>(firsts[to]), &year, &month, &day_of_month,
                  &day);
        int lunar_year = year - 1;
        int number = 11;
        for (std::size_t i = from; i < to; ++i) {
            const bool is_leap = i == leap;
            if (i != from && !is_leap) {
                number = number % 12 + 1;
                if (number == 1) ++lunar_year;
            }
            result.months.push_back({lunar_year, number, is_leap, firsts[i]});
        }
    }
    return result;
}

// Seconds from the nearest midnight in Korea's calendar time, negative before it.
double from_midnight(double utc) {
    const double local = utc + korea_offset(utc);
    const double in_day = local - std::floor(local / DAY_SECONDS) * DAY_SECONDS;
    return in_day < DAY_SECONDS / 2 ? in_day : in_day - DAY_SECONDS;
}

// The new moon nearest to a midnight of the days from `first` to `last` (from 1970).
void print_nearest(const Rebuilt& rebuilt, std::int64_t first, std::int64_t last,
                   std::ostream& out) {
    double nearest = DAY_SECONDS;
    std::int64_t nearest_day = 0;
    for (const auto& [utc, tt_less_utc] : rebuilt.new_moons) {
        const std::int64_t day = korea_day(utc);
        if (day < first || day > last || std::fabs(from_midnight(utc)) >= nearest) continue;
        nearest = std::fabs(from_midnight(utc));
        nearest_day = day;
    }
    out << std::fixed << std::setprecision(1) << nearest << " s from it, on "
        << date_text(nearest_day);
}

// The months as lines "YEAR MONTH LEAP FIRST_DAY", KASI's from its file.
std::set<std::string> kasi_months(const std::string& path) {
    std::set<std::string> months;
    for (const auto& f : lunisolar::generation::tsv_lines(path, 5)) {
        months.insert(f[0] + " " + f[1] + " " + f[2] + " " + f[4]);
    }
    return months;
}

// The months that depart from KASI's table, rebuilt (+) and KASI's (-), and the figures.
int compare(const Rebuilt& rebuilt, const std::string& kasi_path) {
    // Within the solar years 1881-2050 (days -32,506 to 29,584 from 1970).
    std::cout << "The new moon of 1881-2050 nearest to a midnight is ";
    print_nearest(rebuilt, -32'506, 29'584, std::cout);
    std::cout << "\n";
    const auto kasi = kasi_months(kasi_path);
    const std::string first = *std::ranges::min_element(
        kasi, {}, [](const std::string& m) { return m.substr(m.size() - 10); });
    const std::string last = *std::ranges::max_element(
        kasi, {}, [](const std::string& m) { return m.substr(m.size() - 10); });
    std::set<std::string> ours;
    for (const Month& month : rebuilt.months) {
        const std::string day = date_text(month.first);
        if (day < first.substr(first.size() - 10) || day > last.substr(last.size() - 10)) continue;
        ours.insert(std::to_string(month.year) + " " + std::to_string(month.number) + " " +
                    (month.leap ? "1" : "0") + " " + day);
    }
    std::vector<std::string> departures;
    for (const auto& m : ours) {
        if (!kasi.contains(m)) departures.push_back("+ " + m);
    }
    for (const auto& m : kasi) {
        if (!ours.contains(m)) departures.push_back("- " + m);
    }
    std::ranges::sort(departures, {}, [](const std::string& m) { return m.substr(m.size() - 10); });
    std::cout << ours.size() << " months rebuilt, " << kasi.size()
              << " in KASI's table; departing:\n";
    for (const auto& m : departures) std::cout << "  " << m << '\n';
    // The new moon of 1896-02 fell at 00:12 on the 14th in UTC+8, and KASI's table begins the
    // 1st month of 1896 on the 13th (so its 1895-12 has 29 days, the rule's 30).
    const std::vector<std::string> documented = {"- 1896 1 0 1896-02-13", "+ 1896 1 0 1896-02-14"};
    return departures == documented ? 0 : 1;
}

// The code of a month in the printed rows (month_rows.h): 1 and 2 for a regular month of 29 and
// 30 days, 3 and 4 for a leap month.
char month_code(const Month& month, std::int64_t next_first) {
    const std::int64_t days = next_first - month.first;
    if (days != 29 && days != 30) throw std::runtime_error("a month of " + std::to_string(days));
    return static_cast<char>('1' + (days == 30 ? 1 : 0) + (month.leap ? 2 : 0));
}

std::string month_name(const Month& month) {
    return std::to_string(month.year) + "-" + (month.leap ? "윤" : "") +
           std::to_string(month.number);
}

// The months of the lunar years 2051-2100 as the table's printed rows, with the lunar new year's
// solar date after each, and the instants within two minutes of a midnight that decide a month.
void print_computed(const Rebuilt& rebuilt, std::ostream& out) {
    const auto& months = rebuilt.months;
    const auto first = std::ranges::find_if(months, [](const Month& m) {
        return m.year == COMPUTED_FIRST_YEAR && m.number == 1 && !m.leap;
    });
    const auto end = std::ranges::find_if(months, [](const Month& m) {
        return m.year == COMPUTED_LAST_YEAR + 1 && m.number == 1 && !m.leap;
    });
    if (first == months.end() || end == months.end() || first->first != TABLE_NEXT_DAY)
        throw std::runtime_error("lunar 2051-01-01 is not the day after KASI's last");
    std::string rows;
    std::string leaps;
    int leap_count = 0;
    for (auto month = first; month != end;) {
        const int year = month->year;
        std::string codes;
        const std::string new_year = date_text(month->first);
        for (; month != end && month->year == year; ++month) {
            codes += month_code(*month, std::next(month)->first);
            if (month->leap) {
                // Nine to a line of the comment.
                const char* const separator = leap_count == 0       ? ""
                                              : leap_count % 9 == 0 ? ",\n//     "
                                                                    : ", ";
                leaps +=
                    separator + std::to_string(year) + " (" + std::to_string(month->number) + ")";
                ++leap_count;
            }
        }
        if (codes.size() == 12) codes += '0';
        if (codes.size() != 13) throw std::runtime_error(std::to_string(year) + ": not a year");
        rows.append("    {")
            .append(std::to_string(year))
            .append(", \"")
            .append(codes)
            .append("\"},  // ")
            .append(new_year)
            .append("\n");
    }
    // The month that begins on a day, and the one in which a day falls.
    const auto begun_on = [&](std::int64_t day) {
        return std::ranges::find_if(first, end, [&](const Month& m) { return m.first == day; });
    };
    std::string near;
    // Reckoned in UT1 (TT - ΔT) rather than UTC, a new moon falls ΔT - (TT - UTC) earlier.
    for (const auto& [utc, tt_less_utc] : rebuilt.new_moons) {
        const std::int64_t day = korea_day(utc);
        const auto month = begun_on(day);
        const double from = from_midnight(utc);
        if (month == end || std::fabs(from) >= 6 * 60) continue;
        std::ostringstream line;
        line << "//   new moon " << civil(utc + korea_offset(utc), true) << ", "
             << month_name(*month) << "'s first day (in UT1 the day "
             << (from > 0 ? "before if ΔT > " : "after if ΔT < ") << std::fixed
             << std::setprecision(1) << tt_less_utc + from << " s)\n";
        near += line.str();
    }
    // A principal term near 23:59:30 (where its minute turns to the next day) on the last day
    // of a month or the first: a day's move would take it into the month next to it.
    for (const Principal& term : rebuilt.principal) {
        const double boundary = from_midnight(term.utc + 30);
        const auto on_first = begun_on(term.day);
        const auto before_first = begun_on(term.day + 1);
        if (std::fabs(boundary) >= 120 || (on_first == end && before_first == end)) continue;
        near += "//   principal term " + civil(term.utc + korea_offset(term.utc), true) +
                " (of month " + std::to_string(term.month) + "): " +
                (on_first != end ? "the first day of " + month_name(*on_first)
                                 : "the day before " + month_name(*before_first) + " begins") +
                "\n";
    }
    out << R"(// Generated by data/rebuild_months with ERFA: do not edit. Remade, where liberfa-dev and
// python3-skyfield are installed, by
//     build/data/rebuild_months --computed > data/computed_months.h
//
// The months of the lunar years 2051-2100, which KASI has not published, computed by the rule
// by which the same ephemeris rebuilds KASI's months 1881-2050 (rebuild_months.cpp): a month
// begins on the day of its new moon in Korea's calendar time (UTC+9); the month that holds 동지
// is the 11th; a year from one 11th month to the next that holds 13 months repeats, as its leap
// month, the first of them without a principal term, each term on the day of its minute. The
// instants are in UTC as Korea's clocks will keep it: TT - 69.184 s, the leap seconds as they
// stand since 2017 and none more (ephemeris.h), not UT1.
//
// In the form of the printed rows (month_rows.h), which they follow in the table (table_rows.h);
// after each row the solar date of its year's first day. Lunar 2051-01-01 is the day after KASI's
// last, 2051-02-10. Lunar 2101-01-01, which ends these years, is solar )"
        << date_text(end->first) << R"(.
// Leap months, each after the month of the same number:
//     )"
        << leaps << R"(.
// The new moons within 6 minutes of a midnight in Korea's time, and the principal terms within 2
// minutes of the instant their minute turns to the next day on the first day of a month or the
// day before it:
)" << near
        << R"(#pragma once

#include "month_rows.h"

namespace lunisolar::derivation {

inline constexpr int COMPUTED_FIRST_YEAR = )"
        << COMPUTED_FIRST_YEAR << R"(;

inline constexpr PrintedRow computed_rows[] = {
)" << rows
        << R"(};

}  // namespace lunisolar::derivation
)";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const std::string_view mode =
        !args.empty() && args[0].starts_with("--") ? args[0] : std::string_view{};
    const std::size_t files = args.size() - (mode.empty() ? 0 : 1);
    if ((!mode.empty() && mode != "--new-moons" && mode != "--computed") ||
        (files != 0 && files != (mode.empty() ? 2U : 1U))) {
        std::cerr << "usage: rebuild_months [DELTA_T.npy KASI_MONTHS.tsv]\n"
                     "       rebuild_months --new-moons|--computed [DELTA_T.npy]\n";
        return 2;
    }
    try {
        const std::string delta_t =
            files > 0 ? std::string(args[mode.empty() ? 0 : 1]) : DELTA_T_NPY;
        if (mode == "--new-moons") {
            std::cout << std::fixed << std::setprecision(10);
            for (const auto& moon : new_moons()) std::cout << moon[0] + moon[1] << '\n';
            return 0;
        }
        if (mode == "--computed") {
            print_computed(rebuild(DeltaT(delta_t)), std::cout);
            return 0;
        }
        const std::string kasi = files > 0 ? std::string(args[1]) : KASI_MONTHS_TSV;
        return compare(rebuild(DeltaT(delta_t)), kasi);
    } catch (const std::exception& error) {
        std::cerr << "rebuild_months: " << error.what() << '\n';
        return 1;
    }
}
