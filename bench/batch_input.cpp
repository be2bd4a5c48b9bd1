// Writes a batch of answers for the converters: every solar date of the range ("solar") or
// every lunar date of the table with its leap flag ("lunar"), COPIES times over, then a year
// that ends the program.
#include <lunisolar/calendar.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    using namespace lunisolar;
    const bool lunar = argc > 1 && std::strcmp(argv[1], "lunar") == 0;
    const int copies = argc > 2 ? std::atoi(argv[2]) : 1;
    std::ios::sync_with_stdio(false);
    for (int copy = 0; copy < copies; ++copy) {
        for (int year = 1881; year <= 2043; ++year) {
            for (int month = 1; month <= 12; ++month) {
                if (lunar) {
                    for (const bool leap : {false, true}) {
                        for (int day = 1; day <= lunar_month_days(year, month, leap); ++day) {
                            std::cout << year << ' ' << month << ' ' << day << ' ' << (leap ? 1 : 0)
                                      << '\n';
                        }
                    }
                    continue;
                }
                const int first = year == 1881 && month == 1 ? 30 : 1;
                for (int day = first; is_valid(SolarDate{year, month, day}); ++day) {
                    std::cout << year << ' ' << month << ' ' << day << '\n';
                }
            }
        }
    }
    std::cout << "0\n";
    return 0;
}
