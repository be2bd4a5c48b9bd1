// A converter's real dialogue driven in-process over string streams.
#pragma once

#include <sstream>
#include <string>

#include "dialogue.h"

namespace lunisolar::testing {

struct Transcript {
    std::string output;
    bool written;  // what the dialogue returned
};

inline Transcript converse(converters::Dialogue dialogue, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    const bool written = dialogue(in, out);
    return {out.str(), written};
}

}  // namespace lunisolar::testing
