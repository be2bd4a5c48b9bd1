// An output file written whole or not at all: a new file beside it, renamed over it when it is
// complete, so that a reader finds the old file or the new one, never a part of either.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "streams.h"

namespace lunisolar::shell {

class Replacement {
  public:
    // Opens the new file beside `path`; opened() says whether that could be done.
    explicit Replacement(const std::string& path);
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    Replacement(Replacement&&) = delete;
    Replacement& operator=(Replacement&&) = delete;
    // Without commit(), the new file is removed and the old one stays as it was.
    ~Replacement();

    std::ostream& stream() { return stream_; }
    [[nodiscard]] int error() const { return error_ != 0 ? error_ : buffer_->error(); }
    [[nodiscard]] bool opened() const { return fd_ >= 0; }

    // Puts the new file in the old one's place, with its mode (a new one's under the umask).
    // False, the old file as it was, on a fault: error() says which.
    bool commit();

  private:
    bool fail();

    std::string path_;
    std::string temporary_;
    int fd_;
    int error_ = 0;
    bool done_ = false;
    std::optional<FdOutput> buffer_;
    std::ostream stream_{nullptr};
};

}  // namespace lunisolar::shell
