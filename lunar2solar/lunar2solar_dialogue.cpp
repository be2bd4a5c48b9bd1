#include "lunar2solar_dialogue.h"

#include "console.h"
#include "lunar_to_solar.h"

namespace calendar {
namespace {

using Status = Reading::Status;

enum class Next : bool { pass, stop };

void print_conversion(Console& io, std::int16_t year, std::int16_t month, std::int16_t day,
                      bool leap) {
    const SolarDate solar = lunar_to_solar(year, month, day, leap);
    const CycleName& year_names = year_name(year);
    const CycleName& day_names = day_name(solar.day_number);
    io.print<"Lunar date       : %d[%s-%s] %s %d. %d. [%s-%s]">(
        year, year_names.stem, year_names.branch, year_names.animal, month, day, day_names.stem,
        day_names.branch);
    io.print<"\nSolar date       : %d(%d). %d. %d. %s\n">(solar.year, solar.year + DANGI_OFFSET,
                                                          solar.month, solar.day,
                                                          weekday_name(solar.day_number));
}

// A prompt that got no number: the end of the input ends the program, anything else starts the
// pass again in silence.
Next no_number(const Reading& reading) {
    return reading.status == Status::end ? Next::stop : Next::pass;
}

Next pass(Console& io) {
    io.print<"\nYear [1881-2043] : ">();
    const Reading year = io.read_number();
    if (year.status != Status::number) return no_number(year);
    if (year.value < FIRST_YEAR || year.value > LAST_YEAR) return Next::stop;

    io.print<"Month [1-12]     : ">();
    const Reading month = io.read_int16();
    if (month.status != Status::number) return no_number(month);
    io.print<"Day [1-29/30]    : ">();
    const Reading day = io.read_int16();
    if (day.status != Status::number) return no_number(day);
    io.print<"Leap Month [0/1] : ">();
    const Reading leap = io.read_int16();
    if (leap.status != Status::number) return no_number(leap);

    const auto y = static_cast<std::int16_t>(year.value);
    const auto m = static_cast<std::int16_t>(month.value);
    const auto d = static_cast<std::int16_t>(day.value);
    if (m < 1 || m > 12 || (leap.value != 0 && leap.value != 1)) return Next::pass;
    const std::size_t row = row_index(y);
    const bool is_leap = leap.value == 1;
    if (is_leap && leap_slot[row] != m) return Next::pass;  // the year has no such leap month
    const auto slot = static_cast<std::size_t>(slot_of_month(row, m, is_leap));
    if (d > slot_days(lunar_month_table[row][slot])) return Next::pass;

    print_conversion(io, y, m, d, is_leap);
    return Next::pass;
}

}  // namespace

bool lunar2solar_dialogue(std::istream& in, std::ostream& out) {
    Console io(in, out);
    while (io.ok() && pass(io) == Next::pass) {
    }
    return io.flush();
}

}  // namespace calendar
