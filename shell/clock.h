// The time a program runs at: the system's clock and today in the local time zone, or, for
// output that must come out the same on every run, SOURCE_DATE_EPOCH's time and its day in UTC.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "input.h"

namespace lunisolar::shell {

// The clock as the process finds it.
struct Clock {
    std::optional<std::string> source_date_epoch;  // SOURCE_DATE_EPOCH, when it is set
    std::chrono::sys_seconds now{};                // the time, for a calendar file's stamp
    std::chrono::year_month_day local_today{};     // today in the local time zone
};

// This process's clock: SOURCE_DATE_EPOCH as it is set, the time and the local time zone's day.
Clock process_clock();

// The latest SOURCE_DATE_EPOCH taken: 9999-12-31T23:59:59Z.
inline constexpr long long last_epoch_second = 253402300799;

// The program's message for a SOURCE_DATE_EPOCH it refuses, in its language, "{value}" standing
// for the variable's text: asked for only when there is one to refuse.
using Refusal = std::string_view (*)();

// The time that SOURCE_DATE_EPOCH's `text` gives, a number of seconds (as decimal() reads it)
// from 0 to last_epoch_second. Else BadInput: the refusal's message with the text quoted.
std::chrono::sys_seconds epoch_time(std::string_view text, Refusal refusal);

// The time of a run and its day.
struct Moment {
    std::chrono::sys_seconds now{};
    std::chrono::year_month_day today{};
};

// The time of a run on `clock`: SOURCE_DATE_EPOCH's, and its day in UTC, when it is set and not
// empty (as epoch_time reads it); else the clock's, and the local day. Set to nothing, it is
// unset, as the reproducible builds take it.
Moment moment_of(const Clock& clock, Refusal refusal);

}  // namespace lunisolar::shell
