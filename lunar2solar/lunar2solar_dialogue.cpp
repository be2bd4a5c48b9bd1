#include "lunar2solar_dialogue.h"

#include <lunisolar/calendar.h>

#include "console.h"

namespace lunisolar {
namespace {

using console::Console;
using console::Next;
using console::Reading;
using Status = Reading::Status;
using detail::FIRST_YEAR;
using detail::LAST_YEAR;

inline constexpr int DANGI_OFFSET = 2333;  // Dangi year = solar year + 2333

// The lunar date as it was read, with the solar date of the day it names: a day of 0 or less
// counts back from the first day of the lunar month.
void print_conversion(Console& io, LunarDate read, SolarDate first_of_month) {
    const std::chrono::sys_days day =
        std::chrono::sys_days{std::chrono::year_month_day(first_of_month)} +
        std::chrono::days{read.day - 1};
    const SolarDate solar = solar_date(day);
    const Ganji year = year_ganji(read.year);
    io.print<"Lunar date       : %d[%s] %s %d. %d. [%s]">(
        read.year, romanized(year), animal(year), read.month, read.day, romanized(day_ganji(day)));
    io.print<"\nSolar date       : %d(%d). %d. %d. %s\n">(solar.year, solar.year + DANGI_OFFSET,
                                                          solar.month, solar.day,
                                                          weekday_name(std::chrono::weekday{day}));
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

    if (leap.value != 0 && leap.value != 1) return Next::pass;
    const LunarDate read{static_cast<std::int16_t>(year.value),
                         static_cast<std::int16_t>(month.value),
                         static_cast<std::int16_t>(day.value), leap.value == 1};
    // A day of 0 or less is taken, counting back; a day past the month's end is not.
    const std::optional<SolarDate> first = to_solar({read.year, read.month, 1, read.leap});
    if (!first || read.day > lunar_month_days(read.year, read.month, read.leap)) return Next::pass;
    print_conversion(io, read, *first);
    return Next::pass;
}

}  // namespace

bool lunar2solar_dialogue(std::istream& in, std::ostream& out) {
    return console::run_passes(in, out, pass);
}

}  // namespace lunisolar
