#include "console.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>

namespace lunisolar::console {
namespace {

constexpr std::int32_t held_magnitude = 999'999'999;

// Space, and tab, line feed, vertical tab, form feed and carriage return (9 to 13).
constexpr bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

Reading Console::read_number() {
    int c = peek();
    while (is_space(c)) {
        // The spaces at hand are passed over in one go.
        while (next_ != end_ && is_space(*next_)) ++next_;
        c = peek();
    }
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        take();
        c = peek();
    }
    if (c == eof) return {Reading::Status::end, 0};
    if (!is_digit(c)) {
        discard_line();
        return {Reading::Status::not_a_number, 0};
    }

    // The digits at hand are read in one go; past nine digits the number is held at 999999999.
    std::int32_t magnitude = 0;
    do {
        const char* p = next_;
        for (; p != end_ && is_digit(*p); ++p) {
            magnitude = magnitude < 100'000'000 ? magnitude * 10 + (*p - '0') : held_magnitude;
        }
        next_ = p;
    } while (next_ == end_ && refill());
    return {Reading::Status::number, negative ? -magnitude : magnitude};
}

void Console::discard_line() {
    for (int c = peek(); c != eof; c = peek()) {
        take();
        if (c == '\n') return;
    }
}

bool Console::refill() {
    next_ = in_buffer_.data();
    end_ = next_ + fetch(in_buffer_.data(), in_buffer_.size());
    if (at_start_) {
        at_start_ = false;
        pass_byte_order_mark();
        if (next_ == end_ && !ended_) return refill();  // the input began with the mark alone
    }
    return next_ != end_;
}

// Takes what the stream holds; only when it holds nothing, and so must wait for more, the
// output goes out first.
std::size_t Console::fetch(char* into, std::size_t room) {
    if (in_ == nullptr || ended_) return 0;
    std::streamsize available = in_->in_avail();
    if (available <= 0) {
        flush();
        if (std::char_traits<char>::eq_int_type(in_->sgetc(), eof)) {
            ended_ = true;
            return 0;
        }
        available = std::max<std::streamsize>(in_->in_avail(), 1);
    }
    const std::streamsize got =
        in_->sgetn(into, std::min(available, static_cast<std::streamsize>(room)));
    return static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
}

// Editors on some systems begin a text file with the mark (EF BB BF). It may arrive a byte at a
// time, so the start of the input is read on until it holds the whole mark or differs from it;
// what differs stays unread, and so counts as input like any other byte.
void Console::pass_byte_order_mark() {
    static constexpr std::string_view mark = "\xEF\xBB\xBF";
    auto held = static_cast<std::size_t>(end_ - next_);
    while (held > 0 && held < mark.size() && mark.starts_with(std::string_view(next_, held))) {
        const std::size_t got = fetch(in_buffer_.data() + held, in_buffer_.size() - held);
        if (got == 0) break;
        held += got;
        end_ = next_ + held;
    }
    if (std::string_view(next_, held).starts_with(mark)) next_ += mark.size();
}

void Console::write_long_text(std::string_view text) {
    while (!text.empty()) {
        const std::size_t n = std::min(text.size(), out_buffer_.size());
        std::memcpy(room(n), text.data(), n);
        used_ += n;
        text.remove_prefix(n);
    }
}

bool Console::flush() {
    if (used_ == 0 || !ok_) {
        used_ = 0;
        return ok_;
    }
    const auto size = static_cast<std::streamsize>(used_);
    used_ = 0;
    ok_ = out_ != nullptr && out_->sputn(out_buffer_.data(), size) == size && out_->pubsync() == 0;
    return ok_;
}

namespace {

// Waits until standard input has something to read, or standard output room to write, when a
// parent has made it non-blocking. False, with errno set, when it cannot wait.
bool wait_until_ready(int fd, short events) {
    pollfd ready{fd, events, 0};
    int n = 0;
    do {
        n = ::poll(&ready, 1, -1);
    } while (n < 0 && errno == EINTR);
    return n > 0;
}

bool would_block(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

// Standard input read in large blocks: one read(2) a block, which returns what the terminal or
// the pipe holds, so a reader never waits for more than it has been given. The end of the input
// is final: a terminal gives an end for each Ctrl-D and would go on reading after it, so once
// a read has returned it, standard input is not read again. A read that fails ends the input
// too, and is remembered.
class FdInput : public std::streambuf {
  public:
    [[nodiscard]] bool ended() const { return ended_; }
    [[nodiscard]] int error() const { return error_; }

  protected:
    int_type underflow() override {
        while (!ended_ && error_ == 0) {
            const ssize_t n = ::read(STDIN_FILENO, block_.data(), block_.size());
            if (n > 0) {
                setg(block_.data(), block_.data(), block_.data() + n);
                return traits_type::to_int_type(block_[0]);
            }
            if (n == 0) {
                ended_ = true;
            } else if (would_block(errno)) {
                if (!wait_until_ready(STDIN_FILENO, POLLIN)) error_ = errno;
            } else if (errno != EINTR) {
                error_ = errno;
            }
        }
        return traits_type::eof();
    }

  private:
    bool ended_ = false;
    int error_ = 0;
    std::array<char, std::size_t{1} << 16> block_{};
};

// Standard output without a buffer of its own (the console holds the output); it remembers why
// a write failed.
class FdOutput : public std::streambuf {
  public:
    [[nodiscard]] int error() const { return error_; }

    bool write(std::string_view text) {
        return xsputn(text.data(), static_cast<std::streamsize>(text.size())) ==
               static_cast<std::streamsize>(text.size());
    }

  protected:
    std::streamsize xsputn(const char* s, std::streamsize count) override {
        std::streamsize done = 0;
        while (done < count && error_ == 0) {
            const ssize_t n =
                ::write(STDOUT_FILENO, s + done, static_cast<std::size_t>(count - done));
            if (n > 0) {
                done += n;
            } else if (n < 0 && would_block(errno)) {
                if (!wait_until_ready(STDOUT_FILENO, POLLOUT)) error_ = errno;
            } else if (n < 0 && errno != EINTR) {
                error_ = errno;
            }
        }
        return done;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    }

  private:
    int error_ = 0;
};

// One line on standard error, in one write.
void report(std::initializer_list<std::string_view> parts) {
    std::string line;
    for (const std::string_view part : parts) line += part;
    line += '\n';
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t n = ::write(STDERR_FILENO, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
}

void report_write_error(const Program& program, const FdOutput& output) {
    report({program.name, ": cannot write standard output: ",
            output.error() != 0 ? std::strerror(output.error()) : "write failed"});
}

int run_dialogue(const Program& program) {
    static FdInput input;  // static: the block stays off the stack
    FdOutput output;
    std::istream in(&input);
    std::ostream out(&output);
    bool written = program.dialogue(in, out);

    // On a terminal the last prompt stands on the line where the input was ended (Ctrl-D); the
    // line is ended, so that what comes next, the shell's prompt or an error, starts a line of its
    // own. A year outside the table ends the program on a line the user's Enter has ended. After
    // a failed read (a terminal that hung up) the status is 1 already, and the line end is only
    // tried.
    if (written && (input.ended() || input.error() != 0) && ::isatty(STDOUT_FILENO) == 1) {
        written = output.write("\n") || input.error() != 0;
    }

    int status = 0;
    if (input.error() != 0) {
        report({program.name, ": cannot read standard input: ", std::strerror(input.error())});
        status = 1;
    }
    if (!written) {
        report_write_error(program, output);
        status = 1;
    }
    return status;
}

}  // namespace

int run_on_standard_streams(const Program& program, int argc, const char* const* argv) {
    std::span<const char* const> arguments(argv, static_cast<std::size_t>(std::max(argc, 0)));
    if (!arguments.empty()) arguments = arguments.subspan(1);  // the program's own name
    if (arguments.empty()) return run_dialogue(program);

    const std::string_view first = arguments.front();
    const bool known = first == "--help" || first == "--version";
    if (known && arguments.size() == 1) {
        FdOutput output;
        const bool written =
            first == "--help" ? output.write(program.usage)
                              : output.write(std::string(program.name) + " (" + LUNISOLAR_PACKAGE +
                                             ") " + LUNISOLAR_VERSION + "\n");
        if (written) return 0;
        report_write_error(program, output);
        return 1;
    }
    // Only one of the two options, alone, is accepted; the first argument that breaks that is
    // named.
    const std::string_view wrong = known ? std::string_view(arguments[1]) : first;
    report({program.name, ": unexpected argument '", wrong, "'; see '", program.name, " --help'"});
    return 2;
}

}  // namespace lunisolar::console
