// The rules that any calendar of lunar-anniversary keeps, whatever its titles: RFC 5545's line
// rules byte by byte, and libical's parser reads it back without a fault. Shared by the fuzz
// targets and the tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lunisolar::testing {

// Empty when every line of `calendar` ends in CRLF and holds at most 75 octets, no CR or LF
// stands anywhere else, no fold splits a UTF-8 character and the unfolded text is UTF-8; else
// the first rule broken and the line that breaks it.
std::string check_calendar_lines(std::string_view calendar);

// An event as libical's parser reads it.
struct ReadEvent {
    std::string summary;
    std::string description;
    friend bool operator==(const ReadEvent&, const ReadEvent&) = default;
};

struct CalendarReading {
    std::string fault;  // empty when libical read one VCALENDAR without an error property
    std::vector<ReadEvent> events;
};

// `calendar` read back by libical's parser.
CalendarReading read_calendar(std::string_view calendar);

// The lines of `calendar` that begin with `name`, unfolded, without their line ends.
std::vector<std::string> calendar_properties(std::string_view calendar, std::string_view name);

// A text value as libical's parser gives it back: without the spaces and tabs at either end,
// which it drops (RFC 5545 keeps them).
std::string as_libical_reads(std::string_view text);

}  // namespace lunisolar::testing
