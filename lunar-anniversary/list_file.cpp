#include "list_file.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>
#include <system_error>

#include "titles.h"

namespace lunar_anniversary {
namespace {

std::int16_t checked_number(std::string_view what, std::string_view text, long long high) {
    const auto value = decimal(text);
    if (!value) throw BadInput(std::string(what) + ' ' + quoted(text) + " is not a number");
    if (*value < 1 || *value > high) {
        throw BadInput(std::string(what) + ' ' + std::string(text) + " is outside 1-" +
                       std::to_string(high));
    }
    return static_cast<std::int16_t>(*value);
}

std::vector<std::string_view> split(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

Anniversary parse_line(std::string_view line) {
    const std::vector<std::string_view> fields = split(line, '\t');
    if (fields.size() < 3 || fields.size() > 4) {
        throw BadInput(
            "expected TITLE<TAB>MONTH<TAB>DAY, and leap in a fourth field for a leap "
            "month; found " +
            std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields"));
    }
    if (const std::string fault = title_fault(fields[0]); !fault.empty()) throw BadInput(fault);
    Anniversary anniversary{.title = std::string(fields[0]),
                            .month = month_number(fields[1]),
                            .day = day_number(fields[2])};
    if (fields.size() == 4) {
        if (fields[3] != "leap") {
            throw BadInput("the fourth field " + quoted(fields[3]) + " is not \"leap\"");
        }
        anniversary.leap = true;
    }
    return anniversary;
}

}  // namespace

std::optional<long long> decimal(std::string_view text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) return LLONG_MAX;
    return value;
}

std::int16_t month_number(std::string_view text) { return checked_number("MONTH", text, 12); }
std::int16_t day_number(std::string_view text) { return checked_number("DAY", text, 30); }

// The list's text, then the name that messages call it by: two views, not to be swapped.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::vector<Anniversary> read_list(std::string_view text, std::string_view name) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    if (text.ends_with('\n')) text.remove_suffix(1);
    std::vector<Anniversary> list;
    if (text.empty()) return list;
    std::size_t number = 0;
    for (std::string_view line : split(text, '\n')) {
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with('#') || line.find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }
        try {
            Anniversary anniversary = parse_line(line);
            if (std::find(list.begin(), list.end(), anniversary) == list.end()) {
                list.push_back(std::move(anniversary));
            }
        } catch (const BadInput& fault) {
            throw BadInput(std::string(name) + ':' + std::to_string(number) + ": " + fault.what());
        }
    }
    return list;
}

}  // namespace lunar_anniversary
