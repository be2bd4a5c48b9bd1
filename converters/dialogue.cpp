#include "dialogue.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
#include <string>

#include "shell.h"
#include "streams.h"

namespace lunisolar::converters {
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

int run_dialogue(const Program& program) {
    shell::Process process(program.name);
    shell::FdInput& input = process.input();
    shell::FdOutput& output = process.output();
    output.start_lines_after(input);
    bool written = program.dialogue(process.in(), process.out());

    // On a terminal the last prompt stands on the line where the input was ended (Ctrl-D); the
    // line is ended, so that what comes next, the shell's prompt or an error, starts a line of its
    // own. An answer ended there without its Enter stands on that line too: one line end serves
    // both. A year outside the table ends the program on a line the user's Enter has ended. After
    // a failed read (a terminal that hung up) the status is 1 already, and the line end is only
    // tried.
    if (written && (input.ended() || input.error() != 0) && output.terminal()) {
        input.take_unended_line();
        written = output.write("\n") || input.error() != 0;
    }

    int status = shell::status_done;
    if (input.error() != 0) {
        process.report({"cannot read standard input: ", std::strerror(input.error())});
        status = shell::status_failed;
    }
    if (!written) return process.finish(shell::status_failed);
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
        shell::Process process(program.name);
        process.out() << (first == "--help" ? std::string(program.usage)
                                            : shell::version_line(program.name));
        return process.finish(shell::status_done);
    }
    // Only one of the two options, alone, is accepted; the first argument that breaks that is
    // named.
    const std::string_view wrong = known ? std::string_view(arguments[1]) : first;
    shell::report(program.name,
                  {"unexpected argument '", wrong, "'; see '", program.name, " --help'"});
    return shell::status_bad_input;
}

}  // namespace lunisolar::converters
