#include "process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace lunisolar::testing {
namespace {

// The environment a program is started with: this process's, less the launch's names to unset,
// with its own put in.
std::vector<std::string> environment_of(const Launch& launch) {
    const std::vector<std::string>& given = launch.environment;
    const std::vector<std::string>& unset = launch.unset;
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry = *e;
        bool kept = true;
        for (const std::string& name : unset) {
            if (entry.starts_with(name + '=')) kept = false;
        }
        for (const std::string& g : given) {
            if (entry.starts_with(g.substr(0, g.find('=') + 1))) kept = false;
        }
        if (kept) environment.emplace_back(entry);
    }
    environment.insert(environment.end(), given.begin(), given.end());
    return environment;
}

// posix_spawn takes the arguments and the environment as char* const[], and leaves them
// unchanged.
std::vector<char*> pointers(const std::vector<std::string>& texts) {
    std::vector<char*> p;
    p.reserve(texts.size() + 1);
    for (const std::string& t : texts) p.push_back(const_cast<char*>(t.c_str()));  // NOLINT
    p.push_back(nullptr);
    return p;
}

// Starts `program`; its pid, or -1 with `error` set.
pid_t spawn(const std::string& program, const Launch& launch,
            const posix_spawn_file_actions_t* actions, const posix_spawnattr_t* attributes,
            std::string& error) {
    std::vector<std::string> argv_texts = {program};
    argv_texts.insert(argv_texts.end(), launch.arguments.begin(), launch.arguments.end());
    const std::vector<char*> argv = pointers(argv_texts);
    const std::vector<std::string> environment = environment_of(launch);
    const std::vector<char*> envp = pointers(environment);
    pid_t pid = -1;
    const int failed =
        posix_spawnp(&pid, program.c_str(), actions, attributes, argv.data(), envp.data());
    if (failed != 0) {
        error = "cannot start " + program + ": " + std::strerror(failed);
        return -1;
    }
    return pid;
}

// Waits for a started process until `deadline`; fills in how it ended and tells whether it did.
bool wait_for(pid_t pid, Clock::time_point deadline, Finished& run) {
    int status = 0;
    pid_t got = 0;
    while ((got = ::waitpid(pid, &status, WNOHANG)) == 0 && Clock::now() < deadline) {
        ::usleep(2'000);
    }
    if (got != pid) return false;
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return true;
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// O_NONBLOCK, as a parent may leave it on a descriptor that a child inherits.
void make_nonblocking(int fd) {
    EXPECT_EQ(::fcntl(fd, F_SETFL, O_NONBLOCK), 0);  // NOLINT(*-vararg): fcntl's argument
}

void close_fd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

Child::Child(const std::string& program, const Launch& launch) {
    std::array<int, 2> in_pipe{};
    std::array<int, 2> out_pipe{};
    std::array<int, 2> err_pipe{};
    EXPECT_EQ(::pipe(in_pipe.data()), 0);
    EXPECT_EQ(::pipe(out_pipe.data()), 0);
    EXPECT_EQ(::pipe(err_pipe.data()), 0);
    if (launch.nonblocking_input) make_nonblocking(in_pipe[0]);
    if (launch.nonblocking_output) make_nonblocking(out_pipe[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (launch.input) {
        case Input::pipe: posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0); break;
        case Input::closed: posix_spawn_file_actions_addclose(&actions, 0); break;
        case Input::empty:
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
            break;
        case Input::file:
            posix_spawn_file_actions_addopen(&actions, 0, launch.file.c_str(), O_RDONLY, 0);
            break;
        case Input::directory:
            posix_spawn_file_actions_addopen(&actions, 0, "/", O_RDONLY, 0);
            break;
        case Input::write_only:
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_WRONLY, 0);
            break;
    }
    switch (launch.output) {
        case Output::pipe: posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1); break;
        case Output::file:
            posix_spawn_file_actions_addopen(&actions, 1, launch.file.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
            break;
        case Output::full:
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
            break;
    }
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    for (const int fd :
         {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) {
        if (fd > 2) posix_spawn_file_actions_addclose(&actions, fd);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (launch.default_sigpipe) {
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    pid_ = spawn(program, launch, &actions, &attributes, start_error_);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in_pipe[0]);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    in_ = in_pipe[1];
    out_ = out_pipe[0];
    err_ = err_pipe[0];
    if (launch.input != Input::pipe || pid_ < 0) close_input();
    started_ = Clock::now();
}

bool Child::send(int signal) const { return pid_ > 0 && ::kill(pid_, signal) == 0; }

Child::~Child() {
    stop(pid_);
    close_input();
    close_output();
    close_fd(err_);
}

void Child::close_input() { close_fd(in_); }
void Child::close_output() { close_fd(out_); }

int Child::output_held() const {
    int held = 0;
    EXPECT_EQ(::ioctl(out_, FIONREAD, &held), 0);  // NOLINT(*-vararg): ioctl's argument
    return held;
}

int Child::output_capacity() const {
    return ::fcntl(out_, F_GETPIPE_SZ);  // NOLINT(*-vararg): fcntl's argument
}

bool Child::wait_for_full_output(std::chrono::seconds wait) const {
    const auto deadline = Clock::now() + wait;
    const int full = output_capacity() - 4096;
    for (int held = -1; Clock::now() < deadline; ::usleep(10'000)) {
        const int now_held = output_held();
        if (now_held >= full && now_held == held) return true;
        held = now_held;
    }
    return output_held() >= full;
}

std::string Child::read_output(std::size_t count, std::chrono::seconds wait) {
    std::string got;
    const auto deadline = Clock::now() + wait;
    while (got.size() < count) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{out_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        std::array<char, 4096> buffer{};
        const ssize_t n = ::read(out_, buffer.data(), std::min(buffer.size(), count - got.size()));
        if (n <= 0) break;
        got.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return got;
}

bool Child::write_input(std::string_view text) const {
    return ::write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

Finished Child::finish(const std::string& input, double seconds) {
    Finished run;
    run.err = start_error_;
    std::size_t written = 0;
    const auto deadline = started_ + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(seconds));
    ::signal(SIGPIPE, SIG_IGN);
    if (in_ >= 0 && input.empty()) close_input();
    while (out_ >= 0 || err_ >= 0) {
        std::vector<pollfd> fds;
        if (in_ >= 0) fds.push_back({in_, POLLOUT, 0});
        if (out_ >= 0) fds.push_back({out_, POLLIN, 0});
        if (err_ >= 0) fds.push_back({err_, POLLIN, 0});
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        if (::poll(fds.data(), fds.size(), static_cast<int>(left.count())) <= 0) break;
        for (const pollfd& p : fds) {
            if (p.revents == 0) continue;
            if (p.fd == in_) {
                const ssize_t n = ::write(in_, input.data() + written,
                                          std::min<std::size_t>(input.size() - written, 65536));
                if (n > 0) written += static_cast<std::size_t>(n);
                if (n < 0 || written == input.size()) close_input();
                continue;
            }
            std::array<char, 65536> buffer{};
            const ssize_t n = ::read(p.fd, buffer.data(), buffer.size());
            if (n <= 0) {
                close_fd(p.fd == out_ ? out_ : err_);
            } else {
                (p.fd == out_ ? run.out : run.err)
                    .append(buffer.data(), static_cast<std::size_t>(n));
            }
        }
    }
    if (pid_ > 0 && wait_for(pid_, deadline, run)) pid_ = -1;
    run.seconds = std::chrono::duration<double>(Clock::now() - started_).count();
    return run;
}

Terminal::Terminal(const std::string& program, bool nonblocking)
    : Terminal(program, Launch{.nonblocking_output = nonblocking}, 80) {}

Terminal::Terminal(const std::string& program, const Launch& launch, unsigned short columns) {
    const bool nonblocking = launch.nonblocking_output;
    int child_side = -1;
    winsize size{};
    size.ws_row = 24;
    size.ws_col = columns;
    EXPECT_EQ(::openpty(&user_side_, &child_side, nullptr, nullptr, &size), 0);
    termios modes{};
    EXPECT_EQ(::tcgetattr(child_side, &modes), 0);
    modes.c_lflag &= ~tcflag_t{ECHO};
    modes.c_oflag &= ~tcflag_t{OPOST};
    EXPECT_EQ(::tcsetattr(child_side, TCSANOW, &modes), 0);
    end_of_input_ = static_cast<char>(modes.c_cc[VEOF]);
    if (nonblocking) make_nonblocking(child_side);
    std::array<int, 2> err_pipe{};
    EXPECT_EQ(::pipe(err_pipe.data()), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, child_side, 0);
    posix_spawn_file_actions_adddup2(&actions, child_side, 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    for (const int fd : {child_side, user_side_, err_pipe[0], err_pipe[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::string error;
    pid_ = spawn(program, launch, &actions, nullptr, error);
    EXPECT_GT(pid_, 0) << error;
    posix_spawn_file_actions_destroy(&actions);
    ::close(child_side);
    ::close(err_pipe[1]);
    err_ = err_pipe[0];
}

Terminal::~Terminal() {
    stop(pid_);
    close_fd(user_side_);
    close_fd(err_);
}

void Terminal::type(std::string_view keys) const {
    ASSERT_EQ(::write(user_side_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

void Terminal::hang_up() { close_fd(user_side_); }

void Terminal::stop_program() const {
    ASSERT_EQ(::kill(pid_, SIGSTOP), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid_, &status, WUNTRACED), pid_);
    EXPECT_TRUE(WIFSTOPPED(status));
}

void Terminal::continue_program() const { ASSERT_EQ(::kill(pid_, SIGCONT), 0); }

std::string Terminal::read_until(std::string_view wanted) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (user_side_ >= 0 && !shown_.ends_with(wanted)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{user_side_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        std::array<char, 4096> buffer{};
        const ssize_t n = ::read(user_side_, buffer.data(), buffer.size());
        if (n <= 0) break;  // EIO once the program has ended
        shown_.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return shown_;
}

Finished Terminal::finish() {
    Finished run;
    run.out = read_until("\x01 never written");
    if (!wait_for(pid_, Clock::now() + std::chrono::seconds(5), run)) {
        stop(pid_);  // it went on: its error output is read to the end below
    }
    pid_ = -1;
    std::array<char, 4096> buffer{};
    for (ssize_t n = 0; (n = ::read(err_, buffer.data(), buffer.size())) > 0;) {
        run.err.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return run;
}

Finished run_command(const Command& command) {
    Launch launch;
    launch.arguments.assign(command.arguments.begin() + 1, command.arguments.end());
    launch.environment = command.environment;
    launch.unset = command.unset;
    if (command.output_to_full_disk) launch.output = Output::full;
    Child child(command.arguments.front(), launch);
    return child.finish(command.input, 600);
}

}  // namespace lunisolar::testing
