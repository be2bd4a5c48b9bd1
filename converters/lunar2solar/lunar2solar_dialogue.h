#pragma once

#include <istream>
#include <ostream>

namespace lunisolar {

// The dialogue of lunar2solar: asks for a lunar year, month, day and leap flag, prints the
// lunar date with its names and the solar date with its Dangi year and weekday, and asks
// again, until a year outside 1881 to 2043 or the end of the input. A date the table does not
// hold is passed over in silence. False when the output could not be written.
bool lunar2solar_dialogue(std::istream& in, std::ostream& out);

}  // namespace lunisolar
