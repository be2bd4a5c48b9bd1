// Feeds arbitrary bytes to the lunar2solar dialogue as its standard input and checks what must
// always hold of its output.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "lunar2solar_dialogue.h"
#include "support/transcript_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(data, data + size));  // each byte as a char
    std::ostringstream out;
    if (!lunisolar::lunar2solar_dialogue(in, out)) {
        std::cerr << "the dialogue could not write to a string\n";
        std::abort();
    }
    if (const std::string why = lunisolar::testing::check_lunar2solar_transcript(out.str());
        !why.empty()) {
        std::cerr << "the output breaks the dialogue's rules: " << why << '\n';
        std::abort();
    }
    return 0;
}
