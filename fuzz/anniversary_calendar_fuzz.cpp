// Feeds arbitrary bytes to lunar-anniversary's calendar writer as a title, with a date and the
// customs chosen by the first bytes, and checks that the calendar keeps RFC 5545's line rules
// (CRLF, at most 75 octets a line, no fold inside a UTF-8 character, no CR or LF elsewhere) and
// that libical's parser reads every SUMMARY and DESCRIPTION back as they were.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_events.h"
#include "output.h"
#include "support/calendar_rules.h"
#include "titles.h"

namespace {

[[noreturn]] void fail(std::string_view why) {
    std::cerr << why << '\n';
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const lunar_anniversary::Customs customs{
        .keep_leap = (data[0] & 1U) != 0,
        .short_month = (data[0] & 2U) != 0 ? lunar_anniversary::ShortMonth::next
                                           : lunar_anniversary::ShortMonth::last};
    const lunar_anniversary::Anniversary anniversary{.title = std::string(data + 3, data + size),
                                                     .month = data[1] % 12 + 1,
                                                     .day = data[2] % 30 + 1,
                                                     .leap = (data[0] & 4U) != 0,
                                                     .customs = customs,
                                                     .eve = (data[0] & 8U) != 0};
    if (!lunar_anniversary::title_fault(anniversary.title).empty()) return 0;
    std::vector<lunar_anniversary::Event> events;
    for (int year = 2030; year < 2034; ++year) {
        const auto kept = lunar_anniversary::kept_in(anniversary, year);
        if (!kept.occurrence) fail("no occurrence");
        events.push_back({&anniversary, *kept.occurrence});
    }
    // The title names the calendar and each reminder too.
    const std::vector<std::chrono::minutes> reminders = {std::chrono::minutes{data[1]},
                                                         std::chrono::days{data[2]}};
    const std::string calendar = lunar_anniversary::calendar_file(
        events, {.name = anniversary.title, .reminders = reminders},
        std::chrono::sys_seconds{std::chrono::seconds{1798761600}});
    if (const std::string why = lunisolar::testing::check_calendar_lines(calendar); !why.empty()) {
        fail("the calendar breaks RFC 5545's line rules: " + why);
    }
    const auto reading = lunisolar::testing::read_calendar(calendar);
    if (!reading.fault.empty()) fail("libical: " + reading.fault);
    if (reading.events.size() != events.size()) fail("libical read another number of events");
    const std::string kept = lunisolar::testing::as_libical_reads(anniversary.title);
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (reading.events[i].summary != kept) fail("libical read another SUMMARY back");
        if (reading.events[i].description != lunar_anniversary::event_description(events[i])) {
            fail("libical read another DESCRIPTION back");
        }
    }
    return 0;
}
