// What the programs refuse: the message of the BadInput that reading a list, a title, the
// command line or SOURCE_DATE_EPOCH throws.
#pragma once

#include <string>

#include "input.h"

namespace lunisolar::testing {

// The message of the BadInput that `work` throws, or "" when it throws none.
template <typename Work>
std::string fault_of(Work work) {
    try {
        work();
    } catch (const shell::BadInput& fault) {
        return fault.what();
    }
    return {};
}

}  // namespace lunisolar::testing

namespace lunar_anniversary {
using lunisolar::testing::fault_of;
}  // namespace lunar_anniversary
