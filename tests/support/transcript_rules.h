// The rules that any output of the two dialogues keeps, whatever their input was: it is made of
// the program's own texts only, in the order the dialogue allows, and every result is a real
// conversion. Shared by the fuzz targets and the tests of the whole programs.
#pragma once

#include <string>
#include <string_view>

namespace lunisolar::testing {

// Empty when `output` keeps the rules of solar2lunar, else what breaks them and where.
std::string check_solar2lunar_transcript(std::string_view output);
// Likewise for lunar2solar.
std::string check_lunar2solar_transcript(std::string_view output);

}  // namespace lunisolar::testing
