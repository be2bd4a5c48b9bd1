#include "program.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>

#include "anniversary.h"
#include "list_file.h"
#include "options.h"
#include "output.h"
#include "replacement.h"
#include "streams.h"
#include "texts.h"
#include "titles.h"

namespace lunar_anniversary {
namespace {

constexpr std::string_view program_name = "lunar-anniversary";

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
        reader.begin(tr("standard input"));
        while (standard_input.read(block.data(), block.size()) || standard_input.gcount() > 0) {
            reader.read({block.data(), static_cast<std::size_t>(standard_input.gcount())});
        }
        // A list that cannot be read is no empty list.
        if (const int error = lunisolar::shell::read_error(standard_input); error != 0) {
            throw BadInput(
                fill(tr("cannot read standard input: {error}"), {{"error", std::strerror(error)}}));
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
        throw BadInput(error != 0
                           ? fill(tr("cannot read {file}: {error}"),
                                  {{"file", file_name(file)}, {"error", std::strerror(error)}})
                           : fill(tr("cannot read {file}"), {{"file", file_name(file)}}));
    }
    reader.end();
}

// An occurrence waiting for its place in date order.
struct Pending {
    std::chrono::sys_days day;
    std::size_t index;  // of its anniversary in the list
    Occurrence occurrence;
};

// What write_events wrote and left out.
struct Written {
    long long events = 0;
    long long left_out = 0;         // past the table's end
    long long left_out_before = 0;  // kept on the eve, before the table's start
};

// Writes the occurrences of every anniversary in date order, those of the same day in the
// list's order, as text lines or a calendar, each by its anniversary's customs. Lunar year after
// lunar year: an occurrence of a year lies in that year, or on the first day of the next when
// kept on the day after the 29th of its last month, or on the last day of the year before when
// kept on the eve, so only those from the day before the next year's start wait for the next
// year's. The output goes out in blocks; once `out` fails, no more is made. No date at all
// writes nothing, not even a calendar's head.
Written write_events(const std::vector<Anniversary>& anniversaries, const Options& options,
                     std::chrono::sys_days today, std::chrono::sys_seconds now, std::ostream& out) {
    const YearSpan span = year_span(options.years, today);
    // TRANSLATORS: the name of the anniversaries' calendar in calendar applications.
    const std::string calendar_name = options.calendar_name.value_or(tr("Lunar anniversaries"));
    const CalendarLook look{.name = calendar_name, .reminders = options.reminders};
    const auto weekdays = weekday_names();
    std::vector<long long> found(anniversaries.size(), 0);
    Written written;
    std::vector<Pending> year;
    std::vector<Pending> next_year;
    std::string text;
    constexpr std::size_t block = 1 << 16;
    const auto write = [&](const Pending& p) {
        const Event event{&anniversaries[p.index], p.occurrence};
        if (options.ics) {
            append_calendar_event(text, event, look, now);
        } else {
            append_text_line(text, event, weekdays);
        }
        ++written.events;
        if (text.size() >= block) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        }
    };
    if (options.ics) append_calendar_head(text, look);
    for (int lunar_year = span.first; lunar_year <= span.last && out; ++lunar_year) {
        year.swap(next_year);
        next_year.clear();
        for (std::size_t i = 0; i < anniversaries.size(); ++i) {
            if (found[i] >= span.wanted) continue;
            const Anniversary& anniversary = anniversaries[i];
            auto occurrence = occurrence_in(anniversary, anniversary.customs,
                                            static_cast<std::int16_t>(lunar_year));
            if (!occurrence) {
                ++written.left_out;
                continue;
            }
            if (anniversary.eve) {
                occurrence = on_the_eve(*occurrence);
                if (!occurrence) {
                    ++written.left_out_before;
                    continue;
                }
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
            if (lunar_year < span.last && next_start &&
                p.day >= days_of(*next_start) - std::chrono::days{1}) {
                next_year.push_back(p);
            } else {
                write(p);
            }
        }
    }
    for (const Pending& p : next_year) write(p);
    if (written.events > 0) {
        if (options.ics) text += calendar_end;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
    }
    if (span.counting) {
        written.left_out = -written.left_out_before;
        for (const long long n : found) written.left_out += span.wanted - n;
    }
    return written;
}

Outcome list(const Options& options, const Environment& environment, std::istream& standard_input,
             std::ostream& out) {
    const lunisolar::shell::Moment moment =
        lunisolar::shell::moment_of(environment, input_rules, [] {
            return std::string_view(
                tr("SOURCE_DATE_EPOCH {value} is not a number of seconds "
                   "since 1970-01-01 (up to the year 9999)"));
        });
    const std::chrono::sys_seconds now = moment.now;
    const std::chrono::sys_days today{moment.today};
    check_years(options.years, today);

    std::vector<Anniversary> anniversaries;
    std::string warnings;
    if (!options.files.empty()) {
        ListReader reader(options.customs, options.eve);
        for (const std::string& file : options.files) {
            read_list_file(file, standard_input, reader);
        }
        warnings = reader.warnings();
        anniversaries = reader.take_anniversaries();
        if (anniversaries.empty()) {
            throw BadInput(options.files.size() == 1
                               ? tr("the list holds no anniversary, only blank lines and comments")
                               : tr("the lists hold no anniversary, only blank lines and "
                                    "comments"));
        }
    } else {
        anniversaries.push_back(settled({.title = options.summary.value_or(default_title(
                                             options.month, options.day, options.leap)),
                                         .month = options.month,
                                         .day = options.day,
                                         .leap = options.leap,
                                         .customs = options.customs,
                                         .eve = options.eve,
                                         .key = options.key,
                                         .untitled = !options.summary}));
    }

    Outcome outcome;
    for (std::size_t at = 0; at < warnings.size();) {
        const std::size_t end = warnings.find('\n', at) + 1;
        outcome.err += std::string(program_name) + ": " + warnings.substr(at, end - at);
        at = end;
    }
    const auto cannot_write = [&](int error) {
        outcome.status = lunisolar::shell::status_failed;
        outcome.err +=
            std::string(program_name) + ": " +
            fill(tr("cannot write {file}: {error}"),
                 {{"file", file_name(*options.output)}, {"error", std::strerror(error)}}) +
            '\n';
        return outcome;
    };
    // Everything has been checked: the output is written as it is made.
    std::optional<lunisolar::shell::Replacement> file;
    if (options.output) {
        // A device, a pipe or a folder is never replaced by a file of the same name.
        if (struct stat existing{};
            ::stat(options.output->c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
            outcome.status = lunisolar::shell::status_failed;
            outcome.err += std::string(program_name) + ": " +
                           fill(tr("cannot replace {file}: it is not a regular file"),
                                {{"file", file_name(*options.output)}}) +
                           '\n';
            return outcome;
        }
        // Through a symbolic link, the file it names is replaced, and the link stays.
        std::string target = *options.output;
        if (struct stat link{}; ::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            const std::unique_ptr<char, decltype(&std::free)> resolved{
                ::realpath(target.c_str(), nullptr), &std::free};
            if (resolved) target = resolved.get();
        }
        file.emplace(target);
        if (!file->opened()) return cannot_write(file->error());
    }
    const Written written =
        write_events(anniversaries, options, today, now, file ? file->stream() : out);

    std::string left_out_text;
    if (written.left_out > 0) {
        left_out_text = fill(ntr("{count} date past the table's end (lunar {year}, solar {date})",
                                 "{count} dates past the table's end (lunar {year}, solar {date})",
                                 written.left_out),
                             {{"count", std::to_string(written.left_out)},
                              {"year", std::to_string(lunisolar::last_lunar_year)},
                              {"date", solar_date_text(lunisolar::last_solar_day)}});
    }
    if (written.left_out_before > 0) {
        if (!left_out_text.empty()) left_out_text += tr(" and ");
        left_out_text += fill(ntr("{count} date kept on the eve before the table's start ({date})",
                                  "{count} dates kept on the eve before the table's start ({date})",
                                  written.left_out_before),
                              {{"count", std::to_string(written.left_out_before)},
                               {"date", solar_date_text(lunisolar::first_solar_day)}});
    }
    if (written.events == 0) {
        // No calendar without a component and no file replaced by nothing: a line, no output.
        outcome.err +=
            std::string(program_name) + ": " +
            (left_out_text.empty()
                 ? std::string(tr("no dates to give in the years asked; nothing written"))
                 : fill(tr("no dates to give: {left_out} left out; nothing written"),
                        {{"left_out", left_out_text}})) +
            '\n';
        return outcome;
    }
    if (file && !file->commit()) return cannot_write(file->error());
    if (!left_out_text.empty()) {
        outcome.err += std::string(program_name) + ": " +
                       fill(tr("{left_out} left out"), {{"left_out", left_out_text}}) + '\n';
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

}  // namespace lunar_anniversary
