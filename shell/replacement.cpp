#include "replacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace lunisolar::shell {

Replacement::Replacement(const std::string& path)
    : path_(path), temporary_(path + ".XXXXXX"), fd_(::mkstemp(temporary_.data())) {
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    buffer_.emplace(fd_);
    stream_.rdbuf(&*buffer_);
}

Replacement::~Replacement() {
    buffer_.reset();
    if (fd_ >= 0) ::close(fd_);
    if (!done_ && fd_ >= 0) ::unlink(temporary_.c_str());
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
    if (::close(fd) != 0 || ::rename(temporary_.c_str(), path_.c_str()) != 0) {
        error_ = errno;
        ::unlink(temporary_.c_str());
        return false;
    }
    done_ = true;
    return true;
}

bool Replacement::fail() {
    error_ = errno;
    return false;
}

}  // namespace lunisolar::shell
