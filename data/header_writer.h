// Writing a generated header of the library: numbers and strings of bytes as C++, lines broken
// before 100 columns (data/derive_tables and data/derive_solar_terms).
#pragma once

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace lunisolar::generation {

// The tables written out as strings of bytes, and the constants as numbers; lines broken before
// 100 columns.
class Writer {
  public:
    explicit Writer(std::ostream& out) : out_(out) {}

    void put(std::string_view text) {
        if (column_ + text.size() > 99 && column_ > 4) {
            out_ << "\n    ";
            column_ = 4;
        }
        out_ << text;
        column_ += text.size();
    }
    // A string of any bytes as string literals, one a line: printable ASCII as it is (but for the
    // quote, the backslash and the question mark, which could start a trigraph), any other byte
    // as an octal escape, of three digits where an octal digit follows it.
    void literal(std::string_view bytes) {
        const auto raw = [](char c) {
            return c >= ' ' && c <= '~' && c != '"' && c != '\\' && c != '?';
        };
        std::string line = "    \"";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            std::string text(1, c);
            if (!raw(c)) {
                const auto byte = static_cast<unsigned char>(c);
                const bool digit_follows = i + 1 < bytes.size() && raw(bytes[i + 1]) &&
                                           bytes[i + 1] >= '0' && bytes[i + 1] <= '7';
                text = "\\";
                if (digit_follows || byte >= 0100) text += static_cast<char>('0' + (byte >> 6U));
                if (digit_follows || byte >= 010)
                    text += static_cast<char>('0' + ((byte >> 3U) & 7U));
                text += static_cast<char>('0' + (byte & 7U));
            }
            if (line.size() + text.size() + 1 > 99) {
                out_ << line << "\"\n";
                line = "    \"";
            }
            line += text;
        }
        out_ << line << '"';
        column_ = line.size() + 1;
    }
    void end_line() {
        out_ << '\n';
        column_ = 0;
    }

  private:
    std::ostream& out_;
    std::size_t column_ = 0;
};

// The text of a header to `out`, each line without the space that ends it where a line was
// broken.
inline void print_trimmed(const std::string& text, std::ostream& out) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << '\n';
    }
}

}  // namespace lunisolar::generation
