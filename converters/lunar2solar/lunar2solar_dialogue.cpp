#include "lunar2solar_dialogue.h"

#include <lunisolar/calendar.h>

#include "converter_range.h"
#include "dialogue.h"

namespace lunisolar {
namespace {

using converters::Console;
using converters::Next;
using converters::Reading;
using Status = Reading::Status;

inline constexpr int dangi_offset = 2333;  // Dangi year = solar year + 2333

// The lunar date as it was read, with the solar date of the day it names.
void print_conversion(Console& io, LunarDate read, const CalendarDay& day) {
    const Ganji year = day.year_name;
    io.print<"Lunar date       : %d[%s] %s %d. %d. [%s]">(
        read.year, romanized(year), animal(year), read.month, read.day, romanized(day.day_name));
    io.print<"\nSolar date       : %d(%d). %d. %d. %s\n">(
        day.solar.year, day.solar.year + dangi_offset, day.solar.month, day.solar.day,
        weekday_name(day.weekday));
}

// The day a lunar date names: a day of 0 or less counts back from the first day of the month,
// into the days before the table if need be, which have no lunar date of their own here.
std::optional<CalendarDay> named_day(LunarDate read) {
    if (read.day >= 1) return calendar_day(read);
    const std::optional<std::chrono::sys_days> day = day_counted(read);
    if (!day) return std::nullopt;
    const SolarDate solar = solar_date(*day);
    return CalendarDay{solar, read, weekday_of(solar), year_ganji(read.year), day_ganji(solar)};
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
    if (year.value < converters::first_year || year.value > converters::last_year)
        return Next::stop;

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
    const LunarDate read{year.value, month.value, day.value, leap.value == 1};
    const std::optional<CalendarDay> found = named_day(read);
    if (!found) return Next::pass;  // no such month, or a day past its end
    print_conversion(io, read, *found);
    return Next::pass;
}

}  // namespace

bool lunar2solar_dialogue(std::istream& in, std::ostream& out) {
    return converters::run_passes(in, out, pass);
}

}  // namespace lunisolar
