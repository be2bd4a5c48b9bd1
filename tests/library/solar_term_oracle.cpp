// The solar terms' computation against an independent ephemeris: Swiss Ephemeris, from JPL's
// DE431 (libswe-dev with swe-basic-data). It reads the computed instants that
// `derive_solar_terms --instants` prints, a term a line ("YEAR INDEX LONGITUDE JD_TT"), finds
// where Swiss Ephemeris puts the Sun's apparent longitude at each, and fails where they are more
// than 2 s apart in dynamical time.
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

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: derive_solar_terms --instants | solar_term_oracle EPHEMERIS_FOLDER\n";
        return 2;
    }
    swe_set_ephe_path(argv[1]);  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    std::array<char, AS_MAXCH> error{};
    std::array<double, 6> sun{};
    // The ephemeris's files, not its analytical fallback.
    if ((swe_calc(2451545.0, SE_SUN, SEFLG_SWIEPH, sun.data(), error.data()) & SEFLG_SWIEPH) == 0) {
        std::cerr << "solar_term_oracle: no ephemeris files in " << argv[1] << ": " << error.data()
                  << '\n';
        return 1;
    }
    constexpr double limit = 2.0;
    double worst = 0;
    double sum2 = 0;
    int terms = 0;
    int beyond = 0;
    std::string worst_term;
    for (std::string line; std::getline(std::cin, line);) {
        int year = 0;
        int index = 0;
        double longitude = 0;
        double jd = 0;
        std::istringstream fields(line);
        if (!(fields >> year >> index >> longitude >> jd)) {
            std::cerr << "solar_term_oracle: not a term: " << line << '\n';
            return 1;
        }
        const double oracle = swe_solcross(longitude, jd - 2.0, SEFLG_SWIEPH, error.data());
        if (oracle < jd - 2.0) {
            std::cerr << "solar_term_oracle: " << error.data() << '\n';
            return 1;
        }
        const double seconds = (jd - oracle) * 86400.0;
        sum2 += seconds * seconds;
        ++terms;
        if (std::fabs(seconds) > limit) {
            ++beyond;
            std::cout << "beyond " << limit << " s: " << line << ": " << seconds << " s\n";
        }
        if (std::fabs(seconds) > std::fabs(worst)) {
            worst = seconds;
            worst_term = std::to_string(year) + " term " + std::to_string(index);
        }
    }
    std::cout << terms << " terms: the computation less Swiss Ephemeris, rms " << std::fixed
              << std::setprecision(3) << (terms > 0 ? std::sqrt(sum2 / terms) : 0.0)
              << " s, at most " << worst << " s (" << worst_term << ")\n";
    return terms > 0 && beyond == 0 ? 0 : 1;
}
