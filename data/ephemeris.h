// The ephemeris of the generators in data/ (ERFA; floating point, which the library has none
// of): the Sun's apparent longitude and the instants of the solar terms, the Moon's and the new
// moons, and the time scales from TT to Korea's clocks.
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
#pragma once

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace lunisolar::ephemeris {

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
inline double wrapped(double degrees) {
    return degrees - 360.0 * std::floor((degrees + 180.0) / 360.0);
}

// ERFA's Earth at TT Julian day jd1 + jd2: heliocentric and barycentric position (au) and
// velocity (au a day).
struct Earth {
    double heliocentric[2][3];
    double barycentric[2][3];
};
inline Earth earth_at(double jd1, double jd2) {
    Earth earth{};
    eraEpv00(jd1, jd2, earth.heliocentric, earth.barycentric);
    return earth;
}

// The apparent direction of a body seen from the Earth's centre: its geocentric position (au)
// less its barycentric velocity (au a day) over the time its light takes, turned by the
// aberration of the Earth's barycentric velocity; and its longitude in the mean ecliptic and
// equinox of date, in degrees.
inline double mean_longitude(const Earth& earth, std::array<double, 3> position,
                             const std::array<double, 3>& velocity, double jd1, double jd2) {
    const double distance = eraPm(position.data());
    const double light_days = distance * ERFA_AULT / ERFA_DAYSEC;
    std::array<double, 3> earth_velocity{};  // in units of c
    for (std::size_t k = 0; k < 3; ++k) {
        position[k] -= velocity[k] * light_days;
        earth_velocity[k] = earth.barycentric[1][k] * ERFA_AULT / ERFA_DAYSEC;
    }
    std::array<double, 3> direction{};
    double length = 0;
    eraPn(position.data(), &length, direction.data());
    std::array<double, 3> apparent{};
    eraAb(direction.data(), earth_velocity.data(),
          std::hypot(earth.heliocentric[0][0], earth.heliocentric[0][1], earth.heliocentric[0][2]),
          std::sqrt(1.0 - eraPdp(earth_velocity.data(), earth_velocity.data())), apparent.data());
    double ecliptic[3][3];
    eraEcm06(jd1, jd2, ecliptic);
    std::array<double, 3> in_ecliptic{};
    eraRxp(ecliptic, apparent.data(), in_ecliptic.data());
    return std::atan2(in_ecliptic[1], in_ecliptic[0]) * ERFA_DR2D;
}

// The Sun's apparent longitude in the mean ecliptic and equinox of date: its geocentric position
// is the Earth's heliocentric one turned round, its barycentric velocity the Earth's barycentric
// less its heliocentric.
inline double sun_mean_longitude(const Earth& earth, double jd1, double jd2) {
    std::array<double, 3> position{};
    std::array<double, 3> velocity{};
    for (std::size_t k = 0; k < 3; ++k) {
        position[k] = -earth.heliocentric[0][k];
        velocity[k] = earth.barycentric[1][k] - earth.heliocentric[1][k];
    }
    return mean_longitude(earth, position, velocity, jd1, jd2);
}

// The Sun's apparent geocentric ecliptic longitude, true equinox of date (the nutation in
// longitude added), in degrees, at TT Julian day jd1 + jd2.
inline double apparent_longitude(double jd1, double jd2) {
    double dpsi = 0;
    double deps = 0;
    eraNut06a(jd1, jd2, &dpsi, &deps);
    return sun_mean_longitude(earth_at(jd1, jd2), jd1, jd2) + dpsi * ERFA_DR2D;
}

// The Moon's apparent longitude less the Sun's, degrees, -180 to 180: ERFA's Moon (eraMoon98, a
// truncated series of ELP, some 5 s rms and at most 35 s in the instant of a new moon), its
// barycentric velocity its geocentric one and the Earth's. The nutation, a turn about the
// ecliptic's pole, moves both alike.
inline double moon_elongation(double jd1, double jd2) {
    const Earth earth = earth_at(jd1, jd2);
    double moon[2][3];
    eraMoon98(jd1, jd2, moon);
    std::array<double, 3> position{};
    std::array<double, 3> velocity{};
    for (std::size_t k = 0; k < 3; ++k) {
        position[k] = moon[0][k];
        velocity[k] = moon[1][k] + earth.barycentric[1][k];
    }
    return wrapped(mean_longitude(earth, position, velocity, jd1, jd2) -
                   sun_mean_longitude(earth, jd1, jd2));
}

// The TT Julian day, as whole day and fraction, of the new moon nearest a guess within a week of
// it, to 1 ms.
inline std::array<double, 2> new_moon(std::array<double, 2> guess) {
    constexpr double DEGREES_A_DAY = 360.0 / 29.530588853;
    auto [jd1, jd2] = guess;
    for (int step = 0; step < 100; ++step) {
        const double days = -moon_elongation(jd1, jd2) / DEGREES_A_DAY;
        jd2 += days;
        if (std::fabs(days) < 1e-8) return {jd1, jd2};
    }
    throw std::runtime_error("no new moon");
}

// The TT Julian day, as whole day and fraction, at which the Sun's apparent longitude is
// `degrees`, from a guess within a few days of it.
inline std::array<double, 2> crossing(double degrees, std::array<double, 2> guess) {
    constexpr double DEGREES_A_DAY = 360.0 / 365.2422;
    auto [jd1, jd2] = guess;
    for (int step = 0; step < 50; ++step) {
        const double days = wrapped(degrees - apparent_longitude(jd1, jd2)) / DEGREES_A_DAY;
        jd2 += days;
        if (std::fabs(days) < 1e-8) return {jd1, jd2};
    }
    throw std::runtime_error("no crossing of " + std::to_string(degrees));
}

// TT less UTC (UT1 before 1972) at a TT Julian day, in seconds.
inline double tt_minus_utc(const DeltaT& delta_t, double jd1, double jd2) {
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

// The instant in UTC, in seconds from 1970, of a TT Julian day.
inline double utc_seconds(const DeltaT& delta_t, std::array<double, 2> tt) {
    return (tt[0] - UNIX_EPOCH_JD + tt[1]) * DAY_SECONDS - tt_minus_utc(delta_t, tt[0], tt[1]);
}

// Korea's calendar time less UTC at an instant in UTC (seconds from 1970), in seconds: UTC+8
// before 1912-01-01 00:00 in that time, UTC+9 from then.
inline double korea_offset(double utc) {
    constexpr double UTC_1912 = (-21'185.0 * 24 - 8) * 3600;
    return utc < UTC_1912 ? 8 * 3600.0 : 9 * 3600.0;
}

// The day, from 1970, in Korea's calendar time, of an instant in UTC (seconds from 1970).
inline std::int64_t korea_day(double utc) {
    return static_cast<std::int64_t>(std::floor((utc + korea_offset(utc)) / DAY_SECONDS));
}

// A time in seconds from 1970 as "YYYY-MM-DD HH:MM", or to the tenth of a second when asked.
inline std::string civil(double seconds, bool tenths = false) {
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

}  // namespace lunisolar::ephemeris
