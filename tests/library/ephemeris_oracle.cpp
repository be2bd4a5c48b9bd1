// The ephemeris of data/ against an independent one: Swiss Ephemeris, from JPL's DE431
// (libswe-dev with swe-basic-data). It reads the computed instants, in TT, a line each, that
//     derive_solar_terms --instants   prints for the solar terms ("YEAR INDEX LONGITUDE JD_TT")
//     rebuild_months --new-moons      prints for the new moons ("JD_TT"),
// finds where Swiss Ephemeris puts each, and fails where they are further apart than 2 s for a
// term, 60 s for a new moon:
//     ephemeris_oracle EPHEMERIS_FOLDER terms|new-moons < INSTANTS
//
// Swiss Ephemeris is under the AGPL: it is linked into this test alone, which is built for the
// project's checks and never installed or packaged.
#include <swephexp.h>

#include <array>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Swiss Ephemeris's new moon nearest a TT Julian day, by Newton's method on the Moon's apparent
// longitude less the Sun's.
double new_moon(double jd, std::array<char, AS_MAXCH>& error) {
    for (int step = 0; step < 20; ++step) {
        std::array<double, 6> moon{};
        std::array<double, 6> sun{};
        swe_calc(jd, SE_MOON, SEFLG_SWIEPH | SEFLG_SPEED, moon.data(), error.data());
        swe_calc(jd, SE_SUN, SEFLG_SWIEPH | SEFLG_SPEED, sun.data(), error.data());
        const double elongation = std::remainder(moon[0] - sun[0], 360.0);
        const double days = elongation / (moon[3] - sun[3]);
        jd -= days;
        if (std::fabs(days) < 1e-9) break;
    }
    return jd;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() != 2 || (args[1] != "terms" && args[1] != "new-moons")) {
        std::cerr << "usage: ephemeris_oracle EPHEMERIS_FOLDER terms|new-moons < INSTANTS\n";
        return 2;
    }
    const bool terms = args[1] == "terms";
    const std::string folder(args[0]);
    swe_set_ephe_path(folder.c_str());
    std::array<char, AS_MAXCH> error{};
    std::array<double, 6> sun{};
    // The ephemeris's files, not its analytical fallback.
    if ((swe_calc(2451545.0, SE_SUN, SEFLG_SWIEPH, sun.data(), error.data()) & SEFLG_SWIEPH) == 0) {
        std::cerr << "ephemeris_oracle: no ephemeris files in " << folder << ": " << error.data()
                  << '\n';
        return 1;
    }
    const double limit = terms ? 2.0 : 60.0;
    double worst = 0;
    double sum2 = 0;
    int count = 0;
    int beyond = 0;
    std::string worst_line;
    for (std::string line; std::getline(std::cin, line);) {
        int year = 0;
        int index = 0;
        double longitude = 0;
        double jd = 0;
        std::istringstream fields(line);
        if (terms ? !(fields >> year >> index >> longitude >> jd) : !(fields >> jd)) {
            std::cerr << "ephemeris_oracle: not an instant: " << line << '\n';
            return 1;
        }
        const double oracle = terms ? swe_solcross(longitude, jd - 2.0, SEFLG_SWIEPH, error.data())
                                    : new_moon(jd, error);
        if (oracle < jd - 2.0) {
            std::cerr << "ephemeris_oracle: " << error.data() << '\n';
            return 1;
        }
        const double seconds = (jd - oracle) * 86400.0;
        sum2 += seconds * seconds;
        ++count;
        if (std::fabs(seconds) > limit) {
            ++beyond;
            std::cout << "beyond " << limit << " s: " << line << ": " << seconds << " s\n";
        }
        if (std::fabs(seconds) > std::fabs(worst)) {
            worst = seconds;
            worst_line = line;
        }
    }
    std::cout << count << (terms ? " terms" : " new moons")
              << ": the computation less Swiss Ephemeris, rms " << std::fixed
              << std::setprecision(3) << (count > 0 ? std::sqrt(sum2 / count) : 0.0)
              << " s, at most " << worst << " s (" << worst_line << ")\n";
    return count > 0 && beyond == 0 ? 0 : 1;
}
