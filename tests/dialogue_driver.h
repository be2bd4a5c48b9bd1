// Drives a converter's real dialogue in-process over string streams.
#pragma once

#include <sstream>
#include <string>

#include "console.h"

namespace calendar::testing {

struct Transcript {
    std::string output;
    bool written;  // what the dialogue returned
};

inline Transcript converse(Dialogue dialogue, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    const bool written = dialogue(in, out);
    return {out.str(), written};
}

}  // namespace calendar::testing
