#include "program.h"

#include <libintl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "holiday_calendar.h"
#include "month_grid.h"
#include "month_html.h"
#include "options.h"
#include "terminal.h"
#include "texts.h"

namespace lunar_cal {
namespace {

using lunisolar::month_view::MonthOf;
namespace view = lunisolar::month_view;

constexpr std::string_view program_name = "lunar-cal";

// The latest SOURCE_DATE_EPOCH taken: 9999-12-31T23:59:59Z.
constexpr long long last_epoch_second = 253402300799;

std::chrono::sys_seconds epoch_time(std::string_view text) {
    const auto seconds = decimal(text);
    if (!seconds || *seconds < 0 || *seconds > last_epoch_second) {
        throw bad_input(translated("lunar-cal",
                                   "SOURCE_DATE_EPOCH {value} is not a number of seconds since "
                                   "1970-01-01 (up to the year 9999)"),
                        {{"value", quoted(text)}});
    }
    return std::chrono::sys_seconds{std::chrono::seconds{*seconds}};
}

int month_operand(std::string_view text) {
    const auto value = decimal(text);
    if (!value)
        throw bad_input(translated("lunar-cal", "{value} is not a month"),
                        {{"value", quoted(text)}});
    if (*value < 1 || *value > 12)
        throw bad_input(translated("lunar-cal", "month {month} is outside 1-12"),
                        {{"month", text}});
    return static_cast<int>(*value);
}

BadInput not_a_year(std::string_view text) {
    return bad_input(translated("lunar-cal", "{value} is not a year"), {{"value", quoted(text)}});
}

int year_operand(std::string_view text) {
    const auto value = decimal(text);
    if (!value) throw not_a_year(text);
    if (*value < view::first_year || *value > view::last_year) {
        throw bad_input(
            translated("lunar-cal", "year {year} is outside the calendar's years {first}-{last}"),
            {{"year", text},
             {"first", std::to_string(view::first_year)},
             {"last", std::to_string(view::last_year)}});
    }
    return static_cast<int>(*value);
}

std::string month_name(MonthOf m) {
    std::string text = std::to_string(m.year) + '-';
    if (m.month < 10) text += '0';
    return text += std::to_string(m.month);
}

// The calendar's months, which `pattern` names {first} and {last}, and the month {month}.
BadInput outside_the_months(std::string_view pattern, MonthOf m) {
    return bad_input(pattern, {{"month", month_name(m)},
                               {"first", month_name(view::month_at(0))},
                               {"last", month_name(view::month_at(view::month_count - 1))}});
}

// The months asked for: from the first, so many, cut to the table's.
std::vector<view::Month> months_asked(const Options& options, std::chrono::year_month_day today) {
    if (options.operands.size() > 2) {
        throw bad_input(
            translated("lunar-cal", "too many operands: {operand} (give [[MONTH] YEAR])"),
            {{"operand", quoted(options.operands[2])}});
    }
    MonthOf first{int{today.year()}, static_cast<int>(unsigned{today.month()})};
    int count = 1;
    bool whole_year = options.year;
    if (options.operands.size() == 2) {
        first.month = month_operand(options.operands[0]);
        first.year = year_operand(options.operands[1]);
        if (!view::in_range(first)) {
            throw outside_the_months(
                translated("lunar-cal",
                           "month {month} is outside the calendar's months {first} to {last}"),
                first);
        }
    } else if (options.operands.size() == 1) {
        first = {year_operand(options.operands[0]), 1};
        whole_year = !options.count && !options.three && !options.twelve;
    } else if (!view::in_range(first)) {
        throw outside_the_months(
            translated("lunar-cal",
                       "today, {month}, is outside the calendar's months {first} to {last}"),
            first);
    }
    if (whole_year) {
        first.month = 1;
        count = 12;
    }
    if (options.twelve) count = 12;
    if (options.count) count = *options.count;
    int index = view::month_index(first);
    if (options.three) {
        index -= 1;
        count = 3;
    }
    const int begin = std::max(index, 0);
    const int end = std::min(index + count, view::month_count);
    const std::chrono::weekday first_weekday =
        options.monday ? std::chrono::Monday : std::chrono::Sunday;
    std::vector<view::Month> months;
    months.reserve(static_cast<std::size_t>(std::max(end - begin, 0)));
    for (int k = begin; k < end; ++k)
        months.push_back(view::month(view::month_at(k), first_weekday));
    return months;
}

bool colour_on(const Options& options, const Environment& environment) {
    switch (options.colour) {
        case ColourChoice::always: return true;
        case ColourChoice::never: return false;
        case ColourChoice::automatic: break;
    }
    if (environment.no_color && !environment.no_color->empty()) return false;
    if (environment.term && *environment.term == "dumb") return false;
    return environment.terminal;
}

struct YearSpan {
    int from;
    int to;
};

// A year outside the holidays' years, in `pattern`'s words.
BadInput outside_the_holidays(std::string_view pattern, std::string_view option,
                              std::string_view year) {
    return bad_input(pattern, {{"option", option},
                               {"year", year},
                               {"first", std::to_string(lunisolar::first_holiday_year)},
                               {"last", std::to_string(lunisolar::last_holiday_year)}});
}

// The year `year` given as the option `option`, or as the operand when there is none.
int holiday_year(std::string_view option, int year) {
    if (year < lunisolar::first_holiday_year || year > lunisolar::last_holiday_year) {
        const std::string text = std::to_string(year);
        if (option.empty()) {
            throw outside_the_holidays(
                translated("lunar-cal",
                           "year {year} is outside the holidays' years {first}-{last}"),
                option, text);
        }
        throw outside_the_holidays(
            translated("lunar-cal",
                       "{option} {year} is outside the holidays' years {first}-{last}"),
            option, text);
    }
    return year;
}

YearSpan holiday_years(const Options& options, std::chrono::year_month_day today) {
    if (options.operands.size() > 1) {
        throw bad_input(
            translated("lunar-cal", "too many operands: {operand} (--holidays takes one YEAR)"),
            {{"operand", quoted(options.operands[1])}});
    }
    int year = int{today.year()};
    if (!options.operands.empty()) {
        const auto value = decimal(options.operands[0]);
        if (!value) throw not_a_year(options.operands[0]);
        if (*value < 0 || *value > 99999) {
            throw outside_the_holidays(
                translated("lunar-cal",
                           "year {year} is outside the holidays' years {first}-{last}"),
                {}, options.operands[0]);
        }
        year = static_cast<int>(*value);
    }
    YearSpan span{year, year};
    if (options.from || options.to) {
        if (!options.operands.empty())
            throw bad_input(translated("lunar-cal", "give a YEAR or --from and --to, not both"));
        span.from = options.from.value_or(options.to.value_or(year));
        span.to = options.to.value_or(span.from);
        // Each year checked as it was given: --to alone is also the first year.
        if (options.from) holiday_year("--from", *options.from);
        if (options.to) holiday_year("--to", *options.to);
        if (span.to < span.from) {
            throw bad_input(translated("lunar-cal", "--to {to} is before --from {from}"),
                            {{"to", std::to_string(span.to)}, {"from", std::to_string(span.from)}});
        }
        return span;
    }
    holiday_year({}, year);
    return span;
}

std::string holiday_lines(YearSpan years, const Texts& texts) {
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

// The months as one page to print, today marked.
std::string html_page(const std::vector<view::Month>& months, const Texts& texts,
                      lunisolar::SolarDate today) {
    std::string body;
    const bool korean_names = fill(texts.holiday_name, {{"korean", "k"}, {"english", "e"}}) == "k";
    for (const view::Month& month : months) {
        const std::string title = month_title(month.of, texts);
        const std::string names = year_line(month.of.year, texts);
        view::append_month_html(body, month,
                                {.title = title,
                                 .year_line = names,
                                 .weekdays = texts.weekdays,
                                 .leap_mark = texts.leap_mark,
                                 .korean_names = korean_names},
                                today);
    }
    std::string title = months.empty() ? std::string() : month_title(months.front().of, texts);
    if (months.size() > 1) title += " – " + month_title(months.back().of, texts);
    return view::page_html(texts.language, title, body);
}

Outcome work(const Options& options, const Environment& environment) {
    std::chrono::year_month_day today = environment.local_today;
    std::chrono::sys_seconds now = environment.now;
    if (environment.source_date_epoch) {
        now = epoch_time(*environment.source_date_epoch);
        today = std::chrono::floor<std::chrono::days>(now);
    }
    const Texts texts = catalogue_texts();
    if (options.action == Options::Action::holidays || options.ics) {
        if (options.html)
            throw bad_input(translated("lunar-cal", "--html shows months, not --holidays"));
        const YearSpan years = holiday_years(options, today);
        if (options.ics) {
            if (!writes_calendars()) {
                throw bad_input(
                    translated("lunar-cal", "this lunar-cal was built without --ics (libical)"));
            }
            return {
                .status = 0, .out = holiday_calendar(years.from, years.to, texts, now), .err = {}};
        }
        return {.status = 0, .out = holiday_lines(years, texts), .err = {}};
    }
    if (options.from || options.to)
        throw bad_input(translated("lunar-cal", "--from and --to go with --holidays"));
    const std::vector<view::Month> months = months_asked(options, today);
    Look look;
    look.colour = colour_on(options, environment);
    if (look.colour) look.today = lunisolar::solar_date(today);
    look.width =
        environment.terminal && environment.terminal_width > 0 ? environment.terminal_width : 80;
    if (options.html) {
        return {
            .status = 0, .out = html_page(months, texts, lunisolar::solar_date(today)), .err = {}};
    }
    return {.status = 0, .out = terminal_months(months, texts, look), .err = {}};
}

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): one thread
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

Outcome run(const std::vector<std::string>& arguments, const Environment& environment) {
    try {
        const Options options = parse_options(arguments);
        switch (options.action) {
            case Options::Action::help: return {.status = 0, .out = help_text(), .err = {}};
            case Options::Action::version:
                return {
                    .status = 0, .out = lunisolar::shell::version_line(program_name), .err = {}};
            case Options::Action::months:
            case Options::Action::holidays: return work(options, environment);
        }
    } catch (const BadInput& fault) {
        return {.status = lunisolar::shell::status_bad_input,
                .out = {},
                .err = std::string(program_name) + ": " + fault.what() + '\n'};
    }
    return {};
}

Environment process_environment() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    Environment environment{
        .source_date_epoch = variable("SOURCE_DATE_EPOCH"),
        .now = now,
        .local_today = std::chrono::year{local.tm_year + 1900} /
                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                       std::chrono::day{static_cast<unsigned>(local.tm_mday)},
        .terminal = ::isatty(STDOUT_FILENO) == 1,
        .terminal_width = 0,
        .no_color = variable("NO_COLOR"),
        .term = variable("TERM"),
    };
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

int deliver(const Outcome& outcome, lunisolar::shell::Process& process) {
    process.out() << outcome.out;
    const int status = process.finish(outcome.status);
    if (process.output().ok()) lunisolar::shell::write_standard_error(outcome.err);
    return status;
}

}  // namespace lunar_cal
