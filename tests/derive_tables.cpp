// Prints the calendar's lookup tables, as the compiler derives them from the printed rows
// (table_derivation.h), as the header that the library includes:
//     derive_tables > include/lunisolar/detail/derived_tables.h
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

// Each entry written out as its braced initializer; lines broken before 100 columns.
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
    static std::string text_of(Ganji g) {
        return "{" + std::to_string(g.stem) + ", " + std::to_string(g.branch) + "}";
    }
    static std::string text_of(std::chrono::weekday w) {
        return "std::chrono::weekday{" + std::to_string(w.c_encoding()) + "}";
    }
    static std::string text_of(std::string_view s) { return "\"" + std::string(s) + "\""; }
    static std::string text_of(const SolarDate& d) {
        return "{" + std::to_string(d.year) + ", " + std::to_string(d.month) + ", " +
               std::to_string(d.day) + "}";
    }
    static std::string text_of(const LunarDate& d) {
        return "{" + std::to_string(d.year) + ", " + std::to_string(d.month) + ", " +
               std::to_string(d.day) + ", " + (d.leap ? "true" : "false") + "}";
    }
    static std::string text_of(const detail::MonthEntry& e) {
        return "{" + std::to_string(e.first_day) + ", " + std::to_string(e.days) + "}";
    }
    static std::string text_of(const detail::DayIndices& d) {
        return "{" + text_of(d.weekday) + ", " + text_of(d.ganji) + "}";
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

void print_tables(std::ostream& out) {
    namespace d = lunisolar::derivation;
    out << R"(// The calendar's lookup tables, derived from the printed rows of month_table.h and written out,
// so that a build that includes the calendar reckons nothing. Printed by tests/derive_tables;
// derived_tables_test holds every entry to what the rows give. Do not edit by hand.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "month_table.h"
#include "solar_months.h"
#include "table_types.h"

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
    table(w, "std::array<std::array<std::array<MonthEntry, 2>, 12>, TABLE_YEARS>", "month_entries",
          d::month_entries);
    table(w, "std::array<LunarDate, MONTH_COUNT>", "lunar_months", d::lunar_months);
    table(w, "std::array<Ganji, MONTH_COUNT>", "month_year_ganji", d::month_year_ganji);
    table(w, "std::array<std::uint32_t, " + std::to_string(d::TableBlocks::blocks.size()) + ">",
          "table_blocks", d::TableBlocks::blocks);
    table(w, "std::array<std::uint16_t, SOLAR_MONTH_COUNT + 1>", "solar_month_start",
          d::solar_month_start);
    table(w, "std::array<SolarDate, SOLAR_MONTH_COUNT>", "solar_month_dates", d::solar_month_dates);
    table(w, "std::array<std::uint16_t, SOLAR_MONTH_COUNT>", "month_name_phase",
          d::month_name_phase);
    table(w, "std::array<std::uint32_t, " + std::to_string(d::SolarBlocks::blocks.size()) + ">",
          "solar_blocks", d::SolarBlocks::blocks);
    table(w, "std::array<DayIndices, DAY_PERIOD + 31>", "day_indices", d::day_indices);
    w.put("inline constexpr GanjiTexts ganji_texts = {");
    w.end_line();
    w.put("    ");
    w.value(d::ganji_texts.romanized);
    w.put(",");
    w.end_line();
    w.put("    ");
    w.value(d::ganji_texts.hangul);
    w.put(",");
    w.end_line();
    w.put("    ");
    w.value(d::ganji_texts.hanja);
    w.put(",");
    w.end_line();
    w.put("    ");
    w.value(d::ganji_texts.animal);
    w.put(",");
    w.end_line();
    w.put("    ");
    w.value(d::ganji_texts.animal_hangul);
    w.put("};");
    w.end_line();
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
