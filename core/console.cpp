#include "console.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace calendar {
namespace {

constexpr int eof = std::char_traits<char>::eof();
constexpr std::int32_t held_magnitude = 999'999'999;

constexpr bool is_space(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

Reading Console::read_number() {
    int c = peek();
    while (is_space(c)) {
        in_->sbumpc();
        c = peek();
    }
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        in_->sbumpc();
        c = peek();
    }
    if (c == eof) return {Reading::Status::end, 0};
    if (!is_digit(c)) {
        discard_line();
        return {Reading::Status::not_a_number, 0};
    }

    std::int32_t magnitude = 0;
    while (is_digit(c)) {
        const std::int32_t digit = c - '0';
        magnitude =
            magnitude > (held_magnitude - digit) / 10 ? held_magnitude : magnitude * 10 + digit;
        in_->sbumpc();
        c = peek();
    }
    return {Reading::Status::number, negative ? -magnitude : magnitude};
}

void Console::discard_line() {
    for (int c = peek(); c != eof; c = peek()) {
        in_->sbumpc();
        if (c == '\n') return;
    }
}

void Console::write(std::string_view text) {
    while (!text.empty()) {
        if (used_ == buffer_.size() && !flush()) return;
        const std::size_t n = std::min(text.size(), buffer_.size() - used_);
        std::memcpy(buffer_.data() + used_, text.data(), n);
        used_ += n;
        text.remove_prefix(n);
    }
}

void Console::write_number(std::int64_t value) {
    std::array<char, 24> digits{};
    std::size_t at = digits.size();
    const bool negative = value < 0;
    auto magnitude = static_cast<std::uint64_t>(negative ? -value : value);
    do {
        digits[--at] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) digits[--at] = '-';
    write({digits.data() + at, digits.size() - at});
}

bool Console::flush() {
    if (used_ == 0 || !ok_) {
        used_ = 0;
        return ok_;
    }
    const auto size = static_cast<std::streamsize>(used_);
    used_ = 0;
    ok_ = out_ != nullptr && out_->sputn(buffer_.data(), size) == size && out_->pubsync() == 0;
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

}  // namespace calendar
