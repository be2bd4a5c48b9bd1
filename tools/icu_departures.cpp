// Prints the days on which our calendar and ICU's Korean calendar differ, as a Markdown table.
//
//     icu_departures [FIRST LAST]      dates as YYYY-MM-DD, 1881-01-30 to 2044-01-29
#include <cstdio>
#include <cstdlib>
#include <string>

#include "icu_comparison.h"

namespace {

using calendar::SolarDate;

bool parse_date(const char* text, std::int32_t& dn) {
    int y = 0, m = 0, d = 0;
    char end = 0;
    if (std::sscanf(text, "%4d-%2d-%2d%c", &y, &m, &d, &end) != 3 || m < 1 || m > 12 || d < 1 ||
        d > calendar::set_february(static_cast<std::int16_t>(y))[static_cast<std::size_t>(m - 1)]) {
        return false;
    }
    dn = calendar::day_number(static_cast<std::int16_t>(y), static_cast<std::int16_t>(m),
                              static_cast<std::int16_t>(d));
    return true;
}

std::string iso(std::int32_t dn) {
    const SolarDate s = calendar::solar_date_of_day_number(dn);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", s.year, s.month, s.day);
    return text;
}

std::string lunar(const calendar::testing::IcuLunarDate& d) {
    return std::to_string(d.year) + '-' + (d.leap ? "leap " : "") + std::to_string(d.month) + '-' +
           std::to_string(d.day);
}

}  // namespace

int main(int argc, char** argv) {
    const std::int32_t table_first = calendar::EPOCH_DAY_NUMBER;
    const std::int32_t table_last = calendar::day_number(2044, 1, 29);
    std::int32_t first = table_first;
    std::int32_t last = table_last;
    if (argc != 1 && (argc != 3 || !parse_date(argv[1], first) || !parse_date(argv[2], last) ||
                      first < table_first || last > table_last || first > last)) {
        std::fprintf(stderr, "usage: %s [FIRST LAST]  (YYYY-MM-DD, 1881-01-30 to 2044-01-29)\n",
                     argv[0]);
        return 2;
    }
    const calendar::testing::Comparison c = calendar::testing::compare_with_icu(first, last);
    std::printf(
        "Our calendar against ICU %s's Korean calendar, %s to %s: %d days compared, "
        "%d agree, %d differ.\n\n",
        U_ICU_VERSION, iso(first).c_str(), iso(last).c_str(), c.compared, c.agreed,
        c.compared - c.agreed);
    if (c.departures.empty()) return 0;
    std::printf("| from | to | days | ours on the first day | ICU on the first day |\n");
    std::printf("|---|---|---|---|---|\n");
    for (const calendar::testing::Departure& d : c.departures) {
        std::printf("| %s | %s | %d | %s | %s |\n", iso(d.first).c_str(), iso(d.last).c_str(),
                    d.last - d.first + 1, lunar(d.ours).c_str(), lunar(d.icu).c_str());
    }
    return 0;
}
