// The calendar as a WebAssembly module for JavaScript: plain functions of numbers, which
// JavaScript calls at the cost of an ordinary call. A date comes back packed into one number,
// or -1 when there is none; what takes more room (a day's calendar entry, a month of them, the
// texts of the names) is written into the module's memory, where JavaScript reads it.
//
// The module imports nothing and exports its memory and the functions below; web/package/
// wraps them in the package's API.
#include <lunisolar/calendar.h>
#include <lunisolar/holidays.h>
#include <lunisolar/observance.h>
#include <lunisolar/solar_terms.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// Built for any other target (so that the native build compiles and checks this file too), the
// functions are plain ones.
#ifdef __wasm__
#define EXPORT(name) __attribute__((export_name(name)))  // NOLINT: an attribute takes no constant
#else
#define EXPORT(name)  // NOLINT: as above
#endif

namespace {

using lunisolar::LunarDate;
using lunisolar::SolarDate;

constexpr int no_date = -1;

// A lunar date in one number: the year from bit 10 up, the month in bits 6 to 9, the day in
// bits 1 to 5 and the leap mark in bit 0. A solar date: the year from bit 9, the month in bits
// 5 to 8, the day in bits 0 to 4.
constexpr int packed(LunarDate date) {
    return (date.year << 10) | (date.month << 6) | (date.day << 1) | (date.leap ? 1 : 0);
}

constexpr int packed(SolarDate date) { return (date.year << 9) | (date.month << 5) | date.day; }

static_assert(packed(LunarDate{2050, 12, 30, true}) == (2050 << 10) + (12 << 6) + 61);
static_assert(packed(SolarDate{2051, 12, 31}) == (2051 << 9) + (12 << 5) + 31);

// The place of a name in the sexagenary cycle, 0 (GAP-JAH) to 59 (GYE-HAE): the place whose
// remainders by 10 and by 12 are the stem and the branch.
constexpr int place_of(lunisolar::Ganji name) {
    return (6 * name.stem + 5 * (12 - name.branch)) % 60;
}

constexpr lunisolar::Ganji ganji_at(int place) {
    return {static_cast<std::uint8_t>(place % 10), static_cast<std::uint8_t>(place % 12)};
}

static_assert([] {
    for (int place = 0; place < 60; ++place)
        if (place_of(ganji_at(place)) != place) return false;
    return true;
}());

// A day's calendar entry, as JavaScript reads it from the module's memory: eleven numbers, the
// solar year, month and day, the lunar year, month, day and leap mark (1 or 0), the weekday (0
// Sunday to 6 Saturday), and the places in the cycle of the names of the lunar year, the lunar
// month and the day.
constexpr std::size_t day_fields = 11;

// A holiday as JavaScript reads it: its month, its day, its kind (0 regular, 1 substitute, 2
// election, 3 designated), and where its Korean and its English name lie in the module's memory
// and their lengths in bytes.
constexpr std::size_t holiday_fields = 7;

// A day kept by the customs: the solar year, month and day, the lunar year, month, day and leap
// mark it is kept on, how its month was chosen (0 none, 1 regular_month, 2 no_leap_month) and
// how its day (0 none, 1 last_day, 2 next_day).
constexpr std::size_t observance_fields = 9;

static_assert(lunisolar::HolidayList::capacity * holiday_fields <= std::size_t{31} * day_fields);
static_assert(static_cast<int>(lunisolar::HolidayKind::substitute) == 1 &&
              static_cast<int>(lunisolar::HolidayKind::election) == 2 &&
              static_cast<int>(lunisolar::HolidayKind::designated) == 3);
static_assert(static_cast<int>(lunisolar::LeapMove::regular_month) == 1 &&
              static_cast<int>(lunisolar::LeapMove::no_leap_month) == 2);
static_assert(static_cast<int>(lunisolar::DayMove::last_day) == 1 &&
              static_cast<int>(lunisolar::DayMove::next_day) == 2);

// A solar term as JavaScript reads it: its index (0 for 소한 to 23 for 동지), its minute in UTC
// counted from 1970-01-01 00:00 UTC, and its date and its minute of the day (0 to 1439) in
// Korea's calendar time.
constexpr std::size_t term_fields = 6;

static_assert(lunisolar::SolarTermList::capacity * term_fields <= std::size_t{31} * day_fields);
// The minutes of the terms, from 1881's first to 2051's last, fit in 32 bits.
static_assert(lunisolar::solar_terms(1881).begin()->instant.time_since_epoch().count() >
                  std::numeric_limits<std::int32_t>::min() &&
              (lunisolar::solar_terms(2051).end() - 1)->instant.time_since_epoch().count() <
                  std::numeric_limits<std::int32_t>::max());

// Room for a month of entries; a year's holidays, a year's solar terms, an observance and the
// texts of the names take less.
std::array<std::int32_t, std::size_t{31} * day_fields> entries{};

// The text form of a lunar date, written here, and read from here: room for the longest,
// "-2147483648-12L-30", and more.
std::array<char, 64> date_text{};

void write_entry(std::size_t at, const lunisolar::CalendarDay& day) {
    const std::array<std::int32_t, day_fields> entry{
        day.solar.year,          day.solar.month,
        day.solar.day,           day.lunar.year,
        day.lunar.month,         day.lunar.day,
        day.lunar.leap ? 1 : 0,  static_cast<std::int32_t>(day.weekday.c_encoding()),
        place_of(day.year_name), place_of(lunisolar::month_ganji(day.lunar)),
        place_of(day.day_name)};
    for (std::size_t i = 0; i < day_fields; ++i) entries[at * day_fields + i] = entry[i];
}

// The texts the names and weekdays are shown in, each ended by a zero byte: for each place of
// the cycle its romanized, hangul and hanja name, its animal as the programs print it and in
// hangul, its name in the Revised Romanization and its animal's usual English name, then
// the weekdays from Sunday, then for each solar term its hangul, hanja and English name; each
// handed to `add`.
template <typename Add>
constexpr void for_each_text(const Add& add) {
    for (int place = 0; place < 60; ++place) {
        const lunisolar::Ganji name = ganji_at(place);
        add(lunisolar::romanized(name));
        add(lunisolar::hangul(name));
        add(lunisolar::hanja(name));
        add(lunisolar::animal(name));
        add(lunisolar::animal_hangul(name));
        add(lunisolar::revised_romanization(name));
        add(lunisolar::animal_english(name));
    }
    for (unsigned day = 0; day < 7; ++day) add(lunisolar::weekday_name(std::chrono::weekday{day}));
    for (int index = 0; index < lunisolar::solar_terms_per_year; ++index) {
        const auto term = static_cast<lunisolar::SolarTerm>(index);
        add(lunisolar::hangul(term));
        add(lunisolar::hanja(term));
        add(lunisolar::english(term));
    }
}

constexpr std::size_t text_size() {
    std::size_t size = 0;
    for_each_text([&](std::string_view text) { size += text.size() + 1; });
    return size;
}

constexpr auto texts = [] {
    std::array<char, text_size()> bytes{};
    std::size_t at = 0;
    for_each_text([&](std::string_view text) {
        for (const char c : text) bytes[at++] = c;
        bytes[at++] = '\0';
    });
    return bytes;
}();

void write_term(std::size_t at, const lunisolar::SolarTermTime& term) {
    const std::array<std::int32_t, term_fields> entry{
        static_cast<std::int32_t>(term.term),
        static_cast<std::int32_t>(term.instant.time_since_epoch().count()),
        term.date.year,
        term.date.month,
        term.date.day,
        static_cast<std::int32_t>(term.time.count()),
    };
    for (std::size_t i = 0; i < term_fields; ++i) entries[at * term_fields + i] = entry[i];
}

}  // namespace

extern "C" {

// Where the calendar entries are written, and where the texts lie and how long they are.
EXPORT("entries") const std::int32_t* entries_address() { return entries.data(); }
EXPORT("texts") const char* texts_address() { return texts.data(); }
EXPORT("texts_size") int texts_size() { return static_cast<int>(texts.size()); }

EXPORT("date_text") char* date_text_address() { return date_text.data(); }
EXPORT("date_text_room") int date_text_room() { return static_cast<int>(date_text.size()); }

// The table's range.
EXPORT("first_lunar_year") int first_lunar_year() { return lunisolar::first_lunar_year; }
EXPORT("last_lunar_year") int last_lunar_year() { return lunisolar::last_lunar_year; }
EXPORT("first_solar_day") int first_solar_day() { return packed(lunisolar::first_solar_day); }
EXPORT("last_solar_day") int last_solar_day() { return packed(lunisolar::last_solar_day); }

// The last lunar year KASI published, and whether a lunar year, a lunar date or a solar date
// lies in one of the computed years after it: 1 or 0.
EXPORT("last_published_lunar_year") int last_published_lunar_year() {
    return lunisolar::last_published_lunar_year;
}
EXPORT("is_computed_year") int is_computed_year(int year) {
    return lunisolar::is_computed(year) ? 1 : 0;
}
EXPORT("is_computed_lunar") int is_computed_lunar(int year, int month, int day, int leap) {
    return lunisolar::is_computed(LunarDate{year, month, day, leap != 0}) ? 1 : 0;
}
EXPORT("is_computed_solar") int is_computed_solar(int year, int month, int day) {
    return lunisolar::is_computed(SolarDate{year, month, day}) ? 1 : 0;
}

// The lunar date of a solar date, packed; -1 when there is none.
EXPORT("to_lunar") int to_lunar(int year, int month, int day) {
    const std::optional<LunarDate> lunar = lunisolar::to_lunar(SolarDate{year, month, day});
    return lunar ? packed(*lunar) : no_date;
}

// The solar date of a lunar date, packed; -1 when there is none.
EXPORT("to_solar") int to_solar(int year, int month, int day, int leap) {
    const std::optional<SolarDate> solar =
        lunisolar::to_solar(LunarDate{year, month, day, leap != 0});
    return solar ? packed(*solar) : no_date;
}

// The calendar entry of a solar date, written first among the entries: 1, or 0 when the table
// does not hold the day.
EXPORT("calendar_day") int calendar_day(int year, int month, int day) {
    const std::optional<lunisolar::CalendarDay> entry =
        lunisolar::calendar_day(SolarDate{year, month, day});
    if (!entry) return 0;
    write_entry(0, *entry);
    return 1;
}

// The entries of the days of a solar month that the table holds, in order; their count.
EXPORT("calendar_month") int calendar_month(int year, int month) {
    std::size_t count = 0;
    for (int day = 1; day <= 31; ++day) {
        const std::optional<lunisolar::CalendarDay> entry =
            lunisolar::calendar_day(SolarDate{year, month, day});
        if (entry) write_entry(count++, *entry);
    }
    return static_cast<int>(count);
}

// A solar year's holidays, written among the entries in date order; their count, 0 outside
// the years of the holidays.
EXPORT("holidays") int holidays(int year) {
    const lunisolar::HolidayList list = lunisolar::holidays(year);
    std::size_t at = 0;
    const auto address = [](std::string_view text) {
        // An address of the module's 32-bit memory, as JavaScript indexes it.
        return static_cast<std::int32_t>(
            reinterpret_cast<std::uintptr_t>(text.data()));  // NOLINT(*-reinterpret-cast)
    };
    for (const lunisolar::Holiday& holiday : list) {
        const std::array<std::int32_t, holiday_fields> entry{
            holiday.date.month,
            holiday.date.day,
            static_cast<std::int32_t>(holiday.kind),
            address(holiday.korean),
            static_cast<std::int32_t>(holiday.korean.size()),
            address(holiday.english),
            static_cast<std::int32_t>(holiday.english.size())};
        for (const std::int32_t field : entry) entries[at++] = field;
    }
    return static_cast<int>(list.size());
}

EXPORT("is_holiday") int is_holiday(int year, int month, int day) {
    return lunisolar::is_holiday(SolarDate{year, month, day}) ? 1 : 0;
}

EXPORT("first_holiday_year") int first_holiday_year() { return lunisolar::first_holiday_year; }
EXPORT("last_holiday_year") int last_holiday_year() { return lunisolar::last_holiday_year; }

// The day on which a lunar month and day are kept in a lunar year, by the customs (keep_leap 1
// or 0, short_month 0 last or 1 next), written first among the entries: 1, or 0 when there is
// none.
EXPORT("observance")
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): in the order JavaScript passes them
int observance(int month, int day, int leap, int lunar_year, int keep_leap, int short_month) {
    const lunisolar::Customs customs{keep_leap != 0, short_month != 0
                                                         ? lunisolar::ShortMonth::next
                                                         : lunisolar::ShortMonth::last};
    const std::optional<lunisolar::Observance> kept =
        lunisolar::observance({month, day, leap != 0}, lunar_year, customs);
    if (!kept) return 0;
    const std::array<std::int32_t, observance_fields> entry{
        kept->solar.year,
        kept->solar.month,
        kept->solar.day,
        kept->kept.year,
        kept->kept.month,
        kept->kept.day,
        kept->kept.leap ? 1 : 0,
        static_cast<std::int32_t>(kept->leap_move),
        static_cast<std::int32_t>(kept->day_move)};
    for (std::size_t i = 0; i < observance_fields; ++i) entries[i] = entry[i];
    return 1;
}

// The text form of a lunar date, 2033-11L-01, written into the text; its length, or 0 for a
// date the calendar does not hold.
EXPORT("format_lunar") int format_lunar(int year, int month, int day, int leap) {
    const LunarDate lunar{year, month, day, leap != 0};
    if (!lunisolar::is_valid(lunar)) return 0;
    const std::to_chars_result written =
        lunisolar::to_chars(date_text.data(), date_text.data() + date_text.size(), lunar);
    if (written.ec != std::errc{}) return 0;
    return static_cast<int>(written.ptr - date_text.data());
}

// The lunar date whose text form is the first `length` bytes of the text, written first among
// the entries (year, month, day, leap mark): 1, or 0 when they are not that form whole, or name
// a date the calendar does not hold.
EXPORT("parse_lunar") int parse_lunar(int length) {
    if (length < 0 || length > static_cast<int>(date_text.size())) return 0;
    const char* const end = date_text.data() + length;
    LunarDate lunar{};
    const std::from_chars_result read = lunisolar::from_chars(date_text.data(), end, lunar);
    if (read.ec != std::errc{} || read.ptr != end || !lunisolar::is_valid(lunar)) return 0;
    entries[0] = lunar.year;
    entries[1] = lunar.month;
    entries[2] = lunar.day;
    entries[3] = lunar.leap ? 1 : 0;
    return 1;
}

// A solar year's terms, written among the entries in their order; their count: 24, fewer for
// 2051, 0 for a year outside them.
EXPORT("solar_terms") int solar_terms(int year) {
    const lunisolar::SolarTermList list = lunisolar::solar_terms(year);
    for (std::size_t i = 0; i < list.size(); ++i) write_term(i, list[i]);
    return static_cast<int>(list.size());
}

// The term whose date is the solar date, written first among the entries: 1, or 0 when none is.
EXPORT("solar_term_on") int solar_term_on(int year, int month, int day) {
    const std::optional<lunisolar::SolarTermTime> term =
        lunisolar::solar_term_on(SolarDate{year, month, day});
    if (!term) return 0;
    write_term(0, *term);
    return 1;
}

// The almanac's names of a solar date at a minute of the day (0 to 1439) of Korea's calendar
// time, by the terms: the places in the cycle of the year's, the month's and the day's name,
// packed as year * 4096 + month * 64 + day; -1 when there are none.
EXPORT("almanac_names") int almanac_names(int year, int month, int day, int minute) {
    const std::optional<lunisolar::AlmanacNames> names =
        lunisolar::almanac_names(SolarDate{year, month, day}, std::chrono::minutes{minute});
    if (!names) return no_date;
    return (place_of(names->year) << 12) | (place_of(names->month) << 6) | place_of(names->day);
}

EXPORT("leap_month") int leap_month(int year) { return lunisolar::leap_month(year); }

EXPORT("lunar_month_days") int lunar_month_days(int year, int month, int leap) {
    return lunisolar::lunar_month_days(year, month, leap != 0);
}

}  // extern "C"
