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
    // Opens the new file in the folder of the file that `path` names: through symbolic links,
    // each relative one read from its own folder, the file that the last one names, made when
    // the link is dangling, so that the links stay. opened() says whether that could be done:
    // error() is ELOOP for a loop of links, and 0 when that file is not a regular file (a
    // folder, a device, a pipe), which is never replaced. The new file's name is short (the
    // folder, then ".lunisolar-" and six characters), so that any name may be replaced, and
    // until it is renamed or removed, SIGHUP, SIGINT and SIGTERM remove it before they end the
    // process as they would have (those that the process ignores stay ignored). One at a time.
    explicit Replacement(const std::string& path);
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    Replacement(Replacement&&) = delete;
    Replacement& operator=(Replacement&&) = delete;
    // Without commit(), the new file is removed and the old one stays as it was.
    ~Replacement();

    std::ostream& stream() { return stream_; }
    [[nodiscard]] int error() const { return error_ != 0 || !buffer_ ? error_ : buffer_->error(); }
    [[nodiscard]] bool opened() const { return fd_ >= 0; }
    // The file replaced: `path`, or the file its links name.
    [[nodiscard]] const std::string& target() const { return path_; }

    // Puts the new file in the old one's place, with its mode (a new one's under the umask).
    // False, the old file as it was, on a fault: error() says which.
    bool commit();

  private:
    bool fail();

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
    int error_ = 0;
    bool made_ = false;   // the new file is there
    bool armed_ = false;  // the ending signals remove it
    bool done_ = false;   // renamed over the old one
    std::optional<FdOutput> buffer_;
    std::ostream stream_{nullptr};
};

}  // namespace lunisolar::shell
