#include "program.h"

#include <libintl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <variant>

#include "holiday_calendar.h"
#include "month_grid.h"
#include "month_html.h"
#include "options.h"
#include "terminal.h"
#include "texts.h"

namespace lunar_cal {
namespace {

namespace view = lunisolar::month_view;

constexpr std::string_view program_name = "lunar-cal";

using lunisolar::shell::Moment;

// The time of the run: SOURCE_DATE_EPOCH's when it is set, else the environment's clock.
Moment moment_of(const Environment& environment) {
    return lunisolar::shell::moment_of(environment, [] {
        return translated("lunar-cal",
                          "SOURCE_DATE_EPOCH {value} is not a number of seconds since "
                          "1970-01-01 (up to the year 9999)");
    });
}

bool colour_on(ColourChoice colour, const Environment& environment) {
    switch (colour) {
        case ColourChoice::always: return true;
        case ColourChoice::never: return false;
        case ColourChoice::automatic: break;
    }
    if (environment.no_color && !environment.no_color->empty()) return false;
    if (environment.term && *environment.term == "dumb") return false;
    return environment.terminal;
}

// The columns that the months are laid out in: COLUMNS's, the terminal's, or 80.
int output_width(const Environment& environment) {
    if (environment.columns) {
        const auto columns = decimal(*environment.columns);
        if (columns && *columns > 0) {
            return static_cast<int>(std::min<long long>(*columns, 1 << 16));
        }
    }
    return environment.terminal && environment.terminal_width > 0 ? environment.terminal_width : 80;
}

std::string holiday_lines(const HolidaysRequest& years, const Texts& texts) {
    std::string out;
    for (int year = years.from; year <= years.to; ++year) {
        for (const lunisolar::Holiday& holiday : lunisolar::holidays(year)) {
            out += view::solar_text(holiday.date);
            out += '\t';
            out += texts.weekday_names[lunisolar::weekday_of(holiday.date).c_encoding() % 7U];
            out += '\t';
            out += lunisolar::to_string(holiday.kind);
            out += '\t';
            out += holiday.korean;
            out += '\t';
            out += holiday.english;
            out += '\n';
        }
    }
    return out;
}

// The solar terms, one a line: date, time (Korea's calendar time), hangul, hanja, English,
// longitude.
std::string term_lines(const TermsRequest& years) {
    std::string out;
    for (int year = years.from; year <= years.to; ++year) {
        for (const lunisolar::SolarTermTime& term : lunisolar::solar_terms(year)) {
            out += view::solar_text(term.date);
            out += '\t';
            out += view::term_clock_text(term);
            out += '\t';
            out += lunisolar::hangul(term.term);
            out += '\t';
            out += lunisolar::hanja(term.term);
            out += '\t';
            out += lunisolar::english(term.term);
            out += '\t';
            out += std::to_string(lunisolar::longitude(term.term));
            out += '\n';
        }
    }
    return out;
}

// The months as one page to print, today marked.
std::string html_page(const std::vector<view::Month>& months, const Texts& texts,
                      lunisolar::SolarDate today) {
    std::string body;
    const bool korean_names = fill(texts.holiday_name, {{"korean", "k"}, {"english", "e"}}) == "k";
    for (const view::Month& month : months) {
        const std::string title = month_title(month.of, texts);
        const std::string names = year_line(month.of.year, texts);
        view::append_month_html(
            body, month,
            {.title = title,
             .year_line = names,
             .weekdays = texts.weekdays,
             .leap_mark = texts.leap_mark,
             .computed_note = month.has_computed_dates() ? texts.computed_note : std::string_view{},
             .korean_names = korean_names},
            today);
    }
    std::string title = months.empty() ? std::string() : month_title(months.front().of, texts);
    if (months.size() > 1) title += " – " + month_title(months.back().of, texts);
    return view::page_html(texts.language, title, body);
}

std::string holidays_text(const HolidaysRequest& request, const Moment& moment) {
    const Texts texts = catalogue_texts();
    if (!request.ics) return holiday_lines(request, texts);
    if (!writes_calendars())
        throw bad_input(
            translated("lunar-cal", "this lunar-cal was built without --ics (libical)"));
    return holiday_calendar(request.from, request.to, texts, moment.now);
}

std::string terms_text(const TermsRequest& request, const Moment& moment) {
    if (!request.ics) return term_lines(request);
    if (!writes_calendars())
        throw bad_input(
            translated("lunar-cal", "this lunar-cal was built without --ics (libical)"));
    return term_calendar(request.from, request.to, catalogue_texts(), moment.now);
}

std::string months_text(const MonthsRequest& request, const Environment& environment,
                        const Moment& moment) {
    const Texts texts = catalogue_texts();
    std::vector<view::Month> months;
    months.reserve(static_cast<std::size_t>(request.count));
    const int first = view::month_index(request.first);
    for (int k = first; k < first + request.count; ++k)
        months.push_back(view::month(view::month_at(k), request.first_weekday));
    const lunisolar::SolarDate today = lunisolar::solar_date(moment.today);
    if (request.html) return html_page(months, texts, today);
    Look look;
    look.colour = colour_on(request.colour, environment);
    if (look.colour) look.today = today;
    look.width = output_width(environment);
    // Never wider than the terminal, where a line that wraps would break every week.
    const int month = month_columns(months, texts);
    if (look.width < month) {
        throw bad_input(
            translated("lunar-cal", "{width} columns are too few: a month takes {month}"),
            {{"width", std::to_string(look.width)}, {"month", std::to_string(month)}});
    }
    return terminal_months(months, texts, look);
}

// What the request asks for, as standard output.
std::string output(const Request& request, const Environment& environment, const Moment& moment) {
    if (const auto* months = std::get_if<MonthsRequest>(&request))
        return months_text(*months, environment, moment);
    if (const auto* holidays = std::get_if<HolidaysRequest>(&request))
        return holidays_text(*holidays, moment);
    if (const auto* terms = std::get_if<TermsRequest>(&request)) return terms_text(*terms, moment);
    if (std::holds_alternative<HelpRequest>(request)) return help_text();
    return lunisolar::shell::version_line(program_name);
}

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): one thread
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// What the calendar's ends cut from the months asked for, one line each; the months it holds
// are shown all the same.
std::string notes(const Request& request) {
    const auto* months = std::get_if<MonthsRequest>(&request);
    if (months == nullptr) return {};
    std::string lines;
    const auto note = [&lines](std::string_view pattern, view::MonthOf end) {
        lines += std::string(program_name) + ": ";
        lines +=
            fill(pattern, {{"month", view::solar_text({end.year, end.month, 1}).substr(0, 7)}});
        lines += '\n';
    };
    if (months->cut_before) {
        note(translated("lunar-cal",
                        "the calendar begins with {month}: the months before it are left out"),
             view::month_at(0));
    }
    if (months->cut_after) {
        note(translated("lunar-cal",
                        "the calendar ends with {month}: the months after it are left out"),
             view::month_at(view::month_count - 1));
    }
    return lines;
}

}  // namespace

Outcome run(const std::vector<std::string>& arguments, const Environment& environment) {
    try {
        Moment moment;
        const Request request = read_request(arguments, [&] {
            moment = moment_of(environment);
            return moment.today;
        });
        std::string out = output(request, environment, moment);
        return {.status = 0, .out = std::move(out), .err = notes(request)};
    } catch (const BadInput& fault) {
        return {.status = lunisolar::shell::status_bad_input,
                .out = {},
                .err = std::string(program_name) + ": " + fault.what() + '\n'};
    } catch (const WriterMissing& missing) {
        return {.status = lunisolar::shell::status_failed,
                .out = {},
                .err = std::string(program_name) +
                       ": cannot write the calendar: " + missing.what() + '\n'};
    }
}

Environment process_environment() {
    // The clock, the terminal and its width (asked below), COLUMNS, NO_COLOR, TERM.
    Environment environment{lunisolar::shell::process_clock(),
                            ::isatty(STDOUT_FILENO) == 1,
                            0,
                            variable("COLUMNS"),
                            variable("NO_COLOR"),
                            variable("TERM")};
    winsize size{};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the terminal's size has no other call
    if (environment.terminal && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
        environment.terminal_width = size.ws_col;
    }
    return environment;
}

lunisolar::shell::Phrases shell_phrases() {
    return {
        // TRANSLATORS: the system's reason follows, in the locale's language.
        .cannot_write = translated("lunar-cal", "cannot write standard output: "),
        .write_failed = translated("lunar-cal", "write failed"),
        .out_of_memory = translated("lunar-cal", "out of memory"),
    };
}

}  // namespace lunar_cal
