#include "calendar_rules.h"

#include <libical/ical.h>

#include <memory>

namespace lunisolar::testing {
namespace {

// The length of the UTF-8 character at `at` (RFC 3629), 0 when the bytes there are not one.
std::size_t character_length(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (next < (k == 1 ? low : 0x80U) || next > (k == 1 ? high : 0xBFU)) return 0;
    }
    return length;
}

bool is_utf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = character_length(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string at_line(std::string_view what, std::size_t number) {
    return std::string(what) + " (line " + std::to_string(number) + ")";
}

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

}  // namespace

std::string check_calendar_lines(std::string_view calendar) {
    if (calendar.empty()) return "the calendar is empty";
    std::string logical;  // the current content line, unfolded
    std::string unfolded;
    std::size_t number = 0;
    for (std::size_t start = 0; start < calendar.size();) {
        ++number;
        const std::size_t end = calendar.find_first_of("\r\n", start);
        if (end == std::string_view::npos) return at_line("the last line has no CRLF", number);
        if (calendar.compare(end, 2, "\r\n") != 0) {
            return at_line("a CR or LF that is not a line's CRLF", number);
        }
        const std::string_view line = calendar.substr(start, end - start);
        if (line.size() > 75) {
            return at_line(std::to_string(line.size()) + " octets, more than 75", number);
        }
        if (line.empty()) return at_line("an empty line", number);
        if (line.front() == ' ' || line.front() == '\t') {
            if (number == 1) return at_line("a continuation before any line", number);
            if (line.size() == 1) return at_line("a continuation of nothing", number);
            if ((static_cast<unsigned char>(line[1]) & 0xC0U) == 0x80U) {
                return at_line("a fold inside a UTF-8 character", number);
            }
            logical.append(line.substr(1));
        } else {
            unfolded += logical;
            unfolded += '\n';
            logical = line;
        }
        start = end + 2;
    }
    unfolded += logical;
    if (!is_utf8(unfolded)) return "the unfolded text is not UTF-8";
    return {};
}

CalendarReading read_calendar(std::string_view calendar) {
    CalendarReading reading;
    const std::string text(calendar);
    const std::unique_ptr<icalcomponent, ComponentFree> root{icalparser_parse_string(text.c_str())};
    if (!root) {
        reading.fault = "libical read no component";
        return reading;
    }
    if (icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT) {
        reading.fault = "libical read no single VCALENDAR";
        return reading;
    }
    if (icalcomponent_count_errors(root.get()) != 0) {
        reading.fault = "libical found errors in the calendar";
        return reading;
    }
    for (icalcomponent* event =
             icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        const char* summary = icalcomponent_get_summary(event);
        const char* description = icalcomponent_get_description(event);
        if (summary == nullptr || description == nullptr) {
            reading.fault = "an event without SUMMARY or DESCRIPTION";
            return reading;
        }
        reading.events.push_back({summary, description});
    }
    return reading;
}

std::string as_libical_reads(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the calendar, then the property's name
std::vector<std::string> calendar_properties(std::string_view calendar, std::string_view name) {
    std::string unfolded;
    for (std::size_t at = 0; at < calendar.size();) {
        const std::size_t fold = calendar.find("\r\n ", at);
        unfolded += calendar.substr(at, fold == std::string_view::npos ? fold : fold - at);
        if (fold == std::string_view::npos) break;
        at = fold + 3;
    }
    std::vector<std::string> found;
    for (std::size_t at = 0; at < unfolded.size();) {
        std::size_t end = unfolded.find("\r\n", at);
        if (end == std::string::npos) end = unfolded.size();
        const std::string line = unfolded.substr(at, end - at);
        if (line.starts_with(name)) found.push_back(line);
        at = end + 2;
    }
    return found;
}

}  // namespace lunisolar::testing
