// Prints the days on which our calendar and ICU's Korean calendar differ, as a Markdown table.
//
//     icu_departures [FIRST LAST]      dates as YYYY-MM-DD within the table
#include <charconv>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/icu_comparison.h"

namespace {

using lunisolar::SolarDate;
using lunisolar::testing::day_number;

// A number of exactly `digits` digits at the front of `text`, taken off it.
bool take_number(std::string_view& text, std::size_t digits, int& value) {
    if (text.size() < digits) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + digits, value);
    if (error != std::errc{} || end != text.data() + digits) return false;
    text.remove_prefix(digits);
    return true;
}

bool take_dash(std::string_view& text) {
    if (!text.starts_with('-')) return false;
    text.remove_prefix(1);
    return true;
}

bool parse_date(std::string_view text, std::int32_t& dn) {
    int y = 0;
    int m = 0;
    int d = 0;
    if (!take_number(text, 4, y) || !take_dash(text) || !take_number(text, 2, m) ||
        !take_dash(text) || !take_number(text, 2, d) || !text.empty()) {
        return false;
    }
    const SolarDate date{y, m, d};
    if (!lunisolar::is_valid(date)) return false;
    dn = day_number(date);
    return true;
}

std::string iso(std::int32_t dn) {
    const SolarDate s = lunisolar::solar_date(lunisolar::testing::sys_days_of(dn));
    std::ostringstream text;
    text << std::setfill('0') << std::setw(4) << s.year << '-' << std::setw(2) << s.month << '-'
         << std::setw(2) << s.day;
    return text.str();
}

std::string lunar(const lunisolar::testing::IcuLunarDate& d) {
    return std::to_string(d.year) + '-' + (d.leap ? "leap " : "") + std::to_string(d.month) + '-' +
           std::to_string(d.day);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::int32_t table_first = day_number(lunisolar::first_solar_day);
    const std::int32_t table_last = day_number(lunisolar::last_solar_day);
    std::int32_t first = table_first;
    std::int32_t last = table_last;
    const std::vector<std::string_view> args(argv, argv + argc);
    if (argc != 1 && (argc != 3 || !parse_date(args[1], first) || !parse_date(args[2], last) ||
                      first < table_first || last > table_last || first > last)) {
        std::cerr << "usage: " << args[0] << " [FIRST LAST]  (YYYY-MM-DD, " << iso(table_first)
                  << " to " << iso(table_last) << ")\n";
        return 2;
    }
    const lunisolar::testing::Comparison c = lunisolar::testing::compare_with_icu({first, last});
    std::cout << "Our calendar against ICU " << U_ICU_VERSION << "'s Korean calendar, "
              << iso(first) << " to " << iso(last) << ": " << c.compared << " days compared, "
              << c.agreed << " agree, " << c.compared - c.agreed << " differ.\n\n";
    if (c.departures.empty()) return 0;
    std::cout << "| from | to | days | ours on the first day | ICU on the first day |\n"
              << "|---|---|---|---|---|\n";
    for (const lunisolar::testing::Departure& d : c.departures) {
        std::cout << "| " << iso(d.first) << " | " << iso(d.last) << " | " << d.last - d.first + 1
                  << " | " << lunar(d.ours) << " | " << lunar(d.icu) << " |\n";
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
} catch (const std::exception& e) {
    std::cerr << "icu_departures: " << e.what() << '\n';
    return 1;
}
