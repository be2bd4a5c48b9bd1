// A text of a few bytes held in place, so that printing copies it in one move of eight bytes
// whatever its length: the names of the calendar are two to six letters each.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calendar {

class ShortText {
  public:
    static constexpr std::size_t CAPACITY = 8;

    constexpr ShortText() = default;
    // A longer text is cut to CAPACITY bytes; the name tables check that none is.
    constexpr explicit ShortText(std::string_view text)
        : size_(static_cast<std::uint8_t>(std::min(text.size(), CAPACITY))) {
        std::copy_n(text.begin(), size_, bytes_.begin());
    }

    // All CAPACITY bytes may be read; the text is the first size() of them.
    [[nodiscard]] constexpr const char* data() const { return bytes_.data(); }
    [[nodiscard]] constexpr std::size_t size() const { return size_; }
    [[nodiscard]] constexpr std::string_view view() const { return {bytes_.data(), size_}; }
    constexpr operator std::string_view() const { return view(); }  // NOLINT: reads as text

  private:
    std::array<char, CAPACITY> bytes_{};
    std::uint8_t size_ = 0;
};

}  // namespace calendar
