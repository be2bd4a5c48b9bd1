// The process's standard input and output as streams over their file descriptors. A parent may
// leave a descriptor non-blocking: a read that finds nothing yet, or a write that finds no room,
// waits for the descriptor (poll) and goes on. A call interrupted by a signal is made again. A
// failed read or write is remembered, with its errno, so that the program can name it.
#pragma once

#include <unistd.h>

#include <istream>
#include <streambuf>
#include <string_view>
#include <vector>

namespace lunisolar::shell {

// Input read in large blocks: one read(2) a block, which returns what the terminal or the pipe
// holds, so a reader never waits for more than it has been given. The end of the input is final:
// a terminal gives an end for each Ctrl-D and would go on reading after it, so once a read has
// returned it, the descriptor is not read again. A read that fails ends the input too.
//
// A terminal that hangs up (its window closed) gives a reader on Linux either EIO or an end of
// the input, depending on when the read comes; both are taken as a failed read (EIO), so that
// the program says the same every time.
class FdInput : public std::streambuf {
  public:
    explicit FdInput(int fd = STDIN_FILENO);

    [[nodiscard]] bool ended() const { return ended_; }
    [[nodiscard]] int error() const { return error_; }
    [[nodiscard]] bool terminal() const { return terminal_; }

    // True, once, when the last read from a terminal ended without a line end: what the user
    // typed then stands on the screen without its Enter (it was ended by Ctrl-D).
    bool take_unended_line();

  protected:
    int_type underflow() override;

  private:
    int fd_;
    bool terminal_;
    bool ended_ = false;
    bool unended_line_ = false;
    int error_ = 0;
    std::vector<char> block_;
};

// Output written to a descriptor from a buffer of its own, which goes out when it fills, on
// flush (sync) and when the stream is destroyed.
class FdOutput : public std::streambuf {
  public:
    explicit FdOutput(int fd = STDOUT_FILENO);
    FdOutput(const FdOutput&) = delete;
    FdOutput& operator=(const FdOutput&) = delete;
    FdOutput(FdOutput&&) = delete;
    FdOutput& operator=(FdOutput&&) = delete;
    ~FdOutput() override;

    [[nodiscard]] int error() const { return error_; }
    [[nodiscard]] bool ok() const { return error_ == 0; }
    [[nodiscard]] bool terminal() const { return terminal_; }

    // Writes `text` and what is held before it; false once any write failed.
    bool write(std::string_view text);
    bool flush() { return sync() == 0; }

    // On a terminal, output that follows an answer ended without its Enter (Ctrl-D) would stand
    // on the answer's line: a line end is written first. Pipes and files are never given one.
    void start_lines_after(FdInput& input);

  protected:
    std::streamsize xsputn(const char* s, std::streamsize count) override;
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool write_through(const char* s, std::size_t count);
    bool drain();

    int fd_;
    bool terminal_;
    int error_ = 0;
    FdInput* answers_ = nullptr;
    std::vector<char> buffer_;
};

// The errno of a failed read on `in` when it reads a descriptor; else EIO when the stream went
// bad, 0 when it did not.
int read_error(const std::istream& in);

}  // namespace lunisolar::shell
