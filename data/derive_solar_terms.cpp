// Computes the instant of each of the 24 solar terms of the solar years 1881-2101 with ERFA (the
// IAU's SOFA routines), takes KASI's published minute where it published one, and prints the
// header that the library includes, laid out as detail/solar_term_types.h says:
//     build/data/derive_solar_terms > include/lunisolar/detail/generated/solar_terms.h
// Its other outputs, for the checks and the documents:
//     derive_solar_terms --instants   each term's computed instant in TT, a line each
//     derive_solar_terms --report     KASI's minutes against the computation; the terms near
//                                     midnight
// and with --to YEAR after either, the terms to that year instead of the library's last, 2101.
// The files it reads are named at build time (data/CMakeLists.txt), or given after the mode:
// the ΔT table (Table-S15.2020.txt.npy, from python3-skyfield's delta_t.npz) and KASI's record
// (data/kasi-solar-terms.tsv).
//
// How it computes them: ephemeris.h.
#include <erfa.h>
#include <erfam.h>
#include <lunisolar/detail/solar_term_types.h>
#include <lunisolar/detail/table_types.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris.h"
#include "header_writer.h"
#include "tsv_file.h"

namespace {

namespace d = lunisolar::detail;

constexpr const auto& TERM_NAMES = d::SOLAR_TERM_HANGUL;

using namespace lunisolar::ephemeris;  // NOLINT(google-build-using-namespace)

// A computed term: its TT Julian day, and its instant in UTC, in seconds from 1970.
struct Instant {
    std::array<double, 2> tt;
    double utc_seconds;
};

std::vector<Instant> compute(const DeltaT& delta_t, int last_year) {
    std::vector<Instant> instants;
    for (int year = d::SOLAR_TERM_FIRST_YEAR; year <= last_year; ++year) {
        double jd1 = 0;
        double jd2 = 0;
        eraCal2jd(year, 1, 5, &jd1, &jd2);
        for (int index = 0; index < d::SOLAR_TERMS_PER_YEAR; ++index) {
            const double degrees = std::fmod(285.0 + 15.0 * index, 360.0);
            const auto tt = crossing(degrees, {jd1, jd2 + 0.5 + 365.2422 / 24 * index});
            const double seconds =
                (tt[0] - UNIX_EPOCH_JD + tt[1]) * DAY_SECONDS - tt_minus_utc(delta_t, tt[0], tt[1]);
            instants.push_back({tt, seconds});
        }
    }
    return instants;
}

// KASI's published minutes, in UTC minutes from 1970, by place in the table; those the record
// marks as wrong are left out.
std::vector<std::optional<std::int64_t>> published(const std::string& path, int last_year) {
    std::vector<std::optional<std::int64_t>> minutes(d::solar_term_place(last_year + 1, 0));
    for (const auto& fields : lunisolar::generation::tsv_lines(path, 4)) {
        const std::string& kst = fields[0];
        const std::string& name = fields[1];
        const std::string line = std::string(kst).append(" ").append(name);
        if (!fields[3].empty()) continue;
        const auto field = [&](std::size_t at, std::size_t size) {
            int value = 0;
            const char* const first = kst.data() + at;
            if (kst.size() != 16 || std::from_chars(first, first + size, value).ptr != first + size)
                throw std::runtime_error(std::string(path).append(": ").append(line));
            return value;
        };
        const int year = field(0, 4);
        const auto* const term = std::ranges::find(TERM_NAMES, name);
        if (term == TERM_NAMES.end() || year < 1912)
            throw std::runtime_error(std::string(path).append(": ").append(line));
        double jd1 = 0;
        double jd2 = 0;
        eraCal2jd(year, field(5, 2), field(8, 2), &jd1, &jd2);
        const std::int64_t days = std::llround(jd1 - UNIX_EPOCH_JD + jd2);
        const std::int64_t hour = field(11, 2);
        const std::int64_t minute = field(14, 2);
        minutes[d::solar_term_place(year, static_cast<int>(term - TERM_NAMES.begin()))] =
            days * 1440 + hour * 60 + minute - std::int64_t{9} * 60;
    }
    return minutes;
}

}  // namespace

namespace {

struct Term {
    int year;
    int index;
    Instant computed;
    std::int64_t computed_minute;             // rounded, UTC from 1970
    std::optional<std::int64_t> kasi_minute;  // where KASI published it
    [[nodiscard]] std::int64_t minute() const { return kasi_minute.value_or(computed_minute); }
};

std::vector<Term> terms(const DeltaT& delta_t, const std::string& kasi, int last_year) {
    const auto instants = compute(delta_t, last_year);
    const auto kasi_minutes = published(kasi, last_year);
    std::vector<Term> result;
    for (std::size_t n = 0; n < instants.size(); ++n) {
        const auto minute =
            static_cast<std::int64_t>(std::floor(instants[n].utc_seconds / 60 + 0.5));
        result.push_back({d::SOLAR_TERM_FIRST_YEAR + static_cast<int>(n / 24),
                          static_cast<int>(n % 24), instants[n], minute, kasi_minutes[n]});
    }
    return result;
}

// The term's minute counted from 00:00 of the first of its month in Korea's calendar time, as the
// table keeps it; negative, or past the month's last minute, for a term out of its month.
std::int64_t minute_of_month(const Term& term) {
    const std::int64_t local = term.minute() + d::calendar_offset_minutes(term.minute());
    const std::int64_t first =
        d::first_of_month(term.year, d::solar_term_month(term.index)) * d::MINUTES_PER_DAY;
    const std::int64_t next =
        d::first_of_month(term.year, d::solar_term_month(term.index) + 1) * d::MINUTES_PER_DAY;
    return local < next ? local - first : -1;
}

std::string term_name(const Term& term) {
    return std::to_string(term.year) + " " +
           std::string(TERM_NAMES[static_cast<std::size_t>(term.index)]);
}

void print_header(const std::vector<Term>& all, std::ostream& out) {
    std::size_t from_kasi = 0;
    std::string departures;
    for (const Term& term : all) {
        if (!term.kasi_minute) continue;
        ++from_kasi;
        if (*term.kasi_minute == term.computed_minute) continue;
        const auto offset = korea_offset(term.computed.utc_seconds);
        departures += "//   " + term_name(term) + ": " +
                      civil(static_cast<double>(*term.kasi_minute * 60) + offset) + ", computed " +
                      civil(term.computed.utc_seconds + offset, true) + "\n";
    }
    out << R"(// Generated by data/derive_solar_terms with ERFA: do not edit. Remade, where liberfa-dev and
// python3-skyfield are installed, by
//     build/data/derive_solar_terms > include/lunisolar/detail/generated/solar_terms.h
//
// The 24 solar terms of the solar years 1881-2101, each the minute nearest to the instant of the
// Sun's apparent geocentric ecliptic longitude (true equinox of date) of the term, in Korea's
// calendar time, laid out as solar_term_types.h says. The instants: ERFA's Earth (eraEpv00)
// with light time, aberration, IAU 2006 precession and IAU 2000A nutation, in TT; into UT by the
// ΔT of Stephenson, Morrison and Hohenkerk (2016, Table S15 of 2020) before 1972, into UTC by
// the leap seconds from 1972, and after the last of them (2017) by none more.
//
// Where the Korea Astronomy and Space Science Institute published a term (its special-days
// service for 2000-2016, its almanac for 2024-2026: data/kasi-solar-terms.tsv, but for the three
// that the record marks as wrong), its minute is the calendar's: )"
        << from_kasi << R"( terms.
// Where KASI's minute is not the computed one, in Korea's time (UTC+9):
)" << departures
        << R"(#pragma once

#include <cstdint>

#include "../solar_term_types.h"
#include "../table_types.h"

namespace lunisolar::detail {

// clang-format off
)";
    lunisolar::generation::Writer w(out);
    std::string image;
    for (const Term& term : all) {
        const std::int64_t in_month = minute_of_month(term);
        if (in_month < 0 || in_month > UINT16_MAX)
            throw std::runtime_error(term_name(term) + ": not in its month");
        std::array<char, 2> bytes{};
        d::write_entry(static_cast<std::uint16_t>(in_month), bytes.data());
        image.append(bytes.data(), bytes.size());
    }
    w.put("alignas(64) inline constexpr char solar_term_minutes_bytes[] =");
    w.end_line();
    w.literal(image);
    w.put(";");
    w.end_line();
    w.put(
        "inline constexpr ByteTable<std::uint16_t, solar_term_minutes_bytes> "
        "solar_term_minutes{};");
    w.end_line();
    w.put("static_assert(solar_term_minutes.size == SOLAR_TERM_COUNT);");
    w.end_line();
    out << "// clang-format on\n\n}  // namespace lunisolar::detail\n";
}

void print_instants(const std::vector<Term>& all, std::ostream& out) {
    for (const Term& term : all) {
        out << term.year << ' ' << term.index << ' ' << std::fixed << std::setprecision(1)
            << std::fmod(285.0 + 15.0 * term.index, 360.0) << ' ' << std::setprecision(10)
            << term.computed.tt[0] + term.computed.tt[1] << '\n';
    }
}

// KASI's minutes against the computation, and the terms whose day 10 s could change.
void print_report(const std::vector<Term>& all, std::ostream& out) {
    out << "KASI's minute less the computed instant, seconds (its minute ends 30 s either side):\n";
    for (const auto& [first, last] :
         {std::pair{2000, 2006}, std::pair{2007, 2016}, std::pair{2024, 2026}}) {
        double low = 1e9;
        double high = -1e9;
        int records = 0;
        int departing = 0;
        for (const Term& term : all) {
            if (term.year < first || term.year > last || !term.kasi_minute) continue;
            const double diff =
                static_cast<double>(*term.kasi_minute * 60) - term.computed.utc_seconds;
            low = std::min(low, diff);
            high = std::max(high, diff);
            ++records;
            departing += *term.kasi_minute != term.computed_minute ? 1 : 0;
        }
        out << "  " << first << '-' << last << ": " << records << " records, " << std::fixed
            << std::setprecision(1) << low << " to " << high << " s, " << departing
            << " of other minute than computed\n";
    }
    std::int64_t low = INT64_MAX;
    std::int64_t high = INT64_MIN;
    for (const Term& term : all) {
        low = std::min(low, minute_of_month(term));
        high = std::max(high, minute_of_month(term));
    }
    out << "The minutes of their months: " << low << " to " << high << "\n";
    out << "Terms within 10 s of 23:59:30 in Korea's calendar time (UTC+8 before 1912):\n";
    for (const Term& term : all) {
        const double local = term.computed.utc_seconds + korea_offset(term.computed.utc_seconds);
        const double in_day = local - std::floor(local / DAY_SECONDS) * DAY_SECONDS;
        const double from_boundary =
            in_day < DAY_SECONDS / 2 ? in_day + 30 : in_day - (DAY_SECONDS - 30);
        if (std::fabs(from_boundary) > 10) continue;
        const auto offset = korea_offset(term.computed.utc_seconds);
        out << "  " << term_name(term) << ": computed " << civil(local, true) << ", the library "
            << civil(static_cast<double>(term.minute() * 60) + offset)
            << (term.kasi_minute ? " (KASI's)" : "") << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const std::string_view mode = args.empty() ? "" : args[0];
    // --to YEAR, after --instants or --report: the terms to that year (2101 at most, the
    // library's last).
    int last_year = d::SOLAR_TERM_LAST_YEAR;
    const bool to =
        args.size() >= 3 && (mode == "--instants" || mode == "--report") && args[1] == "--to";
    if (to) {
        const std::string_view year = args[2];
        if (std::from_chars(year.data(), year.data() + year.size(), last_year).ptr !=
                year.data() + year.size() ||
            last_year < d::SOLAR_TERM_FIRST_YEAR || last_year > d::SOLAR_TERM_LAST_YEAR)
            last_year = 0;
        args.erase(args.begin() + 1, args.begin() + 3);
    }
    if (args.size() > 3 || last_year == 0 ||
        (!mode.empty() && mode != "--instants" && mode != "--report" && mode != "--header")) {
        std::cerr << "usage: derive_solar_terms [--header|--instants|--report [DELTA_T.npy "
                     "KASI.tsv]]\n"
                     "       derive_solar_terms --instants|--report --to YEAR [DELTA_T.npy "
                     "KASI.tsv]\n";
        return 2;
    }
    try {
        const std::string delta_t = args.size() == 3 ? std::string(args[1]) : DELTA_T_NPY;
        const std::string kasi = args.size() == 3 ? std::string(args[2]) : KASI_SOLAR_TERMS_TSV;
        const auto all = terms(DeltaT(delta_t), kasi, last_year);
        std::ostringstream text;
        if (mode == "--instants") {
            print_instants(all, text);
        } else if (mode == "--report") {
            print_report(all, text);
        } else {
            print_header(all, text);
        }
        lunisolar::generation::print_trimmed(text.str(), std::cout);
    } catch (const std::exception& error) {
        std::cerr << "derive_solar_terms: " << error.what() << '\n';
        return 1;
    }
}
