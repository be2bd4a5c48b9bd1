// What lunar-anniversary refuses: the message of the BadInput that reading a list, a title or
// the command line throws.
#pragma once

#include <string>

#include "anniversary.h"

namespace lunar_anniversary {

// The message of the BadInput that `work` throws, or "" when it throws none.
template <typename Work>
std::string fault_of(Work work) {
    try {
        work();
    } catch (const BadInput& fault) {
        return fault.what();
    }
    return {};
}

}  // namespace lunar_anniversary
