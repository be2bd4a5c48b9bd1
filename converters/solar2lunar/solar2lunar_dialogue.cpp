#include "solar2lunar_dialogue.h"

#include <lunisolar/calendar.h>

#include "converter_range.h"
#include "dialogue.h"

namespace lunisolar {
namespace {

using converters::Console;
using converters::Next;
using converters::Reading;
using Status = Reading::Status;

// The solar date as it was read, with the lunar date of the day it names.
void print_conversion(Console& io, SolarDate read, const CalendarDay& day) {
    const Ganji year = day.year_name;
    io.print<"Solar date       : %d. %d. %d. %s">(read.year, read.month, read.day,
                                                  weekday_name(day.weekday));
    io.print<"\nLunar date       : %d [%s, %s] ">(day.lunar.year, romanized(year), animal(year));
    if (day.lunar.leap) io.print<"(LEAP) ">();
    io.print<"%d. %d. %s\n">(day.lunar.month, day.lunar.day, romanized(day.day_name));
}

// The day that a date of a day 0 or less names, counted back from the first of its month.
std::optional<CalendarDay> counted_back(SolarDate read) {
    const std::optional<std::chrono::sys_days> day = day_counted(read);
    if (!day) return std::nullopt;
    return calendar_day(*day);
}

Next input_error(Console& io) {
    io.print<"\nInput data error !!">();
    return Next::pass;
}

// A prompt that got no number: the end of the input ends the program, anything else is an
// input error.
Next no_number(Console& io, const Reading& reading) {
    return reading.status == Status::end ? Next::stop : input_error(io);
}

Next pass(Console& io) {
    io.print<"\nYear [1881-2043] : ">();
    const Reading year = io.read_number();
    if (year.status != Status::number) return no_number(io, year);
    if (year.value < converters::first_year || year.value > converters::last_year)
        return Next::stop;
    const int y = year.value;

    io.print<"Month [1-12]     : ">();
    const Reading month = io.read_int16();
    if (month.status != Status::number) return no_number(io, month);
    const int m = month.value;

    io.print<"Day [1-28/31]    : ">();
    const Reading day = io.read_int16();
    if (day.status != Status::number) return no_number(io, day);
    const int d = day.value;

    if (y == converters::first_year && m < 1) return Next::pass;  // before the table's first day
    const SolarDate read{y, m, d};
    if (m < 1 || m > 12 || (d >= 1 && !is_valid(read))) return input_error(io);

    // A day of 0 or less counts back from the first of the month.
    const std::optional<CalendarDay> named_day = d >= 1 ? calendar_day(read) : counted_back(read);
    if (!named_day) return Next::pass;  // before the table's first day, 1881-01-30
    print_conversion(io, read, *named_day);
    return Next::pass;
}

}  // namespace

bool solar2lunar_dialogue(std::istream& in, std::ostream& out) {
    return converters::run_passes(in, out, pass);
}

}  // namespace lunisolar
