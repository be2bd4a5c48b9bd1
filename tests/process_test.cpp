// The built programs as a user runs them: pipes, files, a full disk, a closed input, garbage.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "test_support.h"
#include "transcript_rules.h"

namespace lunisolar {
namespace {

using Clock = std::chrono::steady_clock;

enum class Input { pipe, closed, empty };
enum class Output { pipe, file, full };

struct Finished {
    int status = -1;  // exit status, or -1 when killed
    std::string out;
    std::string err;
    double seconds = 0;
};

// A running program with pipes to its standard input and from its output and error.
class Child {
  public:
    Child(const char* path, Input input, Output output, const std::string& out_file = {}) {
        std::array<int, 2> in_pipe{};
        std::array<int, 2> out_pipe{};
        std::array<int, 2> err_pipe{};
        EXPECT_EQ(::pipe(in_pipe.data()), 0);
        EXPECT_EQ(::pipe(out_pipe.data()), 0);
        EXPECT_EQ(::pipe(err_pipe.data()), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        switch (input) {
            case Input::pipe: posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0); break;
            case Input::closed: posix_spawn_file_actions_addclose(&actions, 0); break;
            case Input::empty:
                posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
                break;
        }
        switch (output) {
            case Output::pipe: posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1); break;
            case Output::file:
                posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(),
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
        // posix_spawn takes the arguments as char* const[], and leaves them unchanged.
        std::array<char*, 2> argv = {const_cast<char*>(path), nullptr};  // NOLINT(*-const-cast)
        EXPECT_EQ(posix_spawn(&pid_, path, &actions, nullptr, argv.data(), environ), 0) << path;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in_pipe[0]);
        ::close(out_pipe[1]);
        ::close(err_pipe[1]);
        in_ = in_pipe[1];
        out_ = out_pipe[0];
        err_ = err_pipe[0];
        if (input != Input::pipe) close_input();
        started_ = Clock::now();
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child(Child&&) = delete;
    Child& operator=(Child&&) = delete;
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        close_input();
        for (const int fd : {out_, err_}) {
            if (fd >= 0) ::close(fd);
        }
    }

    void close_input() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
    }

    // Reads standard output until it holds `count` bytes, it ends, or `timeout` passes.
    std::string read_output(std::size_t count, std::chrono::milliseconds timeout) {
        std::string got;
        const auto deadline = Clock::now() + timeout;
        while (got.size() < count) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd p{out_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
            std::array<char, 4096> buffer{};
            const ssize_t n =
                ::read(out_, buffer.data(), std::min(buffer.size(), count - got.size()));
            if (n <= 0) break;
            got.append(buffer.data(), static_cast<std::size_t>(n));
        }
        return got;
    }

    void write_input(const std::string& text) const {
        ASSERT_EQ(::write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // Feeds `input`, closes it, collects all output and waits for the end, at most `seconds`.
    Finished finish(const std::string& input, double seconds) {
        Finished run;
        std::size_t written = 0;
        const auto deadline = started_ + std::chrono::duration<double>(seconds);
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
                    ::close(p.fd);
                    (p.fd == out_ ? out_ : err_) = -1;
                } else {
                    (p.fd == out_ ? run.out : run.err)
                        .append(buffer.data(), static_cast<std::size_t>(n));
                }
            }
        }
        int status = 0;
        while (Clock::now() < deadline && ::waitpid(pid_, &status, WNOHANG) == 0) {
            ::usleep(10'000);
        }
        if (::waitpid(pid_, &status, WNOHANG) == pid_ || WIFEXITED(status)) {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            pid_ = -1;
        }
        run.seconds = std::chrono::duration<double>(Clock::now() - started_).count();
        return run;
    }

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    Clock::time_point started_;
};

struct Program {
    const char* name;
    const char* path;
    std::string (*check)(std::string_view);
    std::vector<std::string> prompts;
    std::string (*batch)(int copies);
};

std::string every_solar_date(int copies) {
    std::string input;
    for (int copy = 0; copy < copies; ++copy) {
        testing::for_each_solar_date(first_solar_day, {2043, 12, 31}, [&](SolarDate d) {
            input += std::to_string(d.year) + ' ' + std::to_string(d.month) + ' ' +
                     std::to_string(d.day) + '\n';
        });
    }
    return input + "0\n";
}

std::string every_lunar_date(int copies) {
    std::string input;
    for (int copy = 0; copy < copies; ++copy) {
        testing::for_each_lunar_date(1881, 2043, [&](LunarDate d) {
            input += std::to_string(d.year) + ' ' + std::to_string(d.month) + ' ' +
                     std::to_string(d.day) + (d.leap ? " 1\n" : " 0\n");
        });
    }
    return input + "0\n";
}

const std::array<Program, 2> programs = {{
    {"solar2lunar",
     SOLAR2LUNAR_PATH,
     testing::check_solar2lunar_transcript,
     {"\nYear [1881-2043] : ", "Month [1-12]     : ", "Day [1-28/31]    : "},
     every_solar_date},
    {"lunar2solar",
     LUNAR2SOLAR_PATH,
     testing::check_lunar2solar_transcript,
     {"\nYear [1881-2043] : ", "Month [1-12]     : ", "Day [1-29/30]    : ", "Leap Month [0/1] : "},
     every_lunar_date},
}};

std::size_t count_of(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST(Programs, EachPromptReachesTheReaderBeforeTheProgramWaits) {
    for (const Program& p : programs) {
        Child child(p.path, Input::pipe, Output::pipe);
        const std::vector<std::string> answers = {"1881\n", "7\n", "1\n"};
        for (std::size_t i = 0; i < p.prompts.size(); ++i) {
            EXPECT_EQ(child.read_output(p.prompts[i].size(), std::chrono::seconds{5}), p.prompts[i])
                << p.name << " prompt " << i;
            if (i < answers.size()) child.write_input(answers[i]);
        }
    }
}

TEST(Programs, APipedBatchOfEveryDateComesOutWhole) {
    for (const Program& p : programs) {
        for (const Output output : {Output::pipe, Output::file}) {
            const std::string file = ::testing::TempDir() + p.name + "-batch.txt";
            const std::string input = p.batch(1);
            const std::size_t dates = count_of(input, "\n") - 1;
            Child child(p.path, Input::pipe, output, file);
            Finished run = child.finish(input, 60);
            if (output == Output::file) {
                std::ifstream written(file);
                run.out.assign(std::istreambuf_iterator<char>(written), {});
                std::remove(file.c_str());
            }
            EXPECT_EQ(run.status, 0) << p.name;
            EXPECT_EQ(run.err, "") << p.name;
            EXPECT_EQ(count_of(run.out, "\nLunar date") + count_of(run.out, "\nSolar date"), dates)
                << p.name;
            EXPECT_TRUE(run.out.ends_with("\n\nYear [1881-2043] : ")) << p.name;
            EXPECT_EQ(p.check(run.out), "") << p.name;
        }
    }
}

TEST(Programs, OutputThatCannotBeWrittenIsOneLineOnStandardErrorAndStatus1) {
    for (const Program& p : programs) {
        Child child(p.path, Input::pipe, Output::full);
        const Finished run = child.finish(p.batch(1), 30);
        EXPECT_EQ(run.status, 1) << p.name;
        EXPECT_EQ(run.err, std::string(p.name) +
                               ": cannot write standard output: No space left on device\n");
        EXPECT_LT(run.seconds, 10);
    }
}

TEST(Programs, ClosedOrEmptyInputEndsWithStatus0) {
    for (const Program& p : programs) {
        for (const Input input : {Input::closed, Input::empty}) {
            Child child(p.path, input, Output::pipe);
            const Finished run = child.finish("", 10);
            EXPECT_EQ(run.status, 0) << p.name;
            EXPECT_EQ(run.out, "\nYear [1881-2043] : ") << p.name;
            EXPECT_EQ(run.err, "") << p.name;
        }
    }
}

// Many random answers, most of them dates inside the range, some not. (In 1881 a month below 1
// is refused before the Day prompt, which would put the day at the next Year prompt.)
std::string random_answers(std::mt19937& random, std::size_t per_pass) {
    std::string input;
    for (int i = 0; i < 100000; ++i) {
        const auto year = static_cast<int>(1881 + random() % 163);
        const int month = static_cast<int>(random() % 16) - 2;
        input += std::to_string(year) + ' ' + std::to_string(year == 1881 ? 1 : month) + ' ' +
                 std::to_string(static_cast<int>(random() % 36) - 3);
        if (per_pass == 4) input += ' ' + std::to_string(random() % 3);
        input += random() % 4 == 0 ? "\n" : " ";
    }
    return input;
}

TEST(Programs, RandomAnswersGetRealConversions) {
    std::mt19937 random(1881);
    for (const Program& p : programs) {
        Child child(p.path, Input::pipe, Output::pipe);
        const Finished run = child.finish(random_answers(random, p.prompts.size()), 30);
        EXPECT_EQ(run.status, 0) << p.name;
        EXPECT_GT(count_of(run.out, "\nSolar date") + count_of(run.out, "\nLunar date"), 10000u);
        EXPECT_EQ(p.check(run.out), "") << p.name;
    }
}

TEST(Programs, GarbageEndsQuicklyAndTheOutputKeepsTheRules) {
    std::mt19937 random(20261223);
    std::string noise(4 << 20, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::string inputs[] = {
        noise,
        "2000 " + std::string(1'000'000, '9') + "\n2000 1 1 0\n",
        std::string(1'000'000, '\0') + "\n2000 1 1 0\n",
        "2000 1 " + std::string(1'000'000, '-') + "\n",
        "1900\n" + std::string(3'000'000, '\n') + "1 1 0\n",
    };
    for (const Program& p : programs) {
        for (const std::string& input : inputs) {
            Child child(p.path, Input::pipe, Output::pipe);
            const Finished run = child.finish(input, 20);
            EXPECT_EQ(run.status, 0) << p.name;
            EXPECT_LT(run.seconds, 10) << p.name;
            EXPECT_EQ(run.err, "") << p.name;
            EXPECT_EQ(p.check(run.out), "") << p.name;
        }
    }
}

}  // namespace
}  // namespace lunisolar
