// Feeds arbitrary bytes to lunar-anniversary as its command line (the arguments separated by
// NUL bytes), in-process with a fixed time and an empty standard input, and checks what must
// always hold: bad input is one line on standard error and nothing on standard output, and a
// calendar keeps RFC 5545's line rules and reads back through libical's parser.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "anniversary.h"
#include "options.h"
#include "program.h"
#include "support/calendar_rules.h"

namespace {

[[noreturn]] void fail(std::string_view why) {
    std::cerr << why << '\n';
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    std::string argument;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(argument);
            argument.clear();
        } else {
            argument += static_cast<char>(data[i]);
        }
    }
    if (size > 0) arguments.push_back(argument);
    // No file but standard input is read, and no --output written: the fuzzer writes none and
    // reads none of the disk.
    try {
        const lunar_anniversary::Options options = lunar_anniversary::parse_options(arguments);
        if (options.output) return 0;
        for (const std::string& file : options.files) {
            if (file != "-") return 0;
        }
    } catch (const lunar_anniversary::BadInput&) {
    }
    std::istringstream no_input;
    const lunar_anniversary::Outcome o = lunar_anniversary::run(
        arguments, {.source_date_epoch = "1798761600", .now = {}, .local_today = {}}, no_input);
    constexpr std::string_view name = "lunar-anniversary: ";
    if (o.status == 2) {
        if (!o.out.empty()) fail("bad input wrote on standard output");
        if (!o.err.starts_with(name) || !o.err.ends_with('\n') ||
            o.err.find('\n') != o.err.size() - 1) {
            fail("bad input is not one line on standard error: " + o.err);
        }
        return 0;
    }
    if (o.status != 0) fail("a status other than 0 and 2: " + std::to_string(o.status));
    if (!o.err.empty() && !o.err.starts_with(name)) fail("a note without the program's name");
    if (o.out.starts_with("BEGIN:VCALENDAR")) {
        if (const std::string why = lunisolar::testing::check_calendar_lines(o.out); !why.empty()) {
            fail("the calendar breaks RFC 5545's line rules: " + why);
        }
        const auto reading = lunisolar::testing::read_calendar(o.out);
        if (!reading.fault.empty()) fail("libical: " + reading.fault);
    }
    return 0;
}
