#include "program.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>

#include "anniversary.h"
#include "ics_text.h"
#include "list_file.h"
#include "occurrences.h"
#include "options.h"
#include "output.h"
#include "replacement.h"
#include "streams.h"
#include "texts.h"
#include "titles.h"

namespace lunar_anniversary {
namespace {

constexpr std::string_view program_name = "lunar-anniversary";

// What write_events wrote and left out.
struct Written {
    long long events = 0;
    long long left_out = 0;         // past the table's end
    long long left_out_before = 0;  // kept on the eve, before the table's start
};

// Writes the occurrences of every anniversary in date order, as the walk gives them, as text
// lines or a calendar. The output goes out in blocks; once `out` fails, no more is made. No date
// at all writes nothing, not even a calendar's head.
Written write_events(const std::vector<Anniversary>& anniversaries, const Options& options,
                     std::chrono::sys_days today, std::chrono::sys_seconds now, std::ostream& out) {
    const std::string calendar_name = options.calendar_name.value_or(default_calendar_name());
    const CalendarLook look{.name = calendar_name, .reminders = options.reminders};
    TextLines lines;
    Written written;
    std::string text;
    constexpr std::size_t block = 1 << 16;
    const auto write = [&](const Listed& listed) {
        const Event event{&anniversaries[listed.index], listed.occurrence};
        if (options.ics) {
            append_calendar_event(text, event, look, now);
        } else {
            lines.append(text, event);
        }
        ++written.events;
        if (text.size() >= block) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        }
    };
    if (options.ics) append_calendar_head(text, look);
    OccurrenceWalk walk(anniversaries, year_span(options.years, today), today);
    while (out && walk.next_year()) {
        for (const Listed& listed : walk.ready()) write(listed);
    }
    for (const Listed& listed : walk.held()) write(listed);
    if (written.events > 0) {
        if (options.ics) text += calendar_end;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
    }
    written.left_out = walk.left_out();
    written.left_out_before = walk.left_out_before();
    return written;
}

Outcome list(const Options& options, const Environment& environment, std::istream& standard_input,
             std::ostream& out) {
    const lunisolar::shell::Moment moment = lunisolar::shell::moment_of(environment, [] {
        return std::string_view(
            tr("SOURCE_DATE_EPOCH {value} is not a number of seconds "
               "since 1970-01-01 (up to the year 9999)"));
    });
    const std::chrono::sys_seconds now = moment.now;
    const std::chrono::sys_days today{moment.today};
    check_years(options.years, today);

    Outcome outcome;
    std::vector<Anniversary> anniversaries;
    if (!options.files.empty()) {
        ListReader reader(options.customs, options.eve);
        for (const std::string& file : options.files) {
            read_list_file(file, standard_input, reader);
        }
        const std::string& warnings = reader.warnings();
        for (std::size_t at = 0; at < warnings.size();) {
            const std::size_t end = warnings.find('\n', at) + 1;
            outcome.err += std::string(program_name) + ": " + warnings.substr(at, end - at);
            at = end;
        }
        anniversaries = reader.take_anniversaries();
        if (anniversaries.empty()) {
            // After the warnings: a list of nothing but comments may hold the anniversaries.
            outcome.status = lunisolar::shell::status_bad_input;
            outcome.err +=
                std::string(program_name) + ": " +
                (options.files.size() == 1
                     ? tr("the list holds no anniversary, only blank lines and comments")
                     : tr("the lists hold no anniversary, only blank lines and comments")) +
                '\n';
            return outcome;
        }
    } else {
        anniversaries.push_back(titled({.title = {},
                                        .month = options.month,
                                        .day = options.day,
                                        .leap = options.leap,
                                        .customs = options.customs,
                                        .eve = options.eve,
                                        .key = options.key},
                                       options.summary));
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
        file.emplace(*options.output);
        if (!file->opened() && file->error() == 0) {
            outcome.status = lunisolar::shell::status_failed;
            outcome.err += std::string(program_name) + ": " +
                           fill(tr("cannot replace {file}: it is not a regular file"),
                                {{"file", file_name(*options.output)}}) +
                           '\n';
            return outcome;
        }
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
    } catch (const lunisolar::ical::WriterMissing& missing) {
        return {.status = lunisolar::shell::status_failed,
                .out = {},
                .err = std::string(program_name) +
                       ": cannot write the calendar: " + missing.what() + '\n'};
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

lunisolar::shell::Phrases shell_phrases() {
    return {
        // TRANSLATORS: the system's reason follows, in the locale's language.
        .cannot_write = tr("cannot write standard output: "),
        .write_failed = tr("write failed"),
        .out_of_memory = tr("out of memory"),
    };
}

}  // namespace lunar_anniversary
