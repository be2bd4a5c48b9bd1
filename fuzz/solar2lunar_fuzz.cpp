// Feeds arbitrary bytes to the solar2lunar dialogue as its standard input and checks what must
// always hold of its output.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "solar2lunar_dialogue.h"
#include "support/transcript_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(data, data + size));  // each byte as a char
    std::ostringstream out;
    if (!lunisolar::solar2lunar_dialogue(in, out)) {
        std::cerr << "the dialogue could not write to a string\n";
        std::abort();
    }
    if (const std::string why = lunisolar::testing::check_solar2lunar_transcript(out.str());
        !why.empty()) {
        std::cerr << "the output breaks the dialogue's rules: " << why << '\n';
        std::abort();
    }
    return 0;
}
