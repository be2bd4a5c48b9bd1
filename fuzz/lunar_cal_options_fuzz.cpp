// Feeds arbitrary bytes to lunar-cal as its command line (the arguments separated by NUL bytes,
// after a first byte that sets COLUMNS), in-process with a fixed time, and checks what must
// always hold: bad input is one line on standard error and nothing on standard output; a note
// is a line of the program's; the months on the terminal keep within the width; the solar terms
// listed are those of the years asked for, one a line of six fields; a page of
// months is balanced and escaped; a calendar keeps RFC 5545's line rules and reads back through
// libical's parser.
#include <lunisolar/solar_terms.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "options.h"
#include "program.h"
#if LUNAR_CAL_CALENDARS
#include "support/calendar_rules.h"
#endif
#include "support/page_rules.h"
#include "texts.h"

namespace {

[[noreturn]] void fail(std::string_view why) {
    std::cerr << why << '\n';
    std::abort();
}

constexpr std::string_view name = "lunar-cal: ";

// Every line of `text` one of the program's, ended.
void check_lines(const std::string& text, std::string_view what) {
    if (text.empty()) return;
    if (!text.ends_with('\n')) fail(std::string(what) + " does not end its line");
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        if (text.substr(at, name.size()) != name) fail(std::string(what) + ": " + text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // COLUMNS=0 is passed over, for 80.
    const int width = data[0] > 0 ? data[0] : 80;
    std::vector<std::string> arguments;
    std::string argument;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(argument);
            argument.clear();
        } else {
            argument += static_cast<char>(data[i]);
        }
    }
    if (size > 1) arguments.push_back(argument);

    lunar_cal::Environment environment;
    environment.source_date_epoch = "1802217600";  // 2027-02-10
    environment.columns = std::to_string(data[0]);
    const lunar_cal::Outcome o = lunar_cal::run(arguments, environment);
    if (o.status == 2) {
        if (!o.out.empty()) fail("bad input wrote on standard output");
        if (o.err.find('\n') != o.err.size() - 1) fail("bad input is not one line: " + o.err);
        check_lines(o.err, "bad input");
        return 0;
    }
    if (o.status != 0) fail("a status other than 0 and 2: " + std::to_string(o.status));
    check_lines(o.err, "a note");

    lunar_cal::Request request;
    try {
        request = lunar_cal::read_request(
            arguments, [] { return std::chrono::year{2027} / std::chrono::February / 10; });
    } catch (const lunar_cal::BadInput&) {
        fail("run() took what read_request() refuses");
    }
    if (const auto* months = std::get_if<lunar_cal::MonthsRequest>(&request)) {
        if (months->html) {
            if (const std::string why = lunisolar::testing::check_page_markup(o.out);
                !why.empty()) {
                fail("the page: " + why);
            }
            return 0;
        }
        for (std::size_t at = 0; at < o.out.size(); at = o.out.find('\n', at) + 1) {
            const std::string_view line =
                std::string_view(o.out).substr(at, o.out.find('\n', at) - at);
            if (lunar_cal::display_width(line) > width) {
                fail("a line wider than " + std::to_string(width) + ": " + std::string(line));
            }
        }
        return 0;
    }
    if (const auto* terms = std::get_if<lunar_cal::TermsRequest>(&request); terms && !terms->ics) {
        std::size_t listed = 0;
        for (int year = terms->from; year <= terms->to; ++year)
            listed += lunisolar::solar_terms(year).size();
        if (static_cast<std::size_t>(std::ranges::count(o.out, '\n')) != listed ||
            static_cast<std::size_t>(std::ranges::count(o.out, '\t')) != 5 * listed) {
            fail("the terms listed are not those of the years: " + o.out.substr(0, 200));
        }
        return 0;
    }
#if LUNAR_CAL_CALENDARS
    if (o.out.starts_with("BEGIN:VCALENDAR")) {
        if (const std::string why = lunisolar::testing::check_calendar_lines(o.out); !why.empty()) {
            fail("the calendar breaks RFC 5545's line rules: " + why);
        }
        const auto reading = lunisolar::testing::read_calendar(o.out);
        if (!reading.fault.empty()) fail("libical: " + reading.fault);
    }
#endif
    return 0;
}
