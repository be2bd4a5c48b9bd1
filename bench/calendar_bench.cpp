// One conversion per iteration, over the same few thousand dates drawn at random (fixed seed)
// from the whole range, for our two conversions and for ICU's Korean calendar.
#include <benchmark/benchmark.h>
#include <lunisolar/calendar.h>
#include <lunisolar/holidays.h>
#include <lunisolar/solar_terms.h>
#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

namespace lunisolar {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::size_t date_count = 4096;  // a power of two, to cycle with a mask

struct Dates {
    std::array<SolarDate, date_count> solar{};
    std::array<LunarDate, date_count> lunar{};
};

const Dates& dates() {
    static const Dates d = [] {
        Dates made;
        std::mt19937 random(20261223);
        const sys_days first{year_month_day(first_solar_day)};
        const sys_days last{year_month_day{std::chrono::year{2043} / 12 / 31}};
        std::uniform_int_distribution<std::int64_t> day(0, (last - first).count());
        for (std::size_t i = 0; i < date_count; ++i) {
            made.solar[i] = solar_date(first + std::chrono::days{day(random)});
            made.lunar[i] = *to_lunar(made.solar[i]);
        }
        return made;
    }();
    return d;
}

// BM_SolarToLunar and BM_LunarToSolar keep the result as the dialogues hold it before printing:
// the day with its weekday and its year's and day's names as the library gives them, small
// values that name the texts (as references into the name tables would). The ...Text
// benchmarks also look up the texts that a result line shows, as views of the library's names.
struct Texts {
    std::string_view weekday;
    std::string_view year_name;
    std::string_view animal;
    std::string_view day_name;
};

Texts texts_of(const CalendarDay& day) {
    return {weekday_name(day.weekday), romanized(day.year_name), animal(day.year_name),
            romanized(day.day_name)};
}

// The date that a result line shows, kept field by field as the dialogues hold it before
// printing: each field a value that may stay in a register. A date kept whole is too wide for a
// register, and keeping it would send the whole day through memory, the fields that the texts
// were just looked up from with it.
void keep(const SolarDate& date) {
    benchmark::DoNotOptimize(date.year);
    benchmark::DoNotOptimize(date.month);
    benchmark::DoNotOptimize(date.day);
}
void keep(const LunarDate& date) {
    benchmark::DoNotOptimize(date.year);
    benchmark::DoNotOptimize(date.month);
    benchmark::DoNotOptimize(date.day);
    benchmark::DoNotOptimize(date.leap);
}

void BM_SolarToLunar(benchmark::State& state) {
    const Dates& d = dates();
    std::size_t i = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        CalendarDay day = *calendar_day(d.solar[i++ & (date_count - 1)]);
        benchmark::DoNotOptimize(day);
    }
}
BENCHMARK(BM_SolarToLunar);

void BM_LunarToSolar(benchmark::State& state) {
    const Dates& d = dates();
    std::size_t i = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        CalendarDay day = *calendar_day(d.lunar[i++ & (date_count - 1)]);
        benchmark::DoNotOptimize(day);
    }
}
BENCHMARK(BM_LunarToSolar);

void BM_SolarToLunarText(benchmark::State& state) {
    const Dates& d = dates();
    std::size_t i = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        const CalendarDay day = *calendar_day(d.solar[i++ & (date_count - 1)]);
        Texts texts = texts_of(day);
        benchmark::DoNotOptimize(texts);
        keep(day.lunar);
    }
}
BENCHMARK(BM_SolarToLunarText);

void BM_LunarToSolarText(benchmark::State& state) {
    const Dates& d = dates();
    std::size_t i = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        const CalendarDay day = *calendar_day(d.lunar[i++ & (date_count - 1)]);
        Texts texts = texts_of(day);
        benchmark::DoNotOptimize(texts);
        keep(day.solar);
    }
}
BENCHMARK(BM_LunarToSolarText);

// The days and years of the holidays' range, 1991 to 2100, drawn the same way.
struct HolidayDates {
    std::array<SolarDate, date_count> solar{};
    std::array<int, date_count> years{};
};

const HolidayDates& holiday_dates() {
    static const HolidayDates d = [] {
        HolidayDates made;
        std::mt19937 random(20261224);
        const sys_days first{year_month_day{std::chrono::year{first_holiday_year} / 1 / 1}};
        const sys_days last{year_month_day{std::chrono::year{last_holiday_year} / 12 / 31}};
        std::uniform_int_distribution<std::int64_t> day(0, (last - first).count());
        for (std::size_t i = 0; i < date_count; ++i) {
            made.solar[i] = solar_date(first + std::chrono::days{day(random)});
            made.years[i] = made.solar[i].year;
        }
        return made;
    }();
    return d;
}

// A year's holidays, reckoned: the solar and lunar days, the one-off days and the substitutes.
void BM_Holidays(benchmark::State& state) {
    const HolidayDates& d = holiday_dates();
    std::size_t i = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        HolidayList list = holidays(d.years[i++ & (date_count - 1)]);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_Holidays);

void BM_IsHoliday(benchmark::State& state) {
    const HolidayDates& d = holiday_dates();
    benchmark::DoNotOptimize(is_holiday(d.solar[0]));  // the days marked before the clock runs
    std::size_t i = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        bool holiday = is_holiday(d.solar[i++ & (date_count - 1)]);
        benchmark::DoNotOptimize(holiday);
    }
}
BENCHMARK(BM_IsHoliday);

// The solar term on a day (most days have none), the term in force, and the almanac's names at
// a minute: each a lookup of a day's month of terms.
void BM_SolarTermOn(benchmark::State& state) {
    const Dates& d = dates();
    std::size_t i = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        std::optional<SolarTermTime> term = solar_term_on(d.solar[i++ & (date_count - 1)]);
        benchmark::DoNotOptimize(term);
    }
}
BENCHMARK(BM_SolarTermOn);

void BM_SolarTermInForce(benchmark::State& state) {
    const Dates& d = dates();
    std::size_t i = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        std::optional<SolarTermTime> term = solar_term_in_force(d.solar[i++ & (date_count - 1)]);
        benchmark::DoNotOptimize(term);
    }
}
BENCHMARK(BM_SolarTermInForce);

void BM_AlmanacNames(benchmark::State& state) {
    const Dates& d = dates();
    std::size_t i = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        const std::size_t k = i++ & (date_count - 1);
        std::optional<AlmanacNames> names =
            almanac_names(d.solar[k], std::chrono::minutes{static_cast<int>(k * 7 % 1440)});
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_AlmanacNames);

void BM_IcuSolarToDangi(benchmark::State& state) {
    const Dates& d = dates();
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> icu(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale("ko_KR@calendar=dangi"), status));
    if (U_FAILURE(status)) {
        state.SkipWithError("ICU has no Dangi calendar");
        return;
    }
    constexpr double ms_per_day = 86'400'000.0;
    std::size_t i = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        const SolarDate& s = d.solar[i++ & (date_count - 1)];
        const auto days = sys_days{year_month_day(s)}.time_since_epoch().count();
        icu->setTime(static_cast<double>(days) * ms_per_day + ms_per_day / 2, status);
        std::array<std::int32_t, 4> fields{
            icu->get(UCAL_EXTENDED_YEAR, status), icu->get(UCAL_MONTH, status),
            icu->get(UCAL_IS_LEAP_MONTH, status), icu->get(UCAL_DATE, status)};
        benchmark::DoNotOptimize(fields);
    }
    if (U_FAILURE(status)) state.SkipWithError(u_errorName(status));
}
BENCHMARK(BM_IcuSolarToDangi);

}  // namespace
}  // namespace lunisolar

BENCHMARK_MAIN();
