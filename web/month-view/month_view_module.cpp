// The month as a wall calendar, in WebAssembly for the web page: the same markup that lunar-cal
// --html prints for a month, made by the same C++ (month_view/), with its texts written into the
// module's memory by JavaScript in the page's language.
//
// JavaScript writes the texts into the room that `month_texts` gives, each followed by a zero byte:
// the title, the year's line, the seven weekdays from Sunday, the leap mark, the note on a month
// of computed lunar dates. `month_html` then leaves the month's markup (UTF-8) at `month_markup`,
// and gives its length. The module imports nothing.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "month_grid.h"
#include "month_html.h"

#ifdef __wasm__
#define EXPORT(name) __attribute__((export_name(name)))  // NOLINT: an attribute takes no constant
// The module never ends, so nothing is destroyed at its end (and no exit code is linked in).
#define NO_DESTROY [[clang::no_destroy]]  // NOLINT: as above
#else
#define EXPORT(name)  // NOLINT: as above
#define NO_DESTROY    // NOLINT: as above
#endif

namespace {

namespace view = lunisolar::month_view;

// Room for the texts: a title and a year's line of a few dozen bytes each, the weekdays and the
// mark, in any language's UTF-8.
std::array<char, 4096> texts{};
NO_DESTROY std::string markup;

// The texts as JavaScript wrote them: `count` zero-terminated strings from the start of the
// room, all of which must lie within `size` bytes of it.
constexpr std::size_t text_count = 11;

std::optional<std::array<std::string_view, text_count>> written_texts(std::size_t size) {
    std::array<std::string_view, text_count> found{};
    const std::string_view room(texts.data(), std::min(size, texts.size()));
    std::size_t at = 0;
    for (std::string_view& text : found) {
        const std::size_t end = room.find('\0', at);
        if (end == std::string_view::npos) return std::nullopt;
        text = room.substr(at, end - at);
        at = end + 1;
    }
    return found;
}

// A solar date packed as the calendar's module packs it: the year from bit 9, the month in bits
// 5 to 8, the day in bits 0 to 4; a negative number is none.
std::optional<lunisolar::SolarDate> unpacked_solar(int packed) {
    if (packed < 0) return std::nullopt;
    const auto bits = static_cast<unsigned>(packed);
    return lunisolar::SolarDate{static_cast<int>(bits >> 9U), static_cast<int>((bits >> 5U) & 15U),
                                static_cast<int>(bits & 31U)};
}

}  // namespace

extern "C" {

EXPORT("month_texts") char* month_texts_address() { return texts.data(); }
EXPORT("month_texts_room") int month_texts_room() { return static_cast<int>(texts.size()); }
EXPORT("month_markup") const char* month_markup_address() { return markup.data(); }

// The month year-month as one <section class="month">, with the texts written (`size` bytes of
// them), today (packed) marked, the holidays named in Korean when `korean_names` is not 0. The
// markup's length in bytes; 0 for a month outside the calendar or texts that do not fit.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): in the order JavaScript passes them
EXPORT("month_html") int month_html(int year, int month, int today, int size, int korean_names) {
    markup.clear();
    const view::MonthOf of{year, month};
    if (size < 0 || !view::in_range(of)) return 0;
    const auto written = written_texts(static_cast<std::size_t>(size));
    if (!written) return 0;
    const auto& t = *written;
    const view::Month shown = view::month(of, std::chrono::Sunday);
    const view::MonthTexts month_texts{
        .title = t[0],
        .year_line = t[1],
        .weekdays = {t[2], t[3], t[4], t[5], t[6], t[7], t[8]},
        .leap_mark = t[9],
        .computed_note = shown.has_computed_dates() ? t[10] : std::string_view{},
        .korean_names = korean_names != 0};
    view::append_month_html(markup, shown, month_texts, unpacked_solar(today));
    return static_cast<int>(markup.size());
}
}
