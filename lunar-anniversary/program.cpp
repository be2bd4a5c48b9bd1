#include "program.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <string_view>

#include "anniversary.h"
#include "list_file.h"
#include "options.h"
#include "output.h"
#include "streams.h"
#include "titles.h"

namespace lunar_anniversary {
namespace {

constexpr std::string_view program_name = "lunar-anniversary";

// The latest SOURCE_DATE_EPOCH taken: 9999-12-31T23:59:59Z.
constexpr long long last_epoch_second = 253402300799;

std::chrono::sys_seconds epoch_time(std::string_view text) {
    const auto seconds = decimal(text);
    if (!seconds || *seconds > last_epoch_second) {
        throw BadInput("SOURCE_DATE_EPOCH " + quoted(text) +
                       " is not a number of seconds since 1970-01-01 (up to the year 9999)");
    }
    return std::chrono::sys_seconds{std::chrono::seconds{*seconds}};
}

struct FileClose {
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the unique_ptr owns the file
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string read_all(std::istream& in) {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Anniversary> read_list_file(const std::string& file, std::istream& standard_input) {
    if (file == "-") {
        std::string text = read_all(standard_input);
        // A list that cannot be read is no empty list.
        if (const int error = lunisolar::console::read_error(standard_input); error != 0) {
            throw BadInput(std::string("cannot read standard input: ") + std::strerror(error));
        }
        return read_list(text, "standard input");
    }
    errno = 0;
    const std::unique_ptr<std::FILE, FileClose> in{std::fopen(file.c_str(), "rb")};
    std::string text;
    if (in) {
        std::array<char, 65536> block{};
        std::size_t n = 0;
        while ((n = std::fread(block.data(), 1, block.size(), in.get())) > 0)
            text.append(block.data(), n);
    }
    if (!in || std::ferror(in.get()) != 0) {
        const int error = errno;
        throw BadInput("cannot read " + printable(file) +
                       (error != 0 ? std::string(": ") + std::strerror(error) : std::string()));
    }
    return read_list(text, printable(file));
}

Outcome list(const Options& options, const Environment& environment, std::istream& standard_input) {
    std::chrono::sys_seconds now = environment.now;
    std::chrono::sys_days today{environment.local_today};
    if (environment.source_date_epoch) {
        now = epoch_time(*environment.source_date_epoch);
        today = std::chrono::floor<std::chrono::days>(now);
    }
    check_years(options.years, today);

    std::vector<Anniversary> anniversaries;
    if (options.file) {
        anniversaries = read_list_file(*options.file, standard_input);
    } else {
        anniversaries.push_back({.title = options.summary.value_or(
                                     default_title(options.month, options.day, options.leap)),
                                 .month = options.month,
                                 .day = options.day,
                                 .leap = options.leap});
    }

    std::vector<Event> events;
    long long left_out = 0;
    for (const Anniversary& anniversary : anniversaries) {
        Schedule found = schedule(anniversary, options.customs, options.years, today);
        left_out += found.left_out;
        for (const Occurrence& occurrence : found.occurrences) {
            events.push_back({&anniversary, occurrence});
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return days_of(a.occurrence.solar) < days_of(b.occurrence.solar);
    });

    Outcome outcome;
    outcome.out = options.ics ? calendar_file(events, options.customs, now) : text_lines(events);
    if (left_out > 0) {
        outcome.err = std::string(program_name) + ": " + std::to_string(left_out) +
                      (left_out == 1 ? " date" : " dates") + " past the table's end (lunar " +
                      std::to_string(lunisolar::last_lunar_year) + ", solar " +
                      solar_date_text(lunisolar::last_solar_day) + ") left out\n";
    }
    return outcome;
}

}  // namespace

Outcome run(const std::vector<std::string>& arguments, const Environment& environment,
            std::istream& standard_input) {
    try {
        const Options options = parse_options(arguments);
        switch (options.action) {
            case Options::Action::help: return {.status = 0, .out = help_text(), .err = {}};
            case Options::Action::version: return {.status = 0, .out = version_line(), .err = {}};
            case Options::Action::list: return list(options, environment, standard_input);
        }
    } catch (const BadInput& fault) {
        return {.status = lunisolar::shell::status_bad_input,
                .out = {},
                .err = std::string(program_name) + ": " + fault.what() + '\n'};
    }
    return {};
}

Environment environment_of(const char* source_date_epoch) {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return {.source_date_epoch = source_date_epoch != nullptr
                                     ? std::optional<std::string>(source_date_epoch)
                                     : std::nullopt,
            .now = now,
            .local_today = std::chrono::year{local.tm_year + 1900} /
                           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                           std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

int deliver(const Outcome& outcome, lunisolar::shell::Process& process) {
    process.out() << outcome.out;
    const int status = process.finish(outcome.status);
    if (process.output().ok()) lunisolar::shell::write_standard_error(outcome.err);
    return status;
}

}  // namespace lunar_anniversary
