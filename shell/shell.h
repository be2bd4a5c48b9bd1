// The process shell that every program of the package runs on: its standard streams (waited on
// when a parent left them non-blocking), its error lines, its exit statuses and its version.
//
//     int main(int argc, char* argv[]) {
//         return lunisolar::shell::run("lunar-cal", [&](lunisolar::shell::Process& process) {
//             ... read process.in(), write process.out(), process.report({"bad month ", m});
//             return lunisolar::shell::status_done;
//         });
//     }
#pragma once

#include <cstddef>
#include <initializer_list>
#include <istream>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "streams.h"

namespace lunisolar::shell {

// The exit statuses, the same in every program.
inline constexpr int status_done = 0;
inline constexpr int status_failed = 1;     // the input could not be read or the output written
inline constexpr int status_bad_input = 2;  // a wrong argument or input; nothing was done

// One line on standard error in one write: "NAME: " and the parts.
void report(std::string_view program, std::initializer_list<std::string_view> parts);

// Writes `text` to standard error as it is, in one write where the system allows.
void write_standard_error(std::string_view text);

// What --version prints: "NAME (korean-lunisolar) 1.2.0" and a line end.
std::string version_line(std::string_view program);

// A program's arguments as getopt_long takes them: its name, then `arguments`, in argv() and
// argc(), with the null pointer that ends them. getopt_long reorders the pointers, never the
// texts they point to, which this holds for as long as it lives.
class Arguments {
  public:
    Arguments(std::string_view program, const std::vector<std::string>& arguments);
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    Arguments(Arguments&&) = delete;
    Arguments& operator=(Arguments&&) = delete;
    ~Arguments() = default;

    [[nodiscard]] int argc() const { return static_cast<int>(texts_.size()); }
    [[nodiscard]] char** argv() { return pointers_.data(); }
    // Argument `index` as getopt_long left the pointers, 0 to argc() - 1.
    [[nodiscard]] const char* operator[](int index) const {
        return pointers_[static_cast<std::size_t>(index)];
    }

  private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
};

// The shell's own words on standard error, in English as every program has them; a program that
// speaks the locale's language gives them translated (they must outlive the process's run).
struct Phrases {
    std::string_view cannot_write = "cannot write standard output: ";
    std::string_view write_failed = "write failed";  // when the system named no error
    std::string_view out_of_memory = "out of memory";
};

// A program's run on the process's standard input and output.
class Process {
  public:
    explicit Process(std::string_view name, const Phrases& phrases = {});

    [[nodiscard]] std::string_view name() const { return name_; }
    [[nodiscard]] const Phrases& phrases() const { return phrases_; }
    std::istream& in() { return in_; }
    std::ostream& out() { return out_; }
    FdInput& input() { return input_; }
    FdOutput& output() { return output_; }

    // One line on standard error, after the program's name.
    void report(std::initializer_list<std::string_view> parts) const {
        shell::report(name_, parts);
    }

    // Writes out what standard output holds and gives `status`; 1 after one line on standard
    // error, naming the error, when standard output could not be written (the line is given
    // once, however often the run is finished).
    int finish(int status);

  private:
    std::string_view name_;
    Phrases phrases_;
    FdInput input_;
    FdOutput output_;
    std::istream in_;
    std::ostream out_;
    bool write_error_told_ = false;
};

// What a program's run gives: its exit status and the texts for its standard output and error.
struct Outcome {
    int status = status_done;  // or status_bad_input, status_failed
    std::string out;           // all of standard output, empty on bad input
    std::string err;           // the lines for standard error: a note or a fault, or nothing
};

// Writes the outcome to the process's standard output and error and gives the exit status: the
// outcome's, or 1 after a line on standard error when standard output cannot be written (and
// then the outcome's own lines are not written).
int deliver(const Outcome& outcome, Process& process);

// Runs `work(process)` and gives the exit status it returns, as Process::finish gives it; memory
// that runs out is one line on standard error and status 1. The shell's lines are in `phrases`.
template <typename Work>
int run(std::string_view name, const Phrases& phrases, Work work) {
    Process process(name, phrases);
    try {
        return process.finish(work(process));
    } catch (const std::bad_alloc&) {
        process.report({process.phrases().out_of_memory});
        return status_failed;
    }
}

// The same, with the shell's lines in English.
template <typename Work>
int run(std::string_view name, Work work) {
    return run(name, Phrases{}, std::move(work));
}

}  // namespace lunisolar::shell
