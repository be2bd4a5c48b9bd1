#include "options.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <string_view>

#include "list_file.h"
#include "reminders.h"
#include "shell.h"
#include "texts.h"
#include "titles.h"

namespace lunar_anniversary {
namespace {

enum Code : int {
    code_count = 256,
    code_calendar_name,
    code_eve,
    code_file,
    code_from,
    code_help,
    code_ics,
    code_keep_leap,
    code_key,
    code_leap,
    code_output,
    code_remind,
    code_short_month,
    code_summary,
    code_to,
    code_version,
};

constexpr std::array<option, 18> long_options = {{
    {"calendar-name", required_argument, nullptr, code_calendar_name},
    {"count", required_argument, nullptr, code_count},
    {"eve", no_argument, nullptr, code_eve},
    {"file", required_argument, nullptr, code_file},
    {"from", required_argument, nullptr, code_from},
    {"help", no_argument, nullptr, code_help},
    {"ics", no_argument, nullptr, code_ics},
    {"keep-leap", no_argument, nullptr, code_keep_leap},
    {"key", required_argument, nullptr, code_key},
    {"leap", no_argument, nullptr, code_leap},
    {"output", required_argument, nullptr, code_output},
    {"remind", required_argument, nullptr, code_remind},
    {"short-month", required_argument, nullptr, code_short_month},
    {"summary", required_argument, nullptr, code_summary},
    {"to", required_argument, nullptr, code_to},
    {"version", no_argument, nullptr, code_version},
    {nullptr, 0, nullptr, 0},
}};

const char* name_of(int code) {
    for (const option& o : long_options) {
        if (o.name != nullptr && o.val == code) return o.name;
    }
    return "";
}

// The option that getopt_long refused in `element`, the argument it was reading: "--frm", "-x".
[[noreturn]] void refuse_option(std::string_view element, int optopt_code) {
    if (optopt_code >= code_count) {
        throw BadInput(
            fill(tr("option --{name} takes no value"), {{"name", name_of(optopt_code)}}));
    }
    if (!element.starts_with("--")) {
        // No short option is known: the first character after the dash is refused, whole.
        std::size_t length = element.size() > 1 ? 2 : element.size();
        while (length < element.size() &&
               (static_cast<unsigned char>(element[length]) & 0xC0U) == 0x80U) {
            ++length;
        }
        throw BadInput(
            fill(tr("unknown option {option}"), {{"option", quoted(element.substr(0, length))}}));
    }
    const std::string_view name = element.substr(2, element.find('=') - 2);
    if (name.empty()) {
        throw BadInput(fill(tr("unknown option {option}"), {{"option", quoted(element)}}));
    }
    std::string matches;
    for (const option& o : long_options) {
        if (o.name != nullptr && std::string_view(o.name).starts_with(name)) {
            matches += matches.empty() ? "--" : ", --";
            matches += o.name;
        }
    }
    if (matches.find(',') != std::string::npos) {
        throw BadInput(fill(tr("ambiguous option --{name} ({matches})"),
                            {{"name", name}, {"matches", matches}}));
    }
    throw BadInput(fill(tr("unknown option {option}"),
                        {{"option", quoted(element.substr(0, element.find('=')))}}));
}

// "-15": a negative number, which getopt_long takes for options.
bool is_negative_number(std::string_view text) {
    return text.starts_with('-') && decimal(text).has_value();
}

int year_value(const char* option_name, std::string_view text) {
    const auto value = decimal(text);
    if (!value) {
        throw BadInput(fill(tr("{option} {value} is not a year"),
                            {{"option", option_name}, {"value", quoted(text)}}));
    }
    if (*value < lunisolar::first_lunar_year || *value > lunisolar::last_lunar_year) {
        throw BadInput(
            fill(tr("{option} {value} is outside the table's lunar years {first}-{last}"),
                 {{"option", option_name},
                  {"value", shown(text)},
                  {"first", std::to_string(lunisolar::first_lunar_year)},
                  {"last", std::to_string(lunisolar::last_lunar_year)}}));
    }
    return static_cast<int>(*value);
}

int count_value(std::string_view text) {
    const auto value = decimal(text);
    const auto refuse = [&](const char* pattern, const std::string& shown) {
        throw BadInput(fill(pattern, {{"value", shown}}));
    };
    if (!value) refuse(tr("--count {value} is not a number"), quoted(text));
    if (*value < 1) refuse(tr("--count {value} is below 1"), shown(text));
    if (*value > INT_MAX) refuse(tr("--count {value} is too large"), shown(text));
    return static_cast<int>(*value);
}

ShortMonth short_month_value(std::string_view text) {
    if (text == "last") return ShortMonth::last;
    if (text == "next") return ShortMonth::next;
    throw BadInput(
        fill(tr("--short-month {value} is neither last nor next"), {{"value", quoted(text)}}));
}

// "1d,7d,9h": how long before the day's start each reminder comes, added to `reminders` in the
// order given, each once.
void add_reminders(std::string_view text, std::vector<std::chrono::minutes>& reminders) {
    const ReminderFault fault = read_reminders(text, reminders);
    switch (fault.kind) {
        case ReminderFault::Kind::none: return;
        case ReminderFault::Kind::empty:
            throw BadInput(tr("--remind needs a time such as 1d, 9h or 30m"));
        case ReminderFault::Kind::not_a_time:
            throw BadInput(
                fill(tr("--remind {value} is not a number and a unit, d, h or m (1d, 9h, 30m)"),
                     {{"value", quoted(fault.item)}}));
        case ReminderFault::Kind::too_early: break;
    }
    throw BadInput(fill(tr("--remind {value} is more than 366 days before the day"),
                        {{"value", quoted(fault.item)}}));
}

}  // namespace

Options parse_options(const std::vector<std::string>& arguments) {
    lunisolar::shell::Arguments argv("lunar-anniversary", arguments);
    const int argc = argv.argc();

    Options options;
    std::vector<std::string_view> operands;
    opterr = 0;  // the diagnostics are the program's own
    optind = 0;  // start afresh, also when called again in the same process
    while (true) {
        // "-": each operand in its place, whether or not POSIXLY_CORRECT is set, so that options
        // may follow the date either way; ":": a missing value is told apart.
        const int reading = optind == 0 ? 1 : optind;
        const int code = getopt_long(argc, argv.argv(), "-:", long_options.data(), nullptr);
        if (code == -1) break;
        const std::string_view value = optarg != nullptr ? optarg : "";
        switch (code) {
            case 1: operands.push_back(value); break;
            case '?': {
                const std::string_view element = argv[reading];
                if (optopt < code_count && is_negative_number(element)) {
                    // A negative MONTH or DAY, refused as the number it is.
                    if (operands.empty()) month_number(element);
                    if (operands.size() == 1) {
                        month_number(operands[0]);
                        day_number(element);
                    }
                    throw BadInput(fill(tr("unexpected argument {argument} after DAY"),
                                        {{"argument", quoted(element)}}));
                }
                refuse_option(element, optopt);
            }
            case ':':
                throw BadInput(
                    fill(tr("option --{name} needs a value"), {{"name", name_of(optopt)}}));
            case code_count: options.years.count = count_value(value); break;
            case code_file: options.files.emplace_back(value); break;
            case code_from: options.years.from = year_value("--from", value); break;
            case code_to: options.years.to = year_value("--to", value); break;
            case code_help: options.action = Options::Action::help; return options;
            case code_version: options.action = Options::Action::version; return options;
            case code_ics: options.ics = true; break;
            case code_keep_leap: options.customs.keep_leap = true; break;
            case code_eve: options.eve = true; break;
            case code_key:
                if (!is_key(value)) {
                    throw BadInput(fill(tr("--key {key} is not 1-64 letters, digits, dots, "
                                           "underscores or hyphens"),
                                        {{"key", quoted(value)}}));
                }
                options.key = std::string(value);
                break;
            case code_output:
                if (value.empty()) throw BadInput(tr("--output needs a file name"));
                options.output = std::string(value);
                break;
            case code_calendar_name:
                if (const std::string fault = title_fault(value); !fault.empty()) {
                    throw BadInput("--calendar-name: " + fault);
                }
                options.calendar_name = std::string(value);
                break;
            case code_remind: add_reminders(value, options.reminders); break;
            case code_leap: options.leap = true; break;
            case code_short_month: options.customs.short_month = short_month_value(value); break;
            case code_summary:
                if (options.summary) throw BadInput(tr("--summary is given twice"));
                if (const std::string fault = title_fault(value); !fault.empty()) {
                    throw BadInput("--summary: " + fault);
                }
                options.summary = std::string(value);
                break;
            default: throw BadInput("unknown option");
        }
    }
    // After "--", the rest are operands.
    for (int i = optind; i < argc; ++i) {
        operands.emplace_back(argv[i]);
    }
    if (options.years.count && (options.years.from || options.years.to)) {
        throw BadInput(tr("--count cannot be given with --from or --to"));
    }
    if (!options.ics) {
        if (!options.reminders.empty()) throw BadInput(tr("--remind needs --ics"));
        if (options.calendar_name) throw BadInput(tr("--calendar-name needs --ics"));
    }

    if (!options.files.empty()) {
        if (options.summary) throw BadInput(tr("--summary cannot be given with --file"));
        if (options.leap) throw BadInput(tr("--leap cannot be given with --file"));
        if (!options.key.empty()) {
            throw BadInput(tr("--key cannot be given with --file (give key=WORD on a line)"));
        }
        if (!operands.empty()) {
            throw BadInput(fill(tr("MONTH DAY cannot be given with --file (found {argument})"),
                                {{"argument", quoted(operands[0])}}));
        }
        return options;
    }
    if (operands.empty()) throw BadInput(tr("missing MONTH and DAY (or --file FILE); see --help"));
    options.month = month_number(operands[0]);
    if (operands.size() == 1) {
        throw BadInput(
            fill(tr("missing DAY after MONTH {month}"), {{"month", shown(operands[0])}}));
    }
    options.day = day_number(operands[1]);
    if (operands.size() > 2) {
        throw BadInput(fill(tr("unexpected argument {argument} after DAY"),
                            {{"argument", quoted(operands[2])}}));
    }
    return options;
}

std::string version_line() { return lunisolar::shell::version_line("lunar-anniversary"); }

void check_years(const Years& years, std::chrono::sys_days today) {
    const auto number = [](long long n) { return std::to_string(n); };
    if (years.from && years.to && *years.from > *years.to) {
        throw BadInput(fill(tr("--from {from} is after --to {to}"),
                            {{"from", number(*years.from)}, {"to", number(*years.to)}}));
    }
    const int this_year = lunar_year_of(today);
    if (years.to && !years.from && *years.to < this_year) {
        if (this_year > lunisolar::last_lunar_year) {
            throw BadInput(fill(
                tr("--to {to} is before today, {today}, which lies past the table's last lunar "
                   "year {last} (give --from too)"),
                {{"to", number(*years.to)},
                 {"today",
                  solar_date_text(lunisolar::solar_date(std::chrono::year_month_day{today}))},
                 {"last", number(lunisolar::last_lunar_year)}}));
        }
        throw BadInput(fill(tr("--to {to} is before today's lunar year {year} (give --from too)"),
                            {{"to", number(*years.to)}, {"year", number(this_year)}}));
    }
}

std::string help_text() {
    // TRANSLATORS: --help; {first} and {last} are the table's first and last lunar years. The
    // options, the words of a list and the fields' forms stay as they are.
    return fill(
        tr("Usage: lunar-anniversary [OPTION]... [--leap] MONTH DAY\n"
           "  or:  lunar-anniversary [OPTION]... --file FILE\n"
           "The solar dates of a Korean lunar anniversary, lunar MONTH (1-12) and DAY (1-30),\n"
           "year after year, as text or as an iCalendar file to import into a calendar.\n"
           "\n"
           "Which years (by default the next 10 dates from today on, today included):\n"
           "      --count=N        the next N dates from today on, N for each anniversary\n"
           "      --from=YEAR      every lunar year from YEAR on, to the table's end\n"
           "      --to=YEAR        every lunar year up to YEAR, from today's date on\n"
           "                       (both: every lunar year from one to the other; the table\n"
           "                       holds the lunar years {first}-{last})\n"
           "\n"
           "The anniversary:\n"
           "      --leap           MONTH is a leap month\n"
           "      --summary=TITLE  its title (by default \"lunar M-D\", \"lunar leap M-D\")\n"
           "      --key=WORD       its events' UIDs are made of WORD and the year alone, so\n"
           "                       that a changed title or custom updates them on import\n"
           "                       (1-64 of A-Z, a-z, 0-9, '.', '_', '-')\n"
           "      --file=FILE      many anniversaries, one a line: TITLE, MONTH, DAY and\n"
           "                       the line's own words, separated by tabs (or, on a line\n"
           "                       without a tab, by spaces); the words, separated by\n"
           "                       commas or spaces: leap (a leap month), keep-leap,\n"
           "                       short-month=last, short-month=next, eve, key=WORD,\n"
           "                       each over the option of that name for its line alone;\n"
           "                       lines that begin with # and blank lines are skipped;\n"
           "                       - reads standard input; given more than once, the\n"
           "                       files are read in order as one list\n"
           "\n"
           "The customs, for the years in which the lunar date does not exist:\n"
           "      --keep-leap      a date of a leap month is kept in the leap month in the\n"
           "                       years that repeat that month, else in the regular month;\n"
           "                       without it, always on the same day of the regular month\n"
           "                       of that number (the common custom)\n"
           "      --short-month=last  day 30 of a month of 29 days is kept on the 29th, the\n"
           "                       month's last day (the default)\n"
           "      --short-month=next  ... on the day after the 29th, the first of the next\n"
           "                       month\n"
           "      --eve            each date is kept on the solar day before (a rite held\n"
           "                       on the evening before the day)\n"
           "\n"
           "Output:\n"
           "      --ics            an iCalendar file (RFC 5545), one all-day event a date,\n"
           "                       transparent, in the category ANNIVERSARY\n"
           "      --calendar-name=NAME  with --ics, the calendar's name (by default\n"
           "                       \"Lunar anniversaries\")\n"
           "      --remind=N[dhm][,...]  with --ics, a reminder N days, hours or minutes\n"
           "                       before each day's start (1d,7d,9h)\n"
           "      --output=FILE    the output into FILE, replaced whole once complete and\n"
           "                       left as it was on any fault or when there is no date\n"
           "      --help           this help, then exit\n"
           "      --version        the version, then exit\n"
           "\n"
           "Without --ics, one line a date, in date order, the fields separated by tabs: the\n"
           "solar date, the weekday, the lunar date it is kept on (2033-11L-01 for a leap\n"
           "month), the title, and, when a custom moved it from the asked date, which one.\n"
           "A tab, newline or backslash in a title shows as \\t, \\n or \\\\.\n"
           "\n"
           "Today is the local date, or the UTC date of SOURCE_DATE_EPOCH when it is set.\n"
           "The texts are Korean when the locale's language is Korean (LC_ALL, LC_MESSAGES,\n"
           "LANG); the dates, the fields and the UIDs are the same in every language.\n"
           "Exit status: 0 done (a line on standard error tells of dates left out past the\n"
           "table's end, or that there is no date at all, and then nothing is written);\n"
           "1 the output could not be written; 2 bad input.\n"),
        {{"first", std::to_string(lunisolar::first_lunar_year)},
         {"last", std::to_string(lunisolar::last_lunar_year)}});
}

}  // namespace lunar_anniversary
