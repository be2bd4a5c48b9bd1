// Prints the calendar's lookup tables, as the compiler derives them from the printed rows
// (month_rows.h, table_derivation.h), as the header that the library includes:
//     build/data/derive_tables > include/lunisolar/detail/generated/tables.h
// The small tables are written out entry by entry; the large ones as strings of bytes, their
// entries packed as table_types.h reads them.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "table_derivation.h"

namespace {

using namespace lunisolar;  // NOLINT(google-build-using-namespace): the tables' terms

// The small tables written out entry by entry, each as its braced initializer, and the large
// ones as strings of bytes; lines broken before 100 columns.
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

    template <typename T>
    void value(const T& v) {
        put(text_of(v));
    }

    template <typename T, std::size_t N>
    void value(const std::array<T, N>& entries) {
        // A std::array holds its entries in an array of its own: two braces.
        put("{{");
        for (std::size_t i = 0; i < N; ++i) {
            value(entries[i]);
            if (i + 1 < N) put(", ");
        }
        put("}}");
    }

  private:
    static std::string text_of(std::integral auto n) {
        if constexpr (std::is_same_v<decltype(n), bool>) return n ? "true" : "false";
        return std::to_string(n);
    }

    std::ostream& out_;
    std::size_t column_ = 0;
};

template <typename T>
void table(Writer& w, std::string_view type, std::string_view name, const T& entries) {
    w.put("inline constexpr " + std::string(type) + " " + std::string(name) + " = ");
    w.value(entries);
    w.put(";");
    w.end_line();
    w.end_line();
}

// The bytes of a table's entries, each as table_types.h reads it: numbers low byte first, an int
// in 4 bytes, and padding as zeros.
class Image {
  public:
    template <std::size_t Size>
    Image& number(std::uint32_t n) {
        for (std::size_t k = 0; k < Size; ++k) bytes_ += static_cast<char>((n >> (8 * k)) & 0xFFU);
        return *this;
    }
    Image& add(std::uint32_t n) { return number<4>(n); }
    Image& add(std::uint16_t n) { return number<2>(n); }
    Image& add(std::int32_t n) { return number<4>(static_cast<std::uint32_t>(n)); }
    Image& add(Ganji g) { return number<1>(g.stem).number<1>(g.branch); }
    Image& add(const detail::MonthEntry& e) { return add(e.first_day).add(e.days); }
    Image& add(const SolarDate& d) { return add(d.year).add(d.month).add(d.day); }
    Image& add(const LunarDate& d) {
        return add(d.year).add(d.month).add(d.day).number<1>(d.leap ? 1 : 0).number<3>(0);
    }
    Image& add(const detail::DayIndices& d) {
        return number<1>(d.weekday.c_encoding()).add(d.ganji);
    }
    template <typename T, std::size_t N>
    Image& add(const std::array<T, N>& entries) {
        for (const T& entry : entries) add(entry);
        return *this;
    }
    [[nodiscard]] const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// A table of entries of `type` in one string of bytes; `count` checks their number.
void packed_table(Writer& w, std::string_view type, std::string_view name, const Image& entries,
                  std::string_view count) {
    const std::string bytes = std::string(name) + "_bytes";
    // Aligned as an array of the entries would be at least, so that no entry straddles two lines
    // of the cache.
    w.put("alignas(64) inline constexpr char " + bytes + "[] =");
    w.end_line();
    w.literal(entries.bytes());
    w.put(";");
    w.end_line();
    w.put("inline constexpr PackedTable<" + std::string(type) + ", " + bytes + "> " +
          std::string(name) + "{};");
    w.end_line();
    w.put("static_assert(" + std::string(name) + ".size == " + std::string(count) + ");");
    w.end_line();
    w.end_line();
}

void print_tables(std::ostream& out) {
    namespace d = lunisolar::derivation;
    out << R"(// Generated by data/derive_tables from data/month_rows.h: do not edit.
//
// The calendar's lookup tables, derived from the printed rows and written out, the large ones as
// strings of bytes that table_types.h reads, so that a build that includes the calendar neither
// reckons them nor reads thousands of initializers. derived_tables_test holds every entry to
// what the rows give.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "../table_range.h"
#include "../table_types.h"

namespace lunisolar::detail {

// clang-format off
)";
    Writer w(out);
    w.put("inline constexpr std::size_t MONTH_COUNT = " + std::to_string(d::months_in_table) + ";");
    w.end_line();
    w.put("inline constexpr std::int32_t TABLE_DAYS = " + std::to_string(d::TableBlocks::days) +
          ";");
    w.end_line();
    w.end_line();
    table(w, "std::array<std::int16_t, TABLE_YEARS>", "year_days", d::year_days);
    table(w, "std::array<std::int16_t, TABLE_YEARS>", "leap_slot", d::leap_slot);

    Image month_entries;
    for (const auto& row : d::month_entries) month_entries.add(row);
    packed_table(w, "MonthEntry", "month_entries", month_entries, "TABLE_YEARS * 12 * 2");
    packed_table(w, "LunarDate", "lunar_months", Image().add(d::lunar_months), "MONTH_COUNT");
    packed_table(w, "Ganji", "month_year_ganji", Image().add(d::month_year_ganji), "MONTH_COUNT");
    packed_table(w, "std::uint32_t", "table_blocks", Image().add(d::TableBlocks::blocks),
                 "(TABLE_DAYS + BLOCK_DAYS - 1) / BLOCK_DAYS");
    packed_table(w, "std::uint16_t", "solar_month_start", Image().add(d::solar_month_start),
                 "SOLAR_MONTH_COUNT + 1");
    packed_table(w, "SolarDate", "solar_month_dates", Image().add(d::solar_month_dates),
                 "SOLAR_MONTH_COUNT");
    packed_table(w, "std::uint16_t", "month_name_phase", Image().add(d::month_name_phase),
                 "SOLAR_MONTH_COUNT");
    packed_table(w, "std::uint32_t", "solar_blocks", Image().add(d::SolarBlocks::blocks),
                 std::to_string(d::SolarBlocks::blocks.size()));
    packed_table(w, "DayIndices", "day_indices", Image().add(d::day_indices), "DAY_PERIOD + 31");

    // The texts, each once, in one string; each entry its place and length.
    std::string texts;
    Image slots;
    for (const auto* kind :
         {&d::ganji_texts.romanized, &d::ganji_texts.hangul, &d::ganji_texts.hanja,
          &d::ganji_texts.animal, &d::ganji_texts.animal_hangul}) {
        for (const std::string_view text : *kind) {
            std::size_t place = text.empty() ? 0 : texts.find(text);
            if (place == std::string::npos) {
                place = texts.size();
                texts += text;
            }
            slots.add(static_cast<std::uint32_t>(place) | static_cast<std::uint32_t>(text.size())
                                                              << 16U);
        }
    }
    w.put("inline constexpr char ganji_text_bytes[] =");
    w.end_line();
    w.literal(texts);
    w.put(";");
    w.end_line();
    w.end_line();
    packed_table(w, "std::uint32_t", "ganji_text_slots", slots,
                 "GANJI_TEXT_KINDS * (GANJI_SLOTS + 1)");
    out << "// clang-format on\n\n}  // namespace lunisolar::detail\n";
}

}  // namespace

int main() {
    std::ostringstream text;
    print_tables(text);
    // Each line without the space that ends it where a line was broken.
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        std::cout << line << '\n';
    }
}
