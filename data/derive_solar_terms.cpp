// Computes the instant of each of the 24 solar terms of the solar years 1881-2051 with ERFA (the
// IAU's SOFA routines), takes KASI's published minute where it published one, and prints the
// header that the library includes, laid out as detail/solar_term_types.h says:
//     build/data/derive_solar_terms > include/lunisolar/detail/generated/solar_terms.h
// Its other outputs, for the checks and the documents:
//     derive_solar_terms --instants   each term's computed instant in TT, a line each
//     derive_solar_terms --report     KASI's minutes against the computation; the terms near
//                                     midnight
// The files it reads are named at build time (data/CMakeLists.txt), or given after the mode:
// the ΔT table (Table-S15.2020.txt.npy, from python3-skyfield's delta_t.npz) and KASI's record
// (data/kasi-solar-terms.tsv).
//
// The computation, in dynamical time (TT, taken for TDB: they differ by 2 ms at most):
// - the Earth's heliocentric and barycentric position and velocity, eraEpv00 (within 5 km of
//   JPL's DE405 over 1900-2100: 0.007" as seen from the Earth);
// - the Sun's geocentric position at the time its light left it, the Sun's own barycentric
//   motion over that time (about 8 minutes) taken off;
// - the aberration of its light by the Earth's barycentric velocity, eraAb (relativistic);
// - into the mean ecliptic and equinox of date, eraEcm06 (IAU 2006 precession with the frame
//   bias), and the nutation in longitude added, eraNut06a (IAU 2000A): the apparent longitude,
//   true equinox of date;
// - the instant where that longitude is the term's, by Newton's method, to 1 ms.
// The Sun's longitude moves 1" in 24 s; the error of the chain is below 0.02" (0.5 s).
//
// Then the instant in UTC, rounded to the nearest minute:
// - before 1972, UT1 = TT - ΔT, ΔT from the cubic splines of Stephenson, Morrison and
//   Hohenkerk (2016), "Measurement of the Earth's rotation: 720 BC to AD 2015", Proc. R. Soc.
//   A 472: 20160404, Table S15 as updated in 2020 (to 2019.0), as python3-skyfield ships it;
// - from 1972, UTC = TT - 32.184 s - (TAI - UTC), the leap seconds of IERS Bulletin C as ERFA's
//   eraDat holds them (37 s since 2017);
// - after the last of them, the prediction that no leap second comes: TT - UTC stays 69.184 s
//   (IERS Bulletin C has announced none since 2017, and the CGPM's Resolution 4 of 2022 ends
//   them by 2035). UT1 has stayed within 0.3 s of that UTC since 2017.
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

#include "header_writer.h"

namespace {

namespace d = lunisolar::detail;

constexpr const auto& TERM_NAMES = d::SOLAR_TERM_HANGUL;

constexpr double UNIX_EPOCH_JD = 2440587.5;
constexpr double DAY_SECONDS = 86400.0;
constexpr double TT_MINUS_TAI = 32.184;

// The cubic splines of ΔT (seconds) over spans of years, from a NumPy array of 6 rows: each
// span's first and last year, then the coefficients of t³, t², t and 1, t from 0 to 1 over it.
class DeltaT {
  public:
    explicit DeltaT(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
        if (bytes.size() < 10 || bytes.compare(0, 6, "\x93NUMPY") != 0)
            throw std::runtime_error(path + ": not a NumPy array");
        const auto header_size = static_cast<std::size_t>(
            static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8U);
        const std::string header = bytes.substr(10, header_size);
        const std::size_t shape = header.find("'shape': (6, ");
        if (header.find("'descr': '<f8'") == std::string::npos ||
            header.find("'fortran_order': False") == std::string::npos ||
            shape == std::string::npos)
            throw std::runtime_error(path + ": not 6 rows of little-endian doubles");
        spans_ = std::stoul(header.substr(shape + std::strlen("'shape': (6, ")));
        const std::size_t data = 10 + header_size;
        if (bytes.size() != data + 6 * spans_ * sizeof(double))
            throw std::runtime_error(path + ": the wrong size");
        values_.resize(6 * spans_);
        std::memcpy(values_.data(), bytes.data() + data, values_.size() * sizeof(double));
    }

    // ΔT at a year (with its fraction), within the splines' years.
    [[nodiscard]] double at(double year) const {
        for (std::size_t i = 0; i < spans_; ++i) {
            const double first = row(0, i);
            const double last = row(1, i);
            if (year >= first && year < last) {
                const double t = (year - first) / (last - first);
                return ((row(2, i) * t + row(3, i)) * t + row(4, i)) * t + row(5, i);
            }
        }
        throw std::runtime_error("no ΔT for " + std::to_string(year));
    }

  private:
    [[nodiscard]] double row(std::size_t r, std::size_t i) const { return values_[r * spans_ + i]; }

    std::size_t spans_ = 0;
    std::vector<double> values_;
};

// Degrees to [-180, 180).
double wrapped(double degrees) { return degrees - 360.0 * std::floor((degrees + 180.0) / 360.0); }

// The Sun's apparent geocentric ecliptic longitude, true equinox of date, in degrees, at TT
// Julian day jd1 + jd2. (ERFA's arrays are C's.)
double apparent_longitude(double jd1, double jd2) {
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(jd1, jd2, heliocentric, barycentric);
    double sun[3];
    double velocity[3];  // the Earth's, in units of c
    double distance = eraPm(heliocentric[0]);
    const double light_days = distance * ERFA_AULT / ERFA_DAYSEC;
    for (std::size_t k = 0; k < 3; ++k) {
        // Where the Sun was when its light left it: its barycentric velocity is the Earth's
        // barycentric less its heliocentric.
        sun[k] = -heliocentric[0][k] - (barycentric[1][k] - heliocentric[1][k]) * light_days;
        velocity[k] = barycentric[1][k] * ERFA_AULT / ERFA_DAYSEC;
    }
    double direction[3];
    eraPn(sun, &distance, direction);
    double apparent[3];
    eraAb(direction, velocity, distance, std::sqrt(1.0 - eraPdp(velocity, velocity)), apparent);
    double ecliptic[3][3];
    eraEcm06(jd1, jd2, ecliptic);
    double in_ecliptic[3];
    eraRxp(ecliptic, apparent, in_ecliptic);
    double dpsi = 0;
    double deps = 0;
    eraNut06a(jd1, jd2, &dpsi, &deps);
    return (std::atan2(in_ecliptic[1], in_ecliptic[0]) + dpsi) * ERFA_DR2D;
}

// The TT Julian day, as whole day and fraction, at which the Sun's apparent longitude is
// `degrees`, from a guess within a few days of it.
std::array<double, 2> crossing(double degrees, std::array<double, 2> guess) {
    constexpr double DEGREES_A_DAY = 360.0 / 365.2422;
    auto [jd1, jd2] = guess;
    for (int step = 0; step < 50; ++step) {
        const double days = wrapped(degrees - apparent_longitude(jd1, jd2)) / DEGREES_A_DAY;
        jd2 += days;
        if (std::fabs(days) < 1e-8) return {jd1, jd2};
    }
    throw std::runtime_error("no crossing of " + std::to_string(degrees));
}

// A computed term: its TT Julian day, and its instant in UTC, in seconds from 1970.
struct Instant {
    std::array<double, 2> tt;
    double utc_seconds;
};

// TT less UTC (UT1 before 1972) at a TT Julian day, in seconds.
double tt_minus_utc(const DeltaT& delta_t, double jd1, double jd2) {
    int year = 0;
    int month = 0;
    int day = 0;
    double fraction = 0;
    if (eraJd2cal(jd1, jd2, &year, &month, &day, &fraction) != 0)
        throw std::runtime_error("no calendar date");
    if (year < 1972) return delta_t.at(2000.0 + (jd1 - ERFA_DJ00 + jd2) / ERFA_DJY);
    double tai_minus_utc = 0;
    // Status 1, a year past ERFA's leap seconds: the last of them holds, as predicted.
    if (eraDat(year, month, day, fraction, &tai_minus_utc) < 0)
        throw std::runtime_error("no leap seconds");
    return TT_MINUS_TAI + tai_minus_utc;
}

std::vector<Instant> compute(const DeltaT& delta_t) {
    std::vector<Instant> instants;
    for (int year = d::SOLAR_TERM_FIRST_YEAR; year <= d::SOLAR_TERM_LAST_YEAR; ++year) {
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
std::vector<std::optional<std::int64_t>> published(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    std::vector<std::optional<std::int64_t>> minutes(d::SOLAR_TERM_COUNT);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kst;
        std::string name;
        std::string source;
        std::string note;
        std::getline(fields, kst, '\t');
        std::getline(fields, name, '\t');
        std::getline(fields, source, '\t');
        std::getline(fields, note);
        if (!note.empty()) continue;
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

std::vector<Term> terms(const DeltaT& delta_t, const std::string& kasi) {
    const auto instants = compute(delta_t);
    const auto kasi_minutes = published(kasi);
    std::vector<Term> result;
    for (std::size_t n = 0; n < instants.size(); ++n) {
        const auto minute =
            static_cast<std::int64_t>(std::floor(instants[n].utc_seconds / 60 + 0.5));
        result.push_back({d::SOLAR_TERM_FIRST_YEAR + static_cast<int>(n / 24),
                          static_cast<int>(n % 24), instants[n], minute, kasi_minutes[n]});
    }
    return result;
}

// Korea's calendar time, in minutes from 1970, of a minute in UTC of a year: UTC+8 before 1912,
// UTC+9 from 1912.
std::int64_t calendar_offset(int year) { return year < 1912 ? 8 * 60 : 9 * 60; }

// A time in seconds from 1970 as "YYYY-MM-DD HH:MM", or to the tenth of a second when asked.
std::string civil(double seconds, bool tenths = false) {
    constexpr std::int64_t DAY_TENTHS = 864'000;
    const std::int64_t total = std::llround(seconds * 10);
    const std::int64_t days = total / DAY_TENTHS - (total % DAY_TENTHS < 0 ? 1 : 0);
    const std::int64_t in_day = total - days * DAY_TENTHS;
    int year = 0;
    int month = 0;
    int day = 0;
    double fraction = 0;
    eraJd2cal(UNIX_EPOCH_JD, static_cast<double>(days), &year, &month, &day, &fraction);
    std::ostringstream text;
    text << std::setfill('0') << std::setw(4) << year << '-' << std::setw(2) << month << '-'
         << std::setw(2) << day << ' ' << std::setw(2) << in_day / 36'000 << ':' << std::setw(2)
         << in_day / 600 % 60;
    if (tenths) text << ':' << std::setw(2) << in_day / 10 % 60 << '.' << in_day % 10;
    return text.str();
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
        const auto offset = static_cast<double>(calendar_offset(term.year) * 60);
        departures += "//   " + term_name(term) + ": " +
                      civil(static_cast<double>(*term.kasi_minute * 60) + offset) + ", computed " +
                      civil(term.computed.utc_seconds + offset, true) + "\n";
    }
    out << R"(// Generated by data/derive_solar_terms with ERFA: do not edit. Remade, where liberfa-dev and
// python3-skyfield are installed, by
//     build/data/derive_solar_terms > include/lunisolar/detail/generated/solar_terms.h
//
// The 24 solar terms of the solar years 1881-2051, each the minute in UTC nearest to the instant
// of the Sun's apparent geocentric ecliptic longitude (true equinox of date) of the term, laid
// out as solar_term_types.h says. The instants: ERFA's Earth (eraEpv00) with light time,
// aberration, IAU 2006 precession and IAU 2000A nutation, in TT; into UT by the ΔT of
// Stephenson, Morrison and Hohenkerk (2016, Table S15 of 2020) before 1972, into UTC by the
// leap seconds from 1972, and after the last of them (2017) by none more.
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
    for (std::size_t n = 0; n < all.size(); ++n) {
        const std::int64_t offset = all[n].minute() - d::solar_term_mean_minute(n);
        if (offset < INT16_MIN || offset > INT16_MAX)
            throw std::runtime_error(term_name(all[n]) + ": beyond an int16 of its mean");
        std::array<char, 2> bytes{};
        d::write_entry(static_cast<std::int16_t>(offset), bytes.data());
        image.append(bytes.data(), bytes.size());
    }
    w.put("alignas(64) inline constexpr char solar_term_offsets_bytes[] =");
    w.end_line();
    w.literal(image);
    w.put(";");
    w.end_line();
    w.put(
        "inline constexpr ByteTable<std::int16_t, solar_term_offsets_bytes> "
        "solar_term_offsets{};");
    w.end_line();
    w.put("static_assert(solar_term_offsets.size == SOLAR_TERM_COUNT);");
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
    for (std::size_t n = 0; n < all.size(); ++n) {
        low = std::min(low, all[n].minute() - d::solar_term_mean_minute(n));
        high = std::max(high, all[n].minute() - d::solar_term_mean_minute(n));
    }
    out << "The minutes less their mean minutes: " << low << " to " << high << "\n";
    out << "Terms within 10 s of 23:59:30 in Korea's calendar time (UTC+8 before 1912):\n";
    for (const Term& term : all) {
        const double local =
            term.computed.utc_seconds + static_cast<double>(calendar_offset(term.year) * 60);
        const double in_day = local - std::floor(local / DAY_SECONDS) * DAY_SECONDS;
        const double from_boundary =
            in_day < DAY_SECONDS / 2 ? in_day + 30 : in_day - (DAY_SECONDS - 30);
        if (std::fabs(from_boundary) > 10) continue;
        const auto offset = static_cast<double>(calendar_offset(term.year) * 60);
        out << "  " << term_name(term) << ": computed " << civil(local, true) << ", the library "
            << civil(static_cast<double>(term.minute() * 60) + offset)
            << (term.kasi_minute ? " (KASI's)" : "") << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const std::string_view mode = args.empty() ? "" : args[0];
    if (args.size() > 3 ||
        (!mode.empty() && mode != "--instants" && mode != "--report" && mode != "--header")) {
        std::cerr
            << "usage: derive_solar_terms [--header|--instants|--report [DELTA_T.npy KASI.tsv]]\n";
        return 2;
    }
    try {
        const std::string delta_t = args.size() == 3 ? std::string(args[1]) : DELTA_T_NPY;
        const std::string kasi = args.size() == 3 ? std::string(args[2]) : KASI_SOLAR_TERMS_TSV;
        const auto all = terms(DeltaT(delta_t), kasi);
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
