// The console layer of both converters: "%d" reading from an input stream and formatted printing
// to an output stream, with the output held in a buffer that goes out when the program is about
// to wait for input, when it fills, and at the end.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <type_traits>

namespace calendar {

// One number read as "%d" reads it.
struct Reading {
    enum class Status : std::uint8_t {
        number,        // `value` holds it, held at +-999999999 when it has more digits
        not_a_number,  // no digit followed; the rest of that input line has been dropped
        end,           // the input ended before a number began
    };
    Status status;
    std::int32_t value;

    [[nodiscard]] constexpr bool fits_int16() const {
        return status == Status::number && value >= INT16_MIN && value <= INT16_MAX;
    }
};

namespace detail {

template <typename T>
concept PrintedNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

// A format checked when the program is compiled: each "%d" takes a number, each "%s" a text,
// and there is one argument per conversion.
template <typename... Args>
class Format {
  public:
    consteval Format(const char* text) : text_(text) {  // NOLINT(google-explicit-constructor)
        constexpr char kinds[] = {(PrintedNumber<Args> ? 'd' : 's')..., '\0'};
        static_assert(((PrintedNumber<Args> || std::convertible_to<Args, std::string_view>)&&...),
                      "a printed value is a number or a text");
        std::size_t next = 0;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (text_[i] != '%') continue;
            if (i + 1 == text_.size() || next == sizeof...(Args) || text_[i + 1] != kinds[next]) {
                throw "the format does not match its arguments";
            }
            ++next;
            ++i;
        }
        if (next != sizeof...(Args)) throw "the format does not match its arguments";
    }
    [[nodiscard]] constexpr std::string_view text() const { return text_; }

  private:
    std::string_view text_;
};

}  // namespace detail

class Console {
  public:
    Console(std::istream& in, std::ostream& out) : in_(in.rdbuf()), out_(out.rdbuf()) {}
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    Console(Console&&) = delete;
    Console& operator=(Console&&) = delete;
    ~Console() { flush(); }

    // Reads one number: white space is skipped, also across lines; one "+" or "-" may come
    // first; the digits end at the first other character, which stays unread. When no digit
    // comes, the rest of the line is dropped, so that the next read starts on the next line.
    Reading read_number();

    // Reads one number for a 16-bit field: a number outside -32768 to 32767 counts as not a
    // number, never as its low 16 bits.
    Reading read_int16() {
        Reading r = read_number();
        if (r.status == Reading::Status::number && !r.fits_int16()) {
            r.status = Reading::Status::not_a_number;
            discard_line();
        }
        return r;
    }

    template <typename... Args>
    void print(detail::Format<std::type_identity_t<Args>...> format, const Args&... args) {
        std::string_view rest = format.text();
        (print_piece(rest, args), ...);
        write(rest);
    }

    // Writes out what the buffer holds. False once any output could not be written.
    bool flush();  // NOLINT(modernize-use-nodiscard): often called for its effect
    [[nodiscard]] bool ok() const { return ok_; }

  private:
    // The next input character without taking it; the buffered output goes out first when no
    // input is at hand, since the program is then about to wait.
    int peek() {
        if (in_ == nullptr) return std::char_traits<char>::eof();
        if (in_->in_avail() <= 0) flush();
        return in_->sgetc();
    }

    // Drops the rest of the input line, its line end included.
    void discard_line();
    void write(std::string_view text);
    void write_number(std::int64_t value);

    template <typename T>
    void print_piece(std::string_view& rest, const T& arg) {
        const std::size_t at = rest.find('%');
        write(rest.substr(0, at));
        rest.remove_prefix(at + 2);
        if constexpr (detail::PrintedNumber<T>) {
            write_number(static_cast<std::int64_t>(arg));
        } else {
            write(std::string_view(arg));
        }
    }

    std::streambuf* in_;
    std::streambuf* out_;
    bool ok_ = true;
    std::size_t used_ = 0;
    std::array<char, std::size_t{1} << 16> buffer_{};
};

// Runs a dialogue on the process's standard input and output and gives the exit status: 0, or 1
// after one line on standard error when the output could not be written.
using Dialogue = bool (*)(std::istream& in, std::ostream& out);
int run_on_standard_streams(const char* program, Dialogue dialogue);

}  // namespace calendar
