// A build without libical writes no calendars.
#include "holiday_calendar.h"

namespace lunar_cal {

bool writes_calendars() { return false; }

std::string holiday_calendar(int /*from*/, int /*to*/, const Texts& /*texts*/,
                             std::chrono::sys_seconds /*stamp*/) {
    return {};
}

std::string term_calendar(int /*from*/, int /*to*/, const Texts& /*texts*/,
                          std::chrono::sys_seconds /*stamp*/) {
    return {};
}

}  // namespace lunar_cal
