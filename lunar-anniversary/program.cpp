#include "program.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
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

// A list file's name in messages; "" stays visible.
std::string file_name(const std::string& file) {
    return file.empty() ? quoted(file) : printable(file);
}

// Reads one list, "-" from standard input, into `reader`.
void read_list_file(const std::string& file, std::istream& standard_input, ListReader& reader) {
    std::array<char, 65536> block{};
    if (file == "-") {
        reader.begin("standard input");
        while (standard_input.read(block.data(), block.size()) || standard_input.gcount() > 0) {
            reader.read({block.data(), static_cast<std::size_t>(standard_input.gcount())});
        }
        // A list that cannot be read is no empty list.
        if (const int error = lunisolar::console::read_error(standard_input); error != 0) {
            throw BadInput(std::string("cannot read standard input: ") + std::strerror(error));
        }
        reader.end();
        return;
    }
    reader.begin(file_name(file));
    errno = 0;
    const std::unique_ptr<std::FILE, FileClose> in{std::fopen(file.c_str(), "rb")};
    if (in) {
        std::size_t n = 0;
        while ((n = std::fread(block.data(), 1, block.size(), in.get())) > 0) {
            reader.read({block.data(), n});
        }
    }
    if (!in || std::ferror(in.get()) != 0) {
        const int error = errno;
        throw BadInput("cannot read " + file_name(file) +
                       (error != 0 ? std::string(": ") + std::strerror(error) : std::string()));
    }
    reader.end();
}

// An occurrence waiting for its place in date order.
struct Pending {
    std::chrono::sys_days day;
    std::size_t index;  // of its anniversary in the list
    Occurrence occurrence;
};

// Writes the occurrences of every anniversary in date order, those of the same day in the
// list's order, as text lines or a calendar, and gives the number left out past the table's end.
// Lunar year after lunar year: an occurrence of a year lies in that year or, kept on the day
// after the 29th of its last month, on the first day of the next, so only those wait for the
// next year's. The output goes out in blocks; once `out` fails, no more is made.
long long write_events(const std::vector<Anniversary>& anniversaries, const Options& options,
                       std::chrono::sys_days today, std::chrono::sys_seconds now,
                       std::ostream& out) {
    const YearSpan span = year_span(options.years, today);
    std::vector<long long> found(anniversaries.size(), 0);
    long long left_out = 0;
    std::vector<Pending> year;
    std::vector<Pending> next_year;
    std::string text;
    constexpr std::size_t block = 1 << 16;
    const auto write = [&](const Pending& p) {
        const Event event{&anniversaries[p.index], p.occurrence};
        if (options.ics) {
            append_calendar_event(text, event, options.customs, now);
        } else {
            append_text_line(text, event);
        }
        if (text.size() >= block) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        }
    };
    if (options.ics) append_calendar_head(text);
    for (int lunar_year = span.first; lunar_year <= span.last && out; ++lunar_year) {
        year.swap(next_year);
        next_year.clear();
        for (std::size_t i = 0; i < anniversaries.size(); ++i) {
            if (found[i] >= span.wanted) continue;
            const auto occurrence = occurrence_in(anniversaries[i], options.customs,
                                                  static_cast<std::int16_t>(lunar_year));
            if (!occurrence) {
                ++left_out;
                continue;
            }
            const std::chrono::sys_days day = days_of(occurrence->solar);
            if (span.from_today && day < today) continue;
            ++found[i];
            year.push_back({day, i, *occurrence});
        }
        std::sort(year.begin(), year.end(), [](const Pending& a, const Pending& b) {
            return a.day != b.day ? a.day < b.day : a.index < b.index;
        });
        const auto next_start =
            lunisolar::to_solar({static_cast<std::int16_t>(lunar_year + 1), 1, 1, false});
        for (const Pending& p : year) {
            if (lunar_year < span.last && next_start && p.day >= days_of(*next_start)) {
                next_year.push_back(p);
            } else {
                write(p);
            }
        }
    }
    for (const Pending& p : next_year) write(p);
    if (options.ics) text += calendar_end;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (span.counting) {
        left_out = 0;
        for (const long long n : found) left_out += span.wanted - n;
    }
    return left_out;
}

Outcome list(const Options& options, const Environment& environment, std::istream& standard_input,
             std::ostream& out) {
    std::chrono::sys_seconds now = environment.now;
    std::chrono::sys_days today{environment.local_today};
    if (environment.source_date_epoch) {
        now = epoch_time(*environment.source_date_epoch);
        today = std::chrono::floor<std::chrono::days>(now);
    }
    check_years(options.years, today);

    std::vector<Anniversary> anniversaries;
    std::string warnings;
    if (!options.files.empty()) {
        ListReader reader;
        for (const std::string& file : options.files) {
            read_list_file(file, standard_input, reader);
        }
        warnings = reader.warnings();
        anniversaries = reader.take_anniversaries();
    } else {
        anniversaries.push_back({.title = options.summary.value_or(
                                     default_title(options.month, options.day, options.leap)),
                                 .month = options.month,
                                 .day = options.day,
                                 .leap = options.leap});
    }

    Outcome outcome;
    for (std::size_t at = 0; at < warnings.size();) {
        const std::size_t end = warnings.find('\n', at) + 1;
        outcome.err += std::string(program_name) + ": " + warnings.substr(at, end - at);
        at = end;
    }
    // Everything has been checked: the output is written as it is made.
    const long long left_out = write_events(anniversaries, options, today, now, out);
    if (left_out > 0) {
        outcome.err += std::string(program_name) + ": " + std::to_string(left_out) +
                       (left_out == 1 ? " date" : " dates") + " past the table's end (lunar " +
                       std::to_string(lunisolar::last_lunar_year) + ", solar " +
                       solar_date_text(lunisolar::last_solar_day) + ") left out\n";
    }
    return outcome;
}

}  // namespace

Outcome run(const std::vector<std::string>& arguments, const Environment& environment,
            std::istream& standard_input, std::ostream& out) {
    try {
        const Options options = parse_options(arguments);
        switch (options.action) {
            case Options::Action::help: out << help_text() << std::flush; return {};
            case Options::Action::version: out << version_line() << std::flush; return {};
            case Options::Action::list: return list(options, environment, standard_input, out);
        }
    } catch (const BadInput& fault) {
        return {.status = lunisolar::shell::status_bad_input,
                .out = {},
                .err = std::string(program_name) + ": " + fault.what() + '\n'};
    }
    return {};
}

Outcome run(const std::vector<std::string>& arguments, const Environment& environment,
            std::istream& standard_input) {
    std::ostringstream out;
    Outcome outcome = run(arguments, environment, standard_input, out);
    outcome.out = std::move(out).str();
    return outcome;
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
