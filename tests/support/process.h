// Programs run as processes for the tests: started with their standard streams on pipes, files,
// /dev/full, a closed descriptor or a pseudo-terminal, fed, read and waited for.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace lunisolar::testing {

using Clock = std::chrono::steady_clock;

enum class Input { pipe, closed, empty, file, directory, write_only };
enum class Output { pipe, file, full };

// How a program is started: its arguments and environment, its standard input and output, and
// what a parent may have done to them first.
struct Launch {
    std::vector<std::string> arguments = {};  // after the program's own name
    Input input = Input::pipe;
    Output output = Output::pipe;
    std::string file = {};  // the input of Input::file, the output of Output::file
    std::vector<std::string> environment = {};  // NAME=VALUE, beside this process's own
    std::vector<std::string> unset = {};        // names taken out of this process's environment
    bool nonblocking_input = false;             // O_NONBLOCK on the input pipe
    bool nonblocking_output = false;            // O_NONBLOCK on the output pipe
    bool default_sigpipe = false;  // SIGPIPE at its default even when this process ignores it
};

struct Finished {
    int status = -1;  // the exit status, or -1 when it was killed or went on
    int signal = 0;   // the signal that killed it
    std::string out;
    std::string err;
    double seconds = 0;
};

// A running program with pipes to its standard input and from its output and error. The program
// is looked up in PATH when its name has no slash. It is killed when the Child goes.
class Child {
  public:
    Child(const std::string& program, const Launch& launch);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child(Child&&) = delete;
    Child& operator=(Child&&) = delete;
    ~Child();

    [[nodiscard]] bool started() const { return pid_ > 0; }
    [[nodiscard]] const std::string& start_error() const { return start_error_; }

    void close_input();
    void close_output();  // the reader of standard output goes away
    // Sends the program `signal`, as a user or a timeout would; false when it cannot.
    [[nodiscard]] bool send(int signal) const;

    // The bytes that stand in the output pipe, unread, and how many it can hold.
    [[nodiscard]] int output_held() const;
    [[nodiscard]] int output_capacity() const;
    // Reads nothing until the output pipe is full, so that the program's next write cannot go
    // through: it holds all its pages but part of one (the program's first small writes may
    // leave one part empty) and takes no more. False when `wait` passes first.
    [[nodiscard]] bool wait_for_full_output(std::chrono::seconds wait) const;

    // Reads standard output until it holds `count` bytes, it ends, or `wait` passes.
    std::string read_output(std::size_t count, std::chrono::seconds wait);
    // Writes all of `text` to standard input; false when it cannot.
    [[nodiscard]] bool write_input(std::string_view text) const;

    // Feeds `input`, closes it, collects all output and waits for the end, at most `seconds`
    // from the start.
    Finished finish(const std::string& input, double seconds);

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    Clock::time_point started_;
    std::string start_error_;
};

// A program on a pseudo-terminal, as on a user's terminal: canonical input, where Ctrl-D ends the
// input once for each time it is typed. Echo and the output's own line ends are turned off, so
// that the other side reads exactly what the program wrote. Its standard error is a pipe.
class Terminal {
  public:
    explicit Terminal(const std::string& program, bool nonblocking = false);
    // With the launch's arguments and environment (its streams are the terminal's), on a terminal
    // `columns` wide.
    Terminal(const std::string& program, const Launch& launch, unsigned short columns);
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    Terminal(Terminal&&) = delete;
    Terminal& operator=(Terminal&&) = delete;
    ~Terminal();

    void type(std::string_view keys) const;
    void type_end_of_input() const { type(std::string(1, end_of_input_)); }

    // The terminal goes away, as when its window is closed.
    void hang_up();

    // The program stopped (SIGSTOP, waited for until it has stopped) and let go on (SIGCONT).
    void stop_program() const;
    void continue_program() const;

    // What the program has written, read until it ends with `wanted`, the program closes the
    // terminal, or 5 seconds pass.
    std::string read_until(std::string_view wanted);

    // Everything the program writes until it ends, and how it ended (status -1: it went on).
    Finished finish();

  private:
    pid_t pid_ = -1;
    int user_side_ = -1;
    int err_ = -1;
    char end_of_input_ = '\x04';
    std::string shown_;
};

// A command run to its end on pipes: the program (looked up in PATH) and its arguments, its
// environment, its standard input given whole, its standard output and error collected.
struct Command {
    std::vector<std::string> arguments;
    std::vector<std::string> environment = {};
    std::vector<std::string> unset = {};
    std::string input = {};
    bool output_to_full_disk = false;  // standard output on /dev/full
};

Finished run_command(const Command& command);

}  // namespace lunisolar::testing
