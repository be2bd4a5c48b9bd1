// The converters' dialogue: "%d" reading from an input stream and formatted printing
// to an output stream, with the output held in a buffer that goes out when the program is about
// to wait for input, when it fills, and at the end.
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <tuple>
#include <utility>

namespace lunisolar::converters {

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

// The text of a format, as a template argument, so that its pieces are known when the program
// is compiled.
template <std::size_t N>
struct FormatText {
    std::array<char, N - 1> text{};
    consteval FormatText(const char (&s)[N]) {  // NOLINT(google-explicit-constructor)
        for (std::size_t i = 0; i + 1 < N; ++i) text[i] = s[i];
    }
};

// A piece of a format: its literal text up to the next conversion ("%d" a number, "%s" a text),
// and that conversion ('\0' after the last piece).
struct FormatPiece {
    std::size_t offset;
    std::size_t length;
    char conversion;
};

template <FormatText F, std::size_t Conversions>
consteval std::array<FormatPiece, Conversions + 1> split_format() {
    std::array<FormatPiece, Conversions + 1> pieces{};
    std::size_t piece = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < F.text.size(); ++i) {
        if (F.text[i] != '%') continue;
        if (i + 1 == F.text.size() || piece == Conversions) throw "more conversions than values";
        pieces[piece++] = {start, i - start, F.text[i + 1]};
        start = i + 2;
        ++i;
    }
    if (piece != Conversions) throw "fewer conversions than values";
    pieces[piece] = {start, F.text.size() - start, '\0'};
    return pieces;
}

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

    // Prints a format with "%d" for each number and "%s" for each text among `values`, which
    // the compiler checks.
    template <detail::FormatText F, typename... Values>
    void print(const Values&... values) {
        static constexpr auto pieces = detail::split_format<F, sizeof...(Values)>();
        const std::size_t most = F.text.size() + (0 + ... + most_size(values));
        if (most > out_buffer_.size()) return print_piecewise<F, pieces>(values...);
        char* out = room(most);
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((out = put_literal<F, pieces[I]>(out),
              out = put_value<pieces[I].conversion>(out, values)),
             ...);
        }
        (std::index_sequence_for<Values...>{});
        out = put_literal<F, pieces[sizeof...(Values)]>(out);
        used_ = static_cast<std::size_t>(out - out_buffer_.data());
    }

    // Writes out what the buffer holds. False once any output could not be written.
    bool flush();  // NOLINT(modernize-use-nodiscard): often called for its effect
    [[nodiscard]] bool ok() const { return ok_; }

  private:
    static constexpr int eof = std::char_traits<char>::eof();

    // The next input character without taking it. When no input is at hand the buffered output
    // goes out first, since the program is then about to wait.
    int peek() {
        if (next_ == end_ && !refill()) return eof;
        return static_cast<unsigned char>(*next_);
    }
    void take() { ++next_; }
    bool refill();

    // Takes what the stream holds, at most `room` bytes, into `into`; 0 at the end of the input,
    // which is final: the stream is not read again.
    std::size_t fetch(char* into, std::size_t room);

    // Passes over a UTF-8 byte order mark at the start of the input.
    void pass_byte_order_mark();

    // Drops the rest of the input line, its line end included.
    void discard_line();

    // Room for `size` more bytes of output (at most the buffer's size).
    char* room(std::size_t size) {
        if (out_buffer_.size() - used_ < size) flush();
        return out_buffer_.data() + used_;
    }

    static constexpr std::size_t number_size = 11;  // "-2147483648"

    template <typename T>
    static constexpr std::size_t most_size(const T& value) {
        if constexpr (detail::PrintedNumber<T>) {
            return number_size;
        } else {
            return std::string_view(value).size();
        }
    }

    template <detail::FormatText F, detail::FormatPiece P>
    static char* put_literal(char* out) {
        std::memcpy(out, F.text.data() + P.offset, P.length);
        return out + P.length;
    }

    template <char Conversion, typename T>
    static char* put_value(char* out, const T& value) {
        if constexpr (Conversion == 'd') {
            static_assert(detail::PrintedNumber<T>, "\"%d\" prints a number");
            return put_number(out, static_cast<std::int32_t>(value));
        } else {
            static_assert(Conversion == 's' && std::convertible_to<T, std::string_view>,
                          "\"%s\" prints a text");
            const std::string_view text(value);
            std::memcpy(out, text.data(), text.size());
            return out + text.size();
        }
    }

    static char* put_number(char* out, std::int32_t value) {
        return std::to_chars(out, out + number_size, value).ptr;
    }

    // A print longer than the buffer, a piece at a time.
    template <detail::FormatText F, auto Pieces, typename... Values>
    void print_piecewise(const Values&... values) {
        std::size_t i = 0;
        const auto piece = [&](std::string_view text) { write_long_text(text); };
        (
            [&] {
                piece({F.text.data() + Pieces[i].offset, Pieces[i].length});
                if constexpr (detail::PrintedNumber<Values>) {
                    std::array<char, 2 * number_size> digits{};
                    const char* end = put_number(digits.data(), static_cast<std::int32_t>(values));
                    piece({digits.data(), static_cast<std::size_t>(end - digits.data())});
                } else {
                    piece(std::string_view(values));
                }
                ++i;
            }(),
            ...);
        piece({F.text.data() + Pieces[i].offset, Pieces[i].length});
    }

    void write_long_text(std::string_view text);

    std::streambuf* in_;
    std::streambuf* out_;
    bool ok_ = true;
    bool at_start_ = true;        // nothing of the input has been read yet
    bool ended_ = false;          // the input has ended
    const char* next_ = nullptr;  // the unread input in in_buffer_
    const char* end_ = nullptr;
    std::size_t used_ = 0;  // the output held in out_buffer_
    std::array<char, std::size_t{1} << 16> in_buffer_{};
    std::array<char, std::size_t{1} << 16> out_buffer_{};
};

// What a pass of a dialogue leaves to do: another pass, or the end of the dialogue.
enum class Next : bool { pass, stop };

// A dialogue's passes, one after another, until one ends it, the output fails or the input
// ends. False when the output could not be written.
template <typename Pass>
bool run_passes(std::istream& in, std::ostream& out, Pass pass) {
    Console io(in, out);
    while (io.ok() && pass(io) == Next::pass) {
    }
    return io.flush();
}

// A dialogue over an input and an output stream; false when the output could not be written.
using Dialogue = bool (*)(std::istream& in, std::ostream& out);

// A console program: its name, as its messages and --version give it, the text that --help
// prints, and its dialogue.
struct Program {
    const char* name;
    std::string_view usage;
    Dialogue dialogue;
};

// Runs a program on the process's arguments and standard streams and gives the exit status.
// Without arguments it runs the dialogue: 0 when it ends; 1 after one line on standard error
// when the input could not be read or the output not written. "--help" or "--version", alone,
// prints the usage or the version (0). Any other arguments: one line on standard error, 2.
int run_on_standard_streams(const Program& program, int argc, const char* const* argv);

}  // namespace lunisolar::converters
