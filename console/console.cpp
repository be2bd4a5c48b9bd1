#include "console.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

// Takes into the input buffer what the stream holds; only when it holds nothing, and so must
// wait for more, the output goes out first.
bool Console::refill() {
    if (in_ == nullptr) return false;
    std::streamsize available = in_->in_avail();
    if (available <= 0) {
        flush();
        if (std::char_traits<char>::eq_int_type(in_->sgetc(), eof)) return false;
        available = std::max<std::streamsize>(in_->in_avail(), 1);
    }
    const std::streamsize size =
        std::min(available, static_cast<std::streamsize>(in_buffer_.size()));
    const std::streamsize got = in_->sgetn(in_buffer_.data(), size);
    next_ = in_buffer_.data();
    end_ = next_ + std::max<std::streamsize>(got, 0);
    return got > 0;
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

// Standard input read in large blocks: one read(2) a block, which returns what the terminal or
// the pipe holds, so a reader never waits for more than it has been given.
class FdInput : public std::streambuf {
  protected:
    int_type underflow() override {
        ssize_t n = 0;
        do {
            n = ::read(STDIN_FILENO, block_.data(), block_.size());
        } while (n < 0 && errno == EINTR);
        if (n <= 0) return traits_type::eof();
        setg(block_.data(), block_.data(), block_.data() + n);
        return traits_type::to_int_type(block_[0]);
    }

  private:
    std::array<char, std::size_t{1} << 16> block_{};
};

// Standard output without a buffer of its own (the console holds the output); it remembers why
// a write failed.
class FdOutput : public std::streambuf {
  public:
    [[nodiscard]] int error() const { return error_; }

  protected:
    std::streamsize xsputn(const char* s, std::streamsize count) override {
        std::streamsize done = 0;
        while (done < count && error_ == 0) {
            const ssize_t n =
                ::write(STDOUT_FILENO, s + done, static_cast<std::size_t>(count - done));
            if (n > 0) {
                done += n;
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

}  // namespace

int run_on_standard_streams(const char* program, Dialogue dialogue) {
    static FdInput input;  // static: the block stays off the stack
    FdOutput output;
    std::istream in(&input);
    std::ostream out(&output);
    if (dialogue(in, out)) return 0;

    const char* why = output.error() != 0 ? std::strerror(output.error()) : "write failed";
    std::string_view parts[] = {program, ": cannot write standard output: ", why, "\n"};
    for (const std::string_view part : parts) {
        if (::write(STDERR_FILENO, part.data(), part.size()) < 0) break;
    }
    return 1;
}

}  // namespace lunisolar::console
