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
//     rebuild_months --new-moons [DELTA_T.npy]   each new moon's instant in TT, a line each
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

// The new moons whose days the months 1880-11 to 2051-12 begin on, in TT.
std::vector<std::array<double, 2>> new_moons() {
    std::vector<std::array<double, 2>> moons;
    double jd1 = 0;
    double jd2 = 0;
    eraCal2jd(1880, 11, 1, &jd1, &jd2);
    const auto first = static_cast<int>(std::floor((jd1 + jd2 - NEW_MOON_2000) / SYNODIC_MONTH));
    eraCal2jd(2052, 1, 31, &jd1, &jd2);
    const auto last = static_cast<int>(std::floor((jd1 + jd2 - NEW_MOON_2000) / SYNODIC_MONTH));
    for (int k = first; k <= last; ++k) {
        moons.push_back(new_moon({NEW_MOON_2000, SYNODIC_MONTH * k}));
    }
    return moons;
}

// A principal term's day in Korea's calendar time and the month it names (우수 1 ... 대한 12).
struct Principal {
    std::int64_t day;
    int month;
};

std::vector<Principal> principal_terms(const DeltaT& delta_t) {
    std::vector<Principal> terms;
    for (int year = 1880; year <= 2051; ++year) {
        double jd1 = 0;
        double jd2 = 0;
        eraCal2jd(year, 1, 5, &jd1, &jd2);
        // 대한 (300°), 우수 (330°), ..., 동지 (270°): the odd terms of the year from 소한.
        for (int index = 1; index < 24; index += 2) {
            const double degrees = std::fmod(285.0 + 15.0 * index, 360.0);
            const auto tt = crossing(degrees, {jd1, jd2 + 0.5 + 365.2422 / 24 * index});
            const double minute = std::floor(utc_seconds(delta_t, tt) / 60 + 0.5) * 60;
            terms.push_back({korea_day(minute), (index / 2 + 11) % 12 + 1});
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

std::vector<Month> rebuild(const DeltaT& delta_t) {
    std::vector<std::int64_t> firsts;
    double nearest = DAY_SECONDS;  // the new moon nearest to a midnight, seconds from it
    std::int64_t nearest_day = 0;
    for (const auto& moon : new_moons()) {
        const double utc = utc_seconds(delta_t, moon);
        firsts.push_back(korea_day(utc));
        const double in_day =
            utc + korea_offset(utc) - static_cast<double>(firsts.back()) * DAY_SECONDS;
        // Within the table's years, 1881-2050 (days -32,506 to 29,584 from 1970).
        const bool in_table = firsts.back() >= -32'506 && firsts.back() < 29'585;
        if (in_table && std::min(in_day, DAY_SECONDS - in_day) < nearest) {
            nearest = std::min(in_day, DAY_SECONDS - in_day);
            nearest_day = firsts.back();
        }
    }
    std::cout << "The new moon of 1881-2050 nearest to a midnight is " << std::fixed
              << std::setprecision(1) << nearest << " s from it, on " << date_text(nearest_day)
              << "\n";
    const auto principal = principal_terms(delta_t);
    // The months each month's principal terms name (none, one, or rarely two).
    std::vector<std::vector<int>> named(firsts.size() - 1);
    for (const Principal& term : principal) {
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
    std::vector<Month> months;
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
            months.push_back({lunar_year, number, is_leap, firsts[i]});
        }
    }
    return months;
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
int compare(const std::vector<Month>& rebuilt, const std::string& kasi_path) {
    const auto kasi = kasi_months(kasi_path);
    const std::string first = *std::ranges::min_element(
        kasi, {}, [](const std::string& m) { return m.substr(m.size() - 10); });
    const std::string last = *std::ranges::max_element(
        kasi, {}, [](const std::string& m) { return m.substr(m.size() - 10); });
    std::set<std::string> ours;
    for (const Month& month : rebuilt) {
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

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const bool moons = !args.empty() && args[0] == "--new-moons";
    const std::size_t files = args.size() - (moons ? 1 : 0);
    if (files != 0 && files != (moons ? 1U : 2U)) {
        std::cerr << "usage: rebuild_months [DELTA_T.npy KASI_MONTHS.tsv]\n"
                     "       rebuild_months --new-moons [DELTA_T.npy]\n";
        return 2;
    }
    try {
        const std::string delta_t = files > 0 ? std::string(args[moons ? 1 : 0]) : DELTA_T_NPY;
        if (moons) {
            std::cout << std::fixed << std::setprecision(10);
            for (const auto& moon : new_moons()) std::cout << moon[0] + moon[1] << '\n';
            return 0;
        }
        const std::string kasi = files > 0 ? std::string(args[1]) : KASI_MONTHS_TSV;
        return compare(rebuild(DeltaT(delta_t)), kasi);
    } catch (const std::exception& error) {
        std::cerr << "rebuild_months: " << error.what() << '\n';
        return 1;
    }
}
