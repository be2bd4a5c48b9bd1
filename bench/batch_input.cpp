// Writes a batch of answers for the converters: every solar date of the range ("solar") or
// every lunar date of the table with its leap flag ("lunar"), COPIES times over, then a year
// that ends the program.
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "lunar_table.h"
#include "solar.h"

int main(int argc, char** argv) {
    using namespace calendar;
    const bool lunar = argc > 1 && std::strcmp(argv[1], "lunar") == 0;
    const int copies = argc > 2 ? std::atoi(argv[2]) : 1;
    std::ios::sync_with_stdio(false);
    for (int copy = 0; copy < copies; ++copy) {
        for (std::int16_t year = FIRST_YEAR; year <= LAST_YEAR; ++year) {
            if (lunar) {
                const std::size_t row = row_index(year);
                for (std::int16_t slot = 0; slot < month_count(lunar_month_table[row]); ++slot) {
                    const MonthCode code = lunar_month_table[row][static_cast<std::size_t>(slot)];
                    for (int day = 1; day <= slot_days(code); ++day) {
                        std::cout << year << ' ' << month_of_slot(row, slot) << ' ' << day << ' '
                                  << (is_leap_code(code) ? 1 : 0) << '\n';
                    }
                }
                continue;
            }
            const MonthLengths lengths = set_february(year);
            for (int month = 1; month <= 12; ++month) {
                const int first = year == FIRST_YEAR && month == 1 ? 30 : 1;
                for (int day = first; day <= lengths[static_cast<std::size_t>(month - 1)]; ++day) {
                    std::cout << year << ' ' << month << ' ' << day << '\n';
                }
            }
        }
    }
    std::cout << "0\n";
    return 0;
}
