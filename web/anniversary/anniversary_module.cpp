// An anniversary's dates and the events of its calendar, in WebAssembly for the web page: made by
// lunar-anniversary's own C++ (its walk of the years, its customs, its UIDs, titles,
// descriptions and title checks), so that the page's calendar file holds the program's events.
// The page writes them with ical.js, as the program writes them with libical.
//
// JavaScript writes its input (UTF-8) into the room that `input` makes; each function leaves its
// answer (UTF-8) at `result` and gives its length. The texts come in the page's language: the
// module imports one function, page.translate, which gives a message of the programs' catalogue
// in that language, looked up by the page as it looks up its own words.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "anniversary.h"
#include "calendar_events.h"
#include "occurrences.h"
#include "reminders.h"
#include "texts.h"
#include "titles.h"

#ifdef __wasm__
#define EXPORT(name) __attribute__((export_name(name)))  // NOLINT: an attribute takes no constant
#define IMPORT(module, name) \
    __attribute__((import_module(module), import_name(name)))  // NOLINT: as above
// The module never ends, so nothing is destroyed at its end (and no exit code is linked in).
#define NO_DESTROY [[clang::no_destroy]]  // NOLINT: as above
#else
#define EXPORT(name)          // NOLINT: as above
#define IMPORT(module, name)  // NOLINT: as above
#define NO_DESTROY            // NOLINT: as above
#endif

// The page's text of the catalogue's message `message` (`length` bytes) in its language, written
// at `into` when it fits in `room` bytes: its length in bytes.
extern "C" IMPORT("page", "translate") int page_translate(const char* message, int length,
                                                          char* into, int room);

namespace {

namespace anniversary = lunar_anniversary;

NO_DESTROY std::string input;
NO_DESTROY std::string result;
// The texts asked for since the page last called in, by their messages: the page's language may
// change between calls.
NO_DESTROY std::map<const char*, std::string> translations;

// `text` as a JSON string, appended to `out`.
void append_json(std::string& out, std::string_view text) {
    constexpr std::string_view hex = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4U];
            out += hex[byte & 15U];
        } else {
            out += c;
        }
    }
    out += '"';
}

// A date as the calendar package gives one: { year, month, day }, and leap for a lunar date.
void append_date(std::string& out, const lunisolar::SolarDate& date) {
    out += "{\"year\":" + std::to_string(date.year) + ",\"month\":" + std::to_string(date.month) +
           ",\"day\":" + std::to_string(date.day) + '}';
}

void append_date(std::string& out, const lunisolar::LunarDate& date) {
    out += "{\"year\":" + std::to_string(date.year) + ",\"month\":" + std::to_string(date.month) +
           ",\"day\":" + std::to_string(date.day) +
           (date.leap ? ",\"leap\":true}" : ",\"leap\":false}");
}

constexpr std::string_view leap_move_names[] = {"none", "regular_month", "no_leap_month"};
constexpr std::string_view day_move_names[] = {"none", "last_day", "next_day"};

// An event as the page takes it: the occurrence, as the calendar package's observance gives a
// date's, and what the calendar's event holds.
void append_event(std::string& out, const anniversary::Event& event) {
    const anniversary::Occurrence& o = event.occurrence;
    const anniversary::EventTexts texts = anniversary::event_texts(event);
    const lunisolar::ical::AllDayEvent all_day = anniversary::all_day_event(event, texts);
    out += "{\"lunarYear\":" + std::to_string(o.lunar_year) + ",\"solar\":";
    append_date(out, o.solar);
    out += ",\"kept\":";
    append_date(out, o.kept);
    out += ",\"leapMove\":";
    append_json(out, leap_move_names[static_cast<std::size_t>(o.leap_move)]);
    out += ",\"dayMove\":";
    append_json(out, day_move_names[static_cast<std::size_t>(o.day_move)]);
    out += o.eve ? R"(,"eve":true,"moved":)" : R"(,"eve":false,"moved":)";
    append_json(out, o.moved() ? anniversary::custom_text(*event.anniversary, o) : "");
    out += ",\"uid\":";
    append_json(out, all_day.uid);
    out += ",\"summary\":";
    append_json(out, all_day.summary);
    out += ",\"description\":";
    append_json(out, all_day.description);
    out += all_day.transparent ? ",\"transparent\":true" : ",\"transparent\":false";
    out += ",\"category\":";
    append_json(out, all_day.category);
    out += '}';
}

// The text of `size` bytes of the input at `at`, or none for a negative size.
std::optional<std::string> input_text(std::size_t at, int size) {
    if (size < 0) return std::nullopt;
    return input.substr(std::min(at, input.size()), static_cast<std::size_t>(size));
}

}  // namespace

namespace lunar_anniversary {

// The messages of the catalogue in the page's language, as the page looks them up.
const char* tr(const char* message) {
    const auto [found, added] = translations.try_emplace(message);
    std::string& text = found->second;
    if (added) {
        const auto length = static_cast<int>(std::strlen(message));
        text.resize(64);
        int needed = page_translate(message, length, text.data(), static_cast<int>(text.size()));
        if (needed > static_cast<int>(text.size())) {
            text.resize(static_cast<std::size_t>(needed));
            needed = page_translate(message, length, text.data(), needed);
        }
        text.resize(static_cast<std::size_t>(std::max(needed, 0)));
    }
    return text.c_str();
}

}  // namespace lunar_anniversary

extern "C" {

// Room for `size` bytes of input, where JavaScript writes them.
EXPORT("input") char* input_room(int size) {
    input.assign(static_cast<std::size_t>(std::max(size, 0)), '\0');
    return input.data();
}

EXPORT("result") const char* result_address() { return result.data(); }

// What is wrong with the title of `size` bytes at the input's start, as lunar-anniversary says
// it, in the page's language; nothing (length 0) for a good title.
EXPORT("title_fault") int title_fault(int size) {
    translations.clear();
    result = anniversary::title_fault(input_text(0, size).value_or(std::string()));
    return static_cast<int>(result.size());
}

// The reminders of the input's first `size` bytes, as --remind reads them ("1d,7d,9h"), as JSON:
// {"minutes":[1440,...]}, how long before the day each comes, or {"fault":KIND,"value":TEXT},
// KIND "empty", "not_a_time" or "too_early" and TEXT the reminder at fault, quoted as the program
// quotes it.
EXPORT("reminders") int reminders(int size) {
    const std::string text = input_text(0, size).value_or(std::string());
    std::vector<std::chrono::minutes> before;
    const anniversary::ReminderFault fault = anniversary::read_reminders(text, before);
    constexpr std::string_view kinds[] = {"none", "empty", "not_a_time", "too_early"};
    if (fault.kind != anniversary::ReminderFault::Kind::none) {
        result = "{\"fault\":";
        append_json(result, kinds[static_cast<std::size_t>(fault.kind)]);
        result += ",\"value\":";
        append_json(result, anniversary::quoted(fault.item));
        result += '}';
        return static_cast<int>(result.size());
    }
    result = "{\"minutes\":[";
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i > 0) result += ',';
        result += std::to_string(before[i].count());
    }
    result += "]}";
    return static_cast<int>(result.size());
}

// The anniversary of `month` and `day` (in the leap month with `flags` bit 0; kept in the leap
// month of a year that repeats it with bit 1; day 30 of a month of 29 days on the day after with
// bit 2; on the eve of the day the customs give with bit 3) in the lunar years `from` to `to`
// (those of the table), titled by the input's first `title_size` bytes (its default title for 0),
// the calendar named by the `name_size` bytes after them (its default name for a negative size), as
// JSON: { "name": NAME, "events": [...] }, an event each of its days in date order, as append_event
// writes it.
EXPORT("anniversary_calendar")
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): in the order JavaScript passes them
int anniversary_calendar(int month, int day, int flags, int from, int to, int title_size,
                         int name_size) {
    translations.clear();
    std::optional<std::string> title = input_text(0, title_size);
    if (title && title->empty()) title.reset();
    const std::optional<std::string> name =
        input_text(static_cast<std::size_t>(std::max(title_size, 0)), name_size);
    std::vector<anniversary::Anniversary> list = {anniversary::titled(
        {.title = {},
         .month = month,
         .day = day,
         .leap = (flags & 1) != 0,
         .customs = {.keep_leap = (flags & 2) != 0,
                     .short_month = (flags & 4) != 0 ? anniversary::ShortMonth::next
                                                     : anniversary::ShortMonth::last}},
        std::move(title))};
    list[0].eve = (flags & 8) != 0;
    anniversary::YearSpan span = anniversary::year_span({.from = from, .to = to}, {});
    span.first = std::max(span.first, lunisolar::first_lunar_year);
    span.last = std::min(span.last, lunisolar::last_lunar_year);

    result = "{\"name\":";
    append_json(result, name ? std::string_view(*name) : anniversary::default_calendar_name());
    result += ",\"events\":[";
    auto append = [&, first = true](const anniversary::Listed& listed) mutable {
        if (!first) result += ',';
        first = false;
        append_event(result, {&list[listed.index], listed.occurrence});
    };
    anniversary::OccurrenceWalk walk(list, span, {});
    while (walk.next_year()) {
        for (const anniversary::Listed& listed : walk.ready()) append(listed);
    }
    for (const anniversary::Listed& listed : walk.held()) append(listed);
    result += "]}";
    return static_cast<int>(result.size());
}
}
