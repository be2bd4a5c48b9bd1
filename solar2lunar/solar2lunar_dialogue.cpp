#include "solar2lunar_dialogue.h"

#include "console.h"
#include "solar_to_lunar.h"

namespace calendar {
namespace {

using Status = Reading::Status;

enum class Next : bool { pass, stop };

void print_conversion(Console& io, std::int16_t year, std::int16_t month, std::int16_t day) {
    const auto [lunar, dn] = solar_to_lunar(year, month, day);
    const CycleName& year_names = year_name(lunar.year);
    const CycleName& day_names = day_name(dn);
    io.print<"Solar date       : %d. %d. %d. %s">(year, month, day, weekday_name(dn));
    io.print<"\nLunar date       : %d [%s-%s, %s] ">(lunar.year, year_names.stem, year_names.branch,
                                                     year_names.animal);
    if (lunar.leap) io.print<"(LEAP) ">();
    io.print<"%d. %d. %s-%s\n">(lunar.month, lunar.day, day_names.stem, day_names.branch);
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
    if (year.value < FIRST_YEAR || year.value > LAST_YEAR) return Next::stop;
    const auto y = static_cast<std::int16_t>(year.value);

    io.print<"Month [1-12]     : ">();
    const Reading month = io.read_int16();
    if (month.status != Status::number) return no_number(io, month);
    const auto m = static_cast<std::int16_t>(month.value);
    if (y == FIRST_YEAR && m < 1) return Next::pass;  // before the table's first day

    io.print<"Day [1-28/31]    : ">();
    const Reading day = io.read_int16();
    if (day.status != Status::number) return no_number(io, day);
    const auto d = static_cast<std::int16_t>(day.value);
    if (y == FIRST_YEAR && m == 1 && d < 30) return Next::pass;  // the table starts on 1881-01-30

    if (m < 1 || m > 12) return input_error(io);
    if (d > set_february(y)[static_cast<std::size_t>(m - 1)]) return input_error(io);

    print_conversion(io, y, m, d);
    return Next::pass;
}

}  // namespace

bool solar2lunar_dialogue(std::istream& in, std::ostream& out) {
    Console io(in, out);
    while (io.ok() && pass(io) == Next::pass) {
    }
    return io.flush();
}

}  // namespace calendar
