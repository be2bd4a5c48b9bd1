#include "options.h"

#include <getopt.h>

#include <array>
#include <string_view>

#include "shell.h"
#include "texts.h"

namespace lunar_cal {
namespace {

enum Code : int {
    code_colour = 256,
    code_from,
    code_holidays,
    code_html,
    code_ics,
    code_to,
};

constexpr std::array<option, 17> long_options = {{
    {"one", no_argument, nullptr, '1'},
    {"three", no_argument, nullptr, '3'},
    {"months", required_argument, nullptr, 'n'},
    {"year", no_argument, nullptr, 'y'},
    {"twelve", no_argument, nullptr, 'Y'},
    {"monday", no_argument, nullptr, 'm'},
    {"sunday", no_argument, nullptr, 's'},
    {"color", optional_argument, nullptr, code_colour},
    {"holidays", optional_argument, nullptr, code_holidays},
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
        throw bad_input(translated("lunar-cal", "--months {value} is below 1"), {{"value", text}});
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

}  // namespace

std::optional<long long> decimal(std::string_view text) {
    return lunisolar::shell::decimal(text, input_rules.digits);
}

std::string quoted(std::string_view text) {
    return lunisolar::shell::quoted(text, input_rules.quoting);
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
                case '1': options.count = 1; break;
                case '3': options.three = true; break;
                case 'n': options.count = count_value(value); break;
                case 'y': options.year = true; break;
                case 'Y': options.twelve = true; break;
                case 'm': options.monday = true; break;
                case 's': options.monday = false; break;
                case 'h': options.action = Options::Action::help; return options;
                case 'V': options.action = Options::Action::version; return options;
                case code_colour: options.colour = colour_value(optarg); break;
                case code_holidays:
                    options.action = Options::Action::holidays;
                    if (optarg != nullptr) options.operands.emplace_back(optarg);
                    break;
                case code_from: options.from = year_value("--from", value); break;
                case code_to: options.to = year_value("--to", value); break;
                case code_ics: options.ics = true; break;
                case code_html: options.html = true; break;
                default: throw bad_input(translated("lunar-cal", "unknown option"));
            }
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

std::string help_text() {
    const std::string_view usage =
        translated("lunar-cal",
                   "Usage: lunar-cal [OPTION]... [[MONTH] YEAR]\n"
                   "       lunar-cal --holidays [YEAR] [--from YEAR] [--to YEAR] [--ics]\n"
                   "Shows solar months as a Korean wall calendar does: under each day its date of\n"
                   "the Korean lunar calendar, the public holidays in red with their names, the\n"
                   "year's sexagenary name, animal and Dangi year. Without a date, this month;\n"
                   "with a YEAR (1881-2051), its twelve months; with MONTH YEAR, that month\n"
                   "(1881-01 to 2051-02).\n");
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
                   "      --holidays[=YEAR] the public holidays of a year (1991-2050), one a line\n"
                   "      --from YEAR       with --holidays: from this year\n"
                   "      --to YEAR         with --holidays: to this year\n"
                   "      --ics             with --holidays: as an iCalendar file\n"
                   "  -h, --help            this help, then exit\n"
                   "  -V, --version         the version, then exit\n");
    const std::string_view environment =
        translated("lunar-cal",
                   "Korean when the locale's language is Korean (LC_ALL, LC_MESSAGES, LANG).\n"
                   "Colour when standard output is a terminal, unless NO_COLOR is set or TERM is\n"
                   "dumb.\n"
                   "Exit status: 0 done, 1 the output could not be written, 2 bad input.\n");
    std::string text;
    text.reserve(usage.size() + options.size() + environment.size() + 2);
    text.append(usage).append("\n").append(options).append("\n").append(environment);
    return text;
}

}  // namespace lunar_cal
