// The text form of a date, written and read by hand so that both stay constexpr (std::to_chars
// and std::from_chars of integers are constexpr only from C++23).
#pragma once

#include <charconv>
#include <cstdint>
#include <system_error>

namespace lunisolar::detail {

// The digits of `n`, at least `width` of them, into [first, last); nullptr when they do not fit.
constexpr char* write_digits(
    char* first, const char* last,
    std::uint32_t n,  // NOLINT(*-easily-swappable-parameters): as std::to_chars
    int width) noexcept {
    char digits[10] = {};
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (count < width) digits[count++] = '0';
    if (last - first < count) return nullptr;
    while (count > 0) *first++ = digits[--count];
    return first;
}

// year-month[L]-day: the year with at least four digits and its sign, the month and the day with
// two.
// NOLINTNEXTLINE(*-easily-swappable-parameters): the fields in the order of the text
constexpr std::to_chars_result write_date(char* first, char* last, int year, int month, bool leap,
                                          int day) noexcept {
    if (month < 0 || month > 99 || day < 0 || day > 99) return {first, std::errc::invalid_argument};
    char* out = first;
    const auto too_large = std::to_chars_result{last, std::errc::value_too_large};
    if (year < 0) {
        if (out == last) return too_large;
        *out++ = '-';
    }
    // The magnitude of any int, INT_MIN too, fits unsigned.
    const std::uint32_t magnitude =
        year < 0 ? 0U - static_cast<std::uint32_t>(year) : static_cast<std::uint32_t>(year);
    out = write_digits(out, last, magnitude, 4);
    if (out == nullptr || out == last) return too_large;
    *out++ = '-';
    out = write_digits(out, last, static_cast<std::uint32_t>(month), 2);
    if (out == nullptr) return too_large;
    if (leap) {
        if (out == last) return too_large;
        *out++ = 'L';
    }
    if (out == last) return too_large;
    *out++ = '-';
    out = write_digits(out, last, static_cast<std::uint32_t>(day), 2);
    if (out == nullptr) return too_large;
    return {out, std::errc{}};
}

struct DateFields {
    int year = 0;
    int month = 0;
    int day = 0;
    bool leap = false;
};

constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// Reads the form at the front of [first, last); an L after the month only when `lunar`.
constexpr std::from_chars_result read_date(const char* first, const char* last, bool lunar,
                                           DateFields& fields) noexcept {
    const std::from_chars_result invalid{first, std::errc::invalid_argument};
    const char* in = first;
    const bool negative = in != last && *in == '-';
    if (negative) ++in;
    // The year: four digits or more, its magnitude held in 64 bits until it is known to fit.
    std::int64_t magnitude = 0;
    const char* year_digits = in;
    bool too_large = false;
    for (; in != last && is_digit(*in); ++in) {
        magnitude = magnitude * 10 + (*in - '0');
        if (magnitude > std::int64_t{2147483648}) {
            too_large = true;
            magnitude = std::int64_t{2147483648};
        }
    }
    if (in - year_digits < 4) return invalid;
    // Two digits, after a dash.
    const auto two_digits = [&](int& value) {
        if (last - in < 3 || in[0] != '-' || !is_digit(in[1]) || !is_digit(in[2])) return false;
        value = (in[1] - '0') * 10 + (in[2] - '0');
        in += 3;
        return true;
    };
    DateFields read;
    if (!two_digits(read.month)) return invalid;
    if (lunar && in != last && *in == 'L') {
        read.leap = true;
        ++in;
    }
    if (!two_digits(read.day)) return invalid;
    const std::int64_t year = negative ? -magnitude : magnitude;
    if (too_large || year > std::int64_t{2147483647} || year < -std::int64_t{2147483648}) {
        return {in, std::errc::result_out_of_range};
    }
    read.year = static_cast<int>(year);
    fields = read;
    return {in, std::errc{}};
}

}  // namespace lunisolar::detail
