#include "streams.h"

#include <poll.h>

#include <cerrno>
#include <cstring>

namespace lunisolar::shell {
namespace {

constexpr std::size_t block_size = std::size_t{1} << 16;

// Waits until `fd` has something to read, or room to write, when a parent has made it
// non-blocking. False, with errno set, when it cannot wait.
bool wait_until_ready(int fd, short events) {
    pollfd ready{fd, events, 0};
    int n = 0;
    do {
        n = ::poll(&ready, 1, -1);
    } while (n < 0 && errno == EINTR);
    return n > 0;
}

bool would_block(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

// A terminal whose other side has gone: its reader gets an end of the input once it has hung up.
bool hung_up(int fd) {
    pollfd state{fd, POLLIN, 0};
    return ::poll(&state, 1, 0) > 0 && (state.revents & POLLHUP) != 0;
}

}  // namespace

FdInput::FdInput(int fd) : fd_(fd), terminal_(::isatty(fd) == 1), block_(block_size) {}

bool FdInput::take_unended_line() {
    const bool unended = unended_line_;
    unended_line_ = false;
    return unended;
}

FdInput::int_type FdInput::underflow() {
    while (!ended_ && error_ == 0) {
        const ssize_t n = ::read(fd_, block_.data(), block_.size());
        if (n > 0) {
            char* const end = block_.data() + n;
            unended_line_ = terminal_ && end[-1] != '\n';
            setg(block_.data(), block_.data(), end);
            return traits_type::to_int_type(block_[0]);
        }
        if (n == 0) {
            ended_ = true;
            if (terminal_ && hung_up(fd_)) error_ = EIO;
        } else if (would_block(errno)) {
            if (!wait_until_ready(fd_, POLLIN)) error_ = errno;
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    return traits_type::eof();
}

FdOutput::FdOutput(int fd) : fd_(fd), terminal_(::isatty(fd) == 1), buffer_(block_size) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutput::~FdOutput() { drain(); }

void FdOutput::start_lines_after(FdInput& input) {
    if (terminal_ && input.terminal()) answers_ = &input;
}

bool FdOutput::write(std::string_view text) {
    const auto size = static_cast<std::streamsize>(text.size());
    return xsputn(text.data(), size) == size && drain();
}

std::streamsize FdOutput::xsputn(const char* s, std::streamsize count) {
    if (error_ != 0) return 0;
    const auto size = static_cast<std::size_t>(count);
    if (size > static_cast<std::size_t>(epptr() - pptr())) {
        if (!drain()) return 0;
        if (size >= buffer_.size()) return write_through(s, size) ? count : 0;
    }
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(count));
    return count;
}

FdOutput::int_type FdOutput::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int FdOutput::sync() { return drain() ? 0 : -1; }

bool FdOutput::drain() {
    const auto held = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return held == 0 ? error_ == 0 : write_through(buffer_.data(), held);
}

bool FdOutput::write_through(const char* s, std::size_t count) {
    if (error_ == 0 && count > 0 && answers_ != nullptr && answers_->take_unended_line() &&
        s[0] != '\n') {
        write_through("\n", 1);
    }
    std::size_t done = 0;
    while (done < count && error_ == 0) {
        const ssize_t n = ::write(fd_, s + done, count - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && would_block(errno)) {
            if (!wait_until_ready(fd_, POLLOUT)) error_ = errno;
        } else if (n < 0 && errno != EINTR) {
            error_ = errno;
        } else if (n == 0) {
            error_ = EIO;
        }
    }
    return error_ == 0;
}

int read_error(const std::istream& in) {
    if (const auto* input = dynamic_cast<const FdInput*>(in.rdbuf()); input != nullptr) {
        if (input->error() != 0) return input->error();
    }
    return in.bad() ? EIO : 0;
}

}  // namespace lunisolar::shell
