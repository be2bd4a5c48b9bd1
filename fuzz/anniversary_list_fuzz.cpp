// Feeds arbitrary bytes to lunar-anniversary's list reader, in pieces whose sizes the first
// byte chooses, and checks what must always hold: the pieces read as the whole list does, every
// title kept is a title, and the calendar of the list keeps RFC 5545's line rules and reads
// back through libical's parser with every title as it was.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "list_file.h"
#include "output.h"
#include "support/calendar_rules.h"
#include "titles.h"

namespace {

using lunar_anniversary::BadInput;

[[noreturn]] void fail(std::string_view why) {
    std::cerr << why << '\n';
    std::abort();
}

// The list, or the message of its fault.
struct Reading {
    std::vector<lunar_anniversary::Anniversary> list;
    std::string fault;
};

Reading read_in_pieces(std::string_view text, std::size_t piece) {
    Reading reading;
    lunar_anniversary::ListReader reader;
    try {
        reader.begin("fuzz.tsv");
        while (!text.empty()) {
            const std::size_t n = piece < text.size() ? piece : text.size();
            reader.read(text.substr(0, n));
            text.remove_prefix(n);
        }
        reader.end();
        reading.list = reader.take_anniversaries();
    } catch (const BadInput& fault) {
        reading.fault = fault.what();
    }
    return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = data[0] % 16 + 1;
    const std::string text(data + 1, data + size);  // each byte as a char
    const Reading whole = read_in_pieces(text, text.size() + 1);
    const Reading pieces = read_in_pieces(text, piece);
    if (whole.fault != pieces.fault || whole.list != pieces.list) {
        fail("the list read in pieces of " + std::to_string(piece) +
             " differs from the whole: " + whole.fault + " / " + pieces.fault);
    }
    if (!whole.fault.empty()) {
        if (!whole.fault.starts_with("fuzz.tsv:") || whole.fault.find('\n') != std::string::npos) {
            fail("a fault that names no line or takes more than one: " + whole.fault);
        }
        return 0;
    }
    std::vector<lunar_anniversary::Event> events;
    for (const auto& anniversary : whole.list) {
        if (const std::string fault = lunar_anniversary::title_fault(anniversary.title);
            !fault.empty()) {
            fail("a title kept that is none: " + fault);
        }
        const auto occurrence = lunar_anniversary::occurrence_in(anniversary, 2027);
        if (!occurrence) fail("no occurrence in 2027");
        events.push_back({&anniversary, *occurrence});
        if (events.size() == 32) break;
    }
    const std::string calendar = lunar_anniversary::calendar_file(
        events, {}, std::chrono::sys_seconds{std::chrono::seconds{1798761600}});
    if (const std::string why = lunisolar::testing::check_calendar_lines(calendar); !why.empty()) {
        fail("the calendar breaks RFC 5545's line rules: " + why);
    }
    const auto reading = lunisolar::testing::read_calendar(calendar);
    if (!reading.fault.empty()) fail("libical: " + reading.fault);
    if (reading.events.size() != events.size()) fail("libical read another number of events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string& title = events[i].anniversary->title;
        const std::string kept = lunisolar::testing::as_libical_reads(title);
        if (reading.events[i].summary != kept) fail("libical read another title back");
    }
    return 0;
}
