#include "replacement.h"

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace lunisolar::shell {
namespace {

// As many links as Linux follows in one path before it calls them a loop.
constexpr int most_links = 40;

// The file that `path` names once its symbolic links are followed, each relative one from its
// own folder: `path` itself when it is no link (or cannot be looked at: opening it will say
// why), the file that a dangling link names. nullopt, with errno, for a loop of links.
std::optional<std::string> linked_file(std::string path) {
    namespace fs = std::filesystem;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        if (links == most_links) {
            errno = ELOOP;
            return std::nullopt;
        }
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            errno = error.value();
            return std::nullopt;
        }
        path = target.is_absolute() ? target : fs::path(path).parent_path() / target;
    }
}

// The signals that end a run, and what they did before the new file was opened.
constexpr std::array<int, 3> ending_signals = {SIGHUP, SIGINT, SIGTERM};
// What the handler reads: written only while the ending signals are blocked.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
std::array<char, PATH_MAX> new_file_name{};
volatile std::sig_atomic_t armed = 0;
std::array<struct sigaction, ending_signals.size()> before{};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

sigset_t ending_set() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : ending_signals) sigaddset(&set, signal);
    return set;
}

// The ending signals held back while the new file's name and the handlers change, and while
// the new file is renamed or removed: a signal then comes after, and finds them agreeing.
class Held {
  public:
    Held() {
        const sigset_t set = ending_set();
        ::pthread_sigmask(SIG_BLOCK, &set, &before_);
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    Held(Held&&) = delete;
    Held& operator=(Held&&) = delete;
    ~Held() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

  private:
    sigset_t before_{};
};

extern "C" {
// Removes the new file, then lets the signal end the process as it would have: async-signal
// safe, as a handler must be.
static void remove_new_file(int signal) {
    if (armed != 0) ::unlink(new_file_name.data());
    struct sigaction by_default {};
    by_default.sa_handler = SIG_DFL;
    sigemptyset(&by_default.sa_mask);
    ::sigaction(signal, &by_default, nullptr);
    ::raise(signal);  // held until the handler returns, then the default action
}
}

// The new file `name` is removed by the ending signals, from now on. False when another
// replacement already is, or the name does not fit.
bool arm(const std::string& name) {
    if (armed != 0 || name.size() >= new_file_name.size()) return false;
    std::memcpy(new_file_name.data(), name.c_str(), name.size() + 1);
    struct sigaction handler {};
    handler.sa_handler = remove_new_file;
    handler.sa_mask = ending_set();
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        ::sigaction(ending_signals.at(i), nullptr, &before.at(i));
        if (before.at(i).sa_handler != SIG_IGN) {
            ::sigaction(ending_signals.at(i), &handler, nullptr);
        }
    }
    armed = 1;
    return true;
}

// The ending signals do as they did before.
void disarm() {
    armed = 0;
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        ::sigaction(ending_signals.at(i), &before.at(i), nullptr);
    }
}

}  // namespace

Replacement::Replacement(const std::string& path) {
    const std::optional<std::string> target = linked_file(path);
    if (!target) {
        error_ = errno;
        return;
    }
    path_ = *target;
    // A folder, a device or a pipe of that name is never replaced by a file.
    if (struct stat old{}; ::stat(path_.c_str(), &old) == 0 && !S_ISREG(old.st_mode)) return;
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    temporary_ = folder / ".lunisolar-XXXXXX";
    const Held held;
    fd_ = ::mkstemp(temporary_.data());
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    made_ = true;
    armed_ = arm(temporary_);
    buffer_.emplace(fd_);
    stream_.rdbuf(&*buffer_);
}

Replacement::~Replacement() {
    buffer_.reset();
    if (fd_ >= 0) ::close(fd_);
    if (!made_ || done_) return;
    const Held held;
    ::unlink(temporary_.c_str());
    if (armed_) disarm();
}

bool Replacement::commit() {
    if (!buffer_->flush()) return false;
    struct stat old {};
    ::mode_t mode = 0;
    if (::stat(path_.c_str(), &old) == 0) {
        mode = old.st_mode & 07777U;
    } else {
        const ::mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666U & ~mask;
    }
    if (::fchmod(fd_, mode) != 0 || ::fsync(fd_) != 0) return fail();
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) return fail();
    const Held held;
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) return fail();
    if (std::exchange(armed_, false)) disarm();
    done_ = true;
    return true;
}

bool Replacement::fail() {
    error_ = errno;
    return false;
}

}  // namespace lunisolar::shell
