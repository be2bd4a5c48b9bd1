#include "program.h"

#include <sys/stat.h>
#include <unistd.h>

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

Outcome list(const Options& options, const Environment& environment, std::istream& standard_input) {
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
        ListReader reader(options.customs, options.eve);
        for (const std::string& file : options.files) {
            read_list_file(file, standard_input, reader);
        }
        warnings = reader.warnings();
        anniversaries = reader.take_anniversaries();
        if (anniversaries.empty()) {
            throw BadInput(
                std::string(options.files.size() == 1 ? "the list holds" : "the lists hold") +
                " no anniversary, only blank lines and comments");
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

    std::vector<Event> events;
    long long left_out = 0;
    long long left_out_before = 0;
    for (const Anniversary& anniversary : anniversaries) {
        Schedule found =
            schedule(anniversary, anniversary.customs, options.years, today, anniversary.eve);
        left_out += found.left_out;
        left_out_before += found.left_out_before;
        for (const Occurrence& occurrence : found.occurrences) {
            events.push_back({&anniversary, occurrence});
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return days_of(a.occurrence.solar) < days_of(b.occurrence.solar);
    });

    Outcome outcome;
    for (std::size_t at = 0; at < warnings.size();) {
        const std::size_t end = warnings.find('\n', at) + 1;
        outcome.err += std::string(program_name) + ": " + warnings.substr(at, end - at);
        at = end;
    }
    const auto dates = [](long long n) {
        return std::to_string(n) + (n == 1 ? " date" : " dates");
    };
    std::string left_out_text;
    if (left_out > 0) {
        left_out_text = dates(left_out) + " past the table's end (lunar " +
                        std::to_string(lunisolar::last_lunar_year) + ", solar " +
                        solar_date_text(lunisolar::last_solar_day) + ")";
    }
    if (left_out_before > 0) {
        if (!left_out_text.empty()) left_out_text += " and ";
        left_out_text += dates(left_out_before) + " kept on the eve before the table's start (" +
                         solar_date_text(lunisolar::first_solar_day) + ")";
    }
    if (events.empty()) {
        // No calendar without a component and no file replaced by nothing: a line, and no output.
        outcome.err += std::string(program_name) + ": no dates to give" +
                       (left_out_text.empty() ? std::string(" in the years asked")
                                              : ": " + left_out_text + " left out") +
                       "; nothing written\n";
        return outcome;
    }
    const std::string calendar_name = options.calendar_name.value_or("Lunar anniversaries");
    outcome.out =
        options.ics
            ? calendar_file(events, {.name = calendar_name, .reminders = options.reminders}, now)
            : text_lines(events);
    outcome.output_file = options.output;
    if (!left_out_text.empty()) {
        outcome.err += std::string(program_name) + ": " + left_out_text + " left out\n";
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

std::string write_whole(const std::string& path, std::string_view text) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    const auto fault = [&](int error) {
        return "cannot write " + file_name(path) + ": " + std::strerror(error);
    };
    if (fd < 0) return fault(errno);
    // The mode of the file it replaces, else that of a new file under the umask.
    struct stat old {};
    ::mode_t mode = 0;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777U;
    } else {
        const ::mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666U & ~mask;
    }
    int error = 0;
    for (std::size_t at = 0; at < text.size() && error == 0;) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) at += static_cast<std::size_t>(n);
    }
    if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return fault(error);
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
    if (outcome.output_file && !outcome.out.empty()) {
        if (const std::string fault = write_whole(*outcome.output_file, outcome.out);
            !fault.empty()) {
            process.report({fault});
            return process.finish(lunisolar::shell::status_failed);
        }
        lunisolar::shell::write_standard_error(outcome.err);
        return process.finish(outcome.status);
    }
    process.out() << outcome.out;
    const int status = process.finish(outcome.status);
    if (process.output().ok()) lunisolar::shell::write_standard_error(outcome.err);
    return status;
}

}  // namespace lunar_anniversary
