#include "shell.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "build_version.h"

namespace lunisolar::shell {

Arguments::Arguments(std::string_view program, const std::vector<std::string>& arguments) {
    texts_.reserve(arguments.size() + 1);
    texts_.emplace_back(program);
    texts_.insert(texts_.end(), arguments.begin(), arguments.end());
    pointers_.reserve(texts_.size() + 1);
    for (std::string& text : texts_) pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
}

void write_standard_error(std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        const ssize_t n = ::write(STDERR_FILENO, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
}

void report(std::string_view program, std::initializer_list<std::string_view> parts) {
    // Composed without allocating, so that memory that has run out can be told of too; a line
    // longer than the buffer goes out in more than one write.
    std::array<char, 1024> line{};
    std::size_t used = 0;
    const auto add = [&](std::string_view text) {
        while (!text.empty()) {
            if (used == line.size()) {
                write_standard_error({line.data(), used});
                used = 0;
            }
            const std::size_t n = std::min(text.size(), line.size() - used);
            std::memcpy(line.data() + used, text.data(), n);
            used += n;
            text.remove_prefix(n);
        }
    };
    add(program);
    add(": ");
    for (const std::string_view part : parts) add(part);
    add("\n");
    write_standard_error({line.data(), used});
}

std::string version_line(std::string_view program) {
    std::string line(program);
    line += " (";
    line += build::package;
    line += ") ";
    line += build::version;
    line += '\n';
    return line;
}

Process::Process(std::string_view name, const Phrases& phrases)
    : name_(name),
      phrases_(phrases),
      input_(STDIN_FILENO),
      output_(STDOUT_FILENO),
      in_(&input_),
      out_(&output_) {}

int Process::finish(int status) {
    if (output_.flush()) return status;
    if (std::exchange(write_error_told_, true)) return status_failed;
    report({phrases_.cannot_write,
            output_.error() != 0 ? std::strerror(output_.error()) : phrases_.write_failed});
    return status_failed;
}

int deliver(const Outcome& outcome, Process& process) {
    process.out() << outcome.out;
    const int status = process.finish(outcome.status);
    if (process.output().ok()) write_standard_error(outcome.err);
    return status;
}

}  // namespace lunisolar::shell
