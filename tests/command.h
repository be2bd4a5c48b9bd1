// A command run to its end on pipes: its arguments and environment, its standard input given
// whole, its standard output and error collected. And the ISO form of a date, as the programs
// write it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace lunisolar::testing {

struct Finished {
    int status = -1;  // the exit status, or -1 when it did not exit
    std::string out;
    std::string err;
};

struct Command {
    std::vector<std::string> arguments;         // the program (looked up in PATH) and its arguments
    std::vector<std::string> environment = {};  // NAME=VALUE, beside this process's own
    std::vector<std::string> unset = {};        // names taken out of this process's environment
    std::string input = {};
    bool output_to_full_disk = false;  // standard output on /dev/full
};

inline std::string iso_date(const std::chrono::year_month_day& date) {
    std::ostringstream text;
    text << std::setfill('0') << std::setw(4) << int{date.year()} << '-' << std::setw(2)
         << unsigned{date.month()} << '-' << std::setw(2) << unsigned{date.day()};
    return text.str();
}

inline Finished run_command(const Command& command) {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool kept = true;
        for (const std::string& name : command.unset) {
            if (entry.starts_with(name + '=')) kept = false;
        }
        for (const std::string& given : command.environment) {
            if (entry.starts_with(given.substr(0, given.find('=') + 1))) kept = false;
        }
        if (kept) environment.push_back(entry);
    }
    environment.insert(environment.end(), command.environment.begin(), command.environment.end());
    std::vector<std::string> arguments = command.arguments;
    std::vector<char*> argv;
    std::vector<char*> envp;
    argv.reserve(arguments.size() + 1);
    envp.reserve(environment.size() + 1);
    for (std::string& a : arguments) argv.push_back(a.data());
    for (std::string& e : environment) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    std::array<int, 2> in{};
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    Finished run;
    if (::pipe(in.data()) != 0 || ::pipe(out.data()) != 0 || ::pipe(err.data()) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    if (command.output_to_full_disk) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    }
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    if (spawned != 0) {
        for (const int fd : {in[1], out[0], err[0]}) ::close(fd);
        run.err = std::string("cannot start ") + argv[0] + ": " + std::strerror(spawned);
        return run;
    }
    ::signal(SIGPIPE, SIG_IGN);
    int to_child = in[1];
    std::size_t written = 0;
    if (command.input.empty()) {
        ::close(to_child);
        to_child = -1;
    }
    int from_out = out[0];
    int from_err = err[0];
    while (from_out >= 0 || from_err >= 0) {
        std::vector<pollfd> fds;
        if (to_child >= 0) fds.push_back({to_child, POLLOUT, 0});
        if (from_out >= 0) fds.push_back({from_out, POLLIN, 0});
        if (from_err >= 0) fds.push_back({from_err, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) break;
        for (const pollfd& p : fds) {
            if (p.revents == 0) continue;
            if (p.fd == to_child) {
                const ssize_t n = ::write(to_child, command.input.data() + written,
                                          command.input.size() - written);
                if (n > 0) written += static_cast<std::size_t>(n);
                if (n < 0 || written == command.input.size()) {
                    ::close(to_child);
                    to_child = -1;
                }
                continue;
            }
            std::array<char, 65536> buffer{};
            const ssize_t n = ::read(p.fd, buffer.data(), buffer.size());
            if (n <= 0) {
                ::close(p.fd);
                (p.fd == from_out ? from_out : from_err) = -1;
            } else {
                (p.fd == from_out ? run.out : run.err)
                    .append(buffer.data(), static_cast<std::size_t>(n));
            }
        }
    }
    if (to_child >= 0) ::close(to_child);
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

}  // namespace lunisolar::testing
