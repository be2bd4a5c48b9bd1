#pragma once

#include <istream>
#include <ostream>

namespace lunisolar {

// The dialogue of solar2lunar: asks for a solar year, month and day, prints the date with its
// weekday and the lunar date that holds it, and asks again, until a year outside 1881 to 2043
// or the end of the input. False when the output could not be written.
bool solar2lunar_dialogue(std::istream& in, std::ostream& out);

}  // namespace lunisolar
