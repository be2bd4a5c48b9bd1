#include "options.h"

#include <getopt.h>
#include <lunisolar/holidays.h>
#include <lunisolar/solar_terms.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "month_grid.h"
#include "shell.h"
#include "texts.h"

namespace lunar_cal {
namespace {

namespace view = lunisolar::month_view;

// The command line as getopt_long reads it: its options' values, its operands as they are.
struct Options {
    enum class Action { months, holidays, terms, help, version };
    Action action = Action::months;
    // The months to show, as the last of -1, -3, -n, -y and -Y asks: one, the month before, the
    // month and the month after, -n's count from the one given, the whole year, twelve months
    // from the one given.
    enum class Span { unset, one, three, count, year, twelve };
    Span span = Span::unset;
    int count = 1;        // -n's
    bool monday = false;  // weeks start on Monday
    // The first option given that goes with the months alone (-1, -3, -n, -y, -Y, -m, -s,
    // --color, --html), and the first that goes with --holidays or --terms alone (--from, --to,
    // --ics), for refusing them where they do not go; 0 for none.
    int months_option = 0;
    int years_option = 0;
    bool holidays = false;  // --holidays was given
    bool terms = false;     // --terms was given
    ColourChoice colour = ColourChoice::automatic;
    bool ics = false;   // the holidays as an iCalendar file
    bool html = false;  // the months as a page to print
    std::optional<int> from;
    std::optional<int> to;
    std::vector<std::string> operands;  // [[MONTH] YEAR], or the holidays' or the terms' YEAR
};

enum Code : int {
    code_colour = 256,
    code_from,
    code_holidays,
    code_html,
    code_ics,
    code_terms,
    code_to,
};

constexpr std::array<option, 18> long_options = {{
    {"one", no_argument, nullptr, '1'},
    {"three", no_argument, nullptr, '3'},
    {"months", required_argument, nullptr, 'n'},
    {"year", no_argument, nullptr, 'y'},
    {"twelve", no_argument, nullptr, 'Y'},
    {"monday", no_argument, nullptr, 'm'},
    {"sunday", no_argument, nullptr, 's'},
    {"color", optional_argument, nullptr, code_colour},
    {"holidays", optional_argument, nullptr, code_holidays},
    {"terms", optional_argument, nullptr, code_terms},
    {"from", required_argument, nullptr, code_from},
    {"to", required_argument, nullptr, code_to},
    {"ics", no_argument, nullptr, code_ics},
    {"html", no_argument, nullptr, code_html},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
    {nullptr, 0, nullptr, 0},
}};

constexpr const char* short_options = "+:13n:yYmshV";

std::string option_name(int code) {
    for (const option& o : long_options) {
        if (o.name != nullptr && o.val == code) return std::string("--") + o.name;
    }
    return std::string{'-', static_cast<char>(code)};
}

[[noreturn]] void refuse_option(std::string_view typed, int code) {
    if (code >= code_colour || (code != 0 && typed.starts_with("--"))) {
        throw bad_input(translated("lunar-cal", "option {option} takes no value"),
                        {{"option", option_name(code)}});
    }
    const std::string_view unknown = translated("lunar-cal", "unknown option {option}");
    if (code != 0 || !typed.starts_with("--")) {
        if (code > ' ' && code < 0x7F) {
            throw bad_input(unknown,
                            {{"option", quoted(std::string{'-', static_cast<char>(code)})}});
        }
        throw bad_input(unknown, {{"option", quoted(typed)}});
    }
    const std::string_view name = typed.substr(2, typed.find('=') - 2);
    std::string matches;
    for (const option& o : long_options) {
        if (o.name != nullptr && !name.empty() && std::string_view(o.name).starts_with(name)) {
            matches += matches.empty() ? "--" : ", --";
            matches += o.name;
        }
    }
    if (matches.find(',') != std::string::npos) {
        throw bad_input(translated("lunar-cal", "ambiguous option --{name} ({matches})"),
                        {{"name", name}, {"matches", matches}});
    }
    throw bad_input(unknown, {{"option", quoted(typed.substr(0, typed.find('=')))}});
}

int count_value(std::string_view text) {
    const auto value = decimal(text);
    if (!value) {
        throw bad_input(translated("lunar-cal", "--months {value} is not a number"),
                        {{"value", quoted(text)}});
    }
    if (*value < 1)
        throw bad_input(translated("lunar-cal", "--months {value} is below 1"),
                        {{"value", shown(text)}});
    // More than the table's months is all of them from the first given.
    return static_cast<int>(std::min<long long>(*value, 1 << 20));
}

int year_value(const char* name, std::string_view text) {
    const auto value = decimal(text);
    if (!value) {
        throw bad_input(translated("lunar-cal", "{option} {value} is not a year"),
                        {{"option", name}, {"value", quoted(text)}});
    }
    if (*value < -99999 || *value > 99999) {
        throw bad_input(translated("lunar-cal", "{option} {value} is not a year of the calendar"),
                        {{"option", name}, {"value", quoted(text)}});
    }
    return static_cast<int>(*value);
}

ColourChoice colour_value(const char* text) {
    if (text == nullptr) return ColourChoice::automatic;
    const std::string_view when = text;
    if (when == "auto") return ColourChoice::automatic;
    if (when == "always") return ColourChoice::always;
    if (when == "never") return ColourChoice::never;
    throw bad_input(translated("lunar-cal", "--color {value} is none of auto, always, never"),
                    {{"value", quoted(when)}});
}

Options parse_options(const std::vector<std::string>& arguments) {
    lunisolar::shell::Arguments argv("lunar-cal", arguments);
    const int argc = argv.argc();

    Options options;
    opterr = 0;  // the messages are the program's own
    optind = 0;  // afresh, also when called again in one process
    // The options may come before, between and after the operands; "--" ends them.
    int first_unread = 1;
    while (first_unread < argc) {
        optind = first_unread == 1 ? 0 : first_unread;
        while (true) {
            // The argument that the next option is read from: getopt_long moves past it only
            // after its last letter, so a letter that is refused in the middle of a group
            // (the first byte of "-é") is still in it.
            const int reading = optind == 0 ? 1 : optind;
            const int code =
                getopt_long(argc, argv.argv(), short_options, long_options.data(), nullptr);
            if (code == -1) break;
            const std::string_view value = optarg != nullptr ? optarg : "";
            const int typed = optind == reading ? reading : optind - 1;
            switch (code) {
                case '?': refuse_option(argv[typed], optopt);
                case ':':
                    throw bad_input(translated("lunar-cal", "option {option} needs a value"),
                                    {{"option", option_name(optopt)}});
                case '1': options.span = Options::Span::one; break;
                case '3': options.span = Options::Span::three; break;
                case 'n':
                    options.span = Options::Span::count;
                    options.count = count_value(value);
                    break;
                case 'y': options.span = Options::Span::year; break;
                case 'Y': options.span = Options::Span::twelve; break;
                case 'm': options.monday = true; break;
                case 's': options.monday = false; break;
                case 'h': options.action = Options::Action::help; return options;
                case 'V': options.action = Options::Action::version; return options;
                case code_colour: options.colour = colour_value(optarg); break;
                case code_holidays:
                    options.action = Options::Action::holidays;
                    options.holidays = true;
                    if (optarg != nullptr) options.operands.emplace_back(optarg);
                    break;
                case code_terms:
                    options.action = Options::Action::terms;
                    options.terms = true;
                    if (optarg != nullptr) options.operands.emplace_back(optarg);
                    break;
                case code_from: options.from = year_value("--from", value); break;
                case code_to: options.to = year_value("--to", value); break;
                case code_ics: options.ics = true; break;
                case code_html: options.html = true; break;
                default: throw bad_input(translated("lunar-cal", "unknown option"));
            }
            const bool for_years = code == code_from || code == code_to || code == code_ics;
            if (for_years && options.years_option == 0) options.years_option = code;
            if (!for_years && code != code_holidays && code != code_terms &&
                options.months_option == 0)
                options.months_option = code;
        }
        if (optind >= argc) break;
        const std::string_view at = argv[optind];
        if (at == "--" || (optind > 0 && std::string_view(argv[optind - 1]) == "--")) {
            for (int k = optind + (at == "--" ? 1 : 0); k < argc; ++k) {
                options.operands.emplace_back(argv[k]);
            }
            break;
        }
        options.operands.emplace_back(at);
        first_unread = optind + 1;
    }
    return options;
}

int month_operand(std::string_view text) {
    const auto value = decimal(text);
    if (!value)
        throw bad_input(translated("lunar-cal", "{value} is not a month"),
                        {{"value", quoted(text)}});
    if (*value < 1 || *value > 12)
        throw bad_input(translated("lunar-cal", "month {month} is outside 1-12"),
                        {{"month", shown(text)}});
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
            {{"year", shown(text)},
             {"first", std::to_string(view::first_year)},
             {"last", std::to_string(view::last_year)}});
    }
    return static_cast<int>(*value);
}

std::string month_name(view::MonthOf m) {
    std::string text = std::to_string(m.year) + '-';
    if (m.month < 10) text += '0';
    return text += std::to_string(m.month);
}

// The calendar's months, which `pattern` names {first} and {last}, and the month {month}.
BadInput outside_the_months(std::string_view pattern, view::MonthOf m) {
    return bad_input(pattern, {{"month", month_name(m)},
                               {"first", month_name(view::month_at(0))},
                               {"last", month_name(view::month_at(view::month_count - 1))}});
}

// The months asked for: from the first, so many, cut to the table's.
MonthsRequest months_request(const Options& options, std::chrono::year_month_day today) {
    if (options.operands.size() > 2) {
        throw bad_input(
            translated("lunar-cal", "too many operands: {operand} (give [[MONTH] YEAR])"),
            {{"operand", quoted(options.operands[2])}});
    }
    view::MonthOf first{int{today.year()}, static_cast<int>(unsigned{today.month()})};
    Options::Span span = options.span;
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
        // A year alone is its twelve months, unless an option says how many.
        first = {year_operand(options.operands[0]), 1};
        if (span == Options::Span::unset) span = Options::Span::year;
    } else if (!view::in_range(first)) {
        throw outside_the_months(
            translated("lunar-cal",
                       "today, {month}, is outside the calendar's months {first} to {last}"),
            first);
    }
    int index = view::month_index(first);
    int count = 1;
    switch (span) {
        case Options::Span::unset:
        case Options::Span::one: break;
        case Options::Span::three:
            index -= 1;
            count = 3;
            break;
        case Options::Span::count: count = options.count; break;
        case Options::Span::year:
            index -= first.month - 1;
            count = 12;
            break;
        case Options::Span::twelve: count = 12; break;
    }
    const int begin = std::max(index, 0);
    const int end = std::min(index + count, view::month_count);
    return {.first = view::month_at(begin),
            .count = end - begin,
            .first_weekday = options.monday ? std::chrono::Monday : std::chrono::Sunday,
            .colour = options.colour,
            .html = options.html,
            .cut_before = index<0, .cut_after = index + count> view::month_count};
}

// The years that a listing takes, and its messages: a year outside them given as the operand
// or as an option, and an operand too many.
struct Years {
    int first = 0;
    int last = 0;
    std::string_view outside;         // {year}, {first}, {last}
    std::string_view outside_option;  // {option}, {year}, {first}, {last}
    std::string_view too_many;        // {operand}
};

Years holiday_years() {
    return {
        lunisolar::first_holiday_year, lunisolar::last_holiday_year,
        translated("lunar-cal", "year {year} is outside the holidays' years {first}-{last}"),
        translated("lunar-cal", "{option} {year} is outside the holidays' years {first}-{last}"),
        translated("lunar-cal", "too many operands: {operand} (--holidays takes one YEAR)")};
}

Years term_years() {
    return {
        lunisolar::month_view::first_year, lunisolar::month_view::last_year,
        translated("lunar-cal", "year {year} is outside the solar terms' years {first}-{last}"),
        translated("lunar-cal", "{option} {year} is outside the solar terms' years {first}-{last}"),
        translated("lunar-cal", "too many operands: {operand} (--terms takes one YEAR)")};
}

// A year outside the years, in `pattern`'s words.
BadInput outside_the_years(const Years& years, std::string_view pattern, std::string_view option,
                           std::string_view year) {
    return bad_input(pattern, {{"option", option},
                               {"year", year},
                               {"first", std::to_string(years.first)},
                               {"last", std::to_string(years.last)}});
}

// The year `year` given as the option `option`, or as the operand when there is none.
int listed_year(const Years& years, std::string_view option, int year) {
    if (year < years.first || year > years.last) {
        const std::string text = std::to_string(year);
        throw outside_the_years(years, option.empty() ? years.outside : years.outside_option,
                                option, text);
    }
    return year;
}

// The years of a listing asked for: the one given, or --from to --to, or this one.
struct YearSpan {
    int from = 0;
    int to = 0;
};

YearSpan years_request(const Options& options, const Years& years,
                       std::chrono::year_month_day today) {
    if (options.operands.size() > 1)
        throw bad_input(years.too_many, {{"operand", quoted(options.operands[1])}});
    int year = int{today.year()};
    if (!options.operands.empty()) {
        const auto value = decimal(options.operands[0]);
        if (!value) throw not_a_year(options.operands[0]);
        if (*value < 0 || *value > 99999)
            throw outside_the_years(years, years.outside, {}, shown(options.operands[0]));
        year = static_cast<int>(*value);
    }
    YearSpan span{.from = year, .to = year};
    if (options.from || options.to) {
        if (!options.operands.empty())
            throw bad_input(translated("lunar-cal", "give a YEAR or --from and --to, not both"));
        span.from = options.from.value_or(options.to.value_or(year));
        span.to = options.to.value_or(span.from);
        // Each year checked as it was given: --to alone is also the first year.
        if (options.from) listed_year(years, "--from", *options.from);
        if (options.to) listed_year(years, "--to", *options.to);
        if (span.to < span.from) {
            throw bad_input(translated("lunar-cal", "--to {to} is before --from {from}"),
                            {{"to", std::to_string(span.to)}, {"from", std::to_string(span.from)}});
        }
        return span;
    }
    listed_year(years, {}, year);
    return span;
}

}  // namespace

Request read_request(const std::vector<std::string>& arguments, const Today& today) {
    const Options options = parse_options(arguments);
    switch (options.action) {
        case Options::Action::help: return HelpRequest{};
        case Options::Action::version: return VersionRequest{};
        case Options::Action::months:
        case Options::Action::holidays:
        case Options::Action::terms: break;
    }
    const std::chrono::year_month_day date = today();
    // An option is refused where it does not go, never passed over.
    if (options.holidays && options.terms)
        throw bad_input(translated("lunar-cal", "give --holidays or --terms, not both"));
    if (options.action == Options::Action::holidays || options.action == Options::Action::terms) {
        const bool terms = options.action == Options::Action::terms;
        if (options.months_option != 0) {
            throw bad_input(
                terms
                    ? translated("lunar-cal", "{option} goes with the months, not with --terms")
                    : translated("lunar-cal", "{option} goes with the months, not with --holidays"),
                {{"option", option_name(options.months_option)}});
        }
        if (terms) {
            const YearSpan span = years_request(options, term_years(), date);
            return TermsRequest{.from = span.from, .to = span.to, .ics = options.ics};
        }
        const YearSpan span = years_request(options, holiday_years(), date);
        return HolidaysRequest{.from = span.from, .to = span.to, .ics = options.ics};
    }
    if (options.years_option != 0) {
        throw bad_input(translated("lunar-cal", "{option} goes with --holidays or --terms"),
                        {{"option", option_name(options.years_option)}});
    }
    return months_request(options, date);
}

std::string help_text() {
    const std::string_view usage =
        translated("lunar-cal",
                   "Usage: lunar-cal [OPTION]... [[MONTH] YEAR]\n"
                   "       lunar-cal --holidays [YEAR] [--from YEAR] [--to YEAR] [--ics]\n"
                   "       lunar-cal --terms [YEAR] [--from YEAR] [--to YEAR] [--ics]\n"
                   "Shows solar months as a Korean wall calendar does: under each day its date of\n"
                   "the Korean lunar calendar, the public holidays in red with their names, the\n"
                   "solar terms marked * with their times, the year's sexagenary name, animal and\n"
                   "Dangi year. Without a date, this month; with a YEAR (1881-2101), its twelve\n"
                   "months; with MONTH YEAR, that month (1881-01 to 2101-01).\n");
    const std::string_view options =
        translated("lunar-cal",
                   // TRANSLATORS: the options, each description in one column; a line of no more
                   // than 80 columns, hangul taking two.
                   "  -1, --one             one month (the default)\n"
                   "  -3, --three           the month before, the month and the month after\n"
                   "  -n, --months N        N months from the one given\n"
                   "  -y, --year            the whole year (this one, or the YEAR given)\n"
                   "  -Y, --twelve          twelve months from the one given\n"
                   "  -m, --monday          weeks start on Monday\n"
                   "  -s, --sunday          weeks start on Sunday (the default)\n"
                   "      --color[=WHEN]    colour: auto (the default), always or never\n"
                   "      --html            the months as one HTML page to print\n"
                   "      --holidays[=YEAR] the public holidays of a year (1991-2100), one a line\n"
                   "      --terms[=YEAR]    the 24 solar terms of a year (1881-2101), one a line\n"
                   "      --from YEAR       with --holidays or --terms: from this year\n"
                   "      --to YEAR         with --holidays or --terms: to this year\n"
                   "      --ics             with --holidays or --terms: as an iCalendar file\n"
                   "  -h, --help            this help, then exit\n"
                   "  -V, --version         the version, then exit\n");
    const std::string_view environment = translated(
        "lunar-cal",
        "Korean when the locale's language is Korean (LC_ALL, LC_MESSAGES, LANG).\n"
        "Colour when standard output is a terminal, unless NO_COLOR is set or TERM is\n"
        "dumb. The months fill COLUMNS columns when it is set, else the terminal's (80\n"
        "on a pipe).\n"
        "Exit status: 0 done (a line on standard error tells of months past the table's\n"
        "ends), 1 the output could not be written, 2 bad input.\n");
    std::string text;
    text.reserve(usage.size() + options.size() + environment.size() + 2);
    text.append(usage).append("\n").append(options).append("\n").append(environment);
    return text;
}

}  // namespace lunar_cal
