// One conversion per iteration, over the same few thousand dates drawn at random (fixed seed)
// from the whole range, for our two conversions and for ICU's Korean calendar.
#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <array>
#include <memory>
#include <random>
#include <string_view>

#include "lunar_to_solar.h"
#include "solar_to_lunar.h"

namespace calendar {
namespace {

constexpr std::size_t DATE_COUNT = 4096;  // a power of two, to cycle with a mask

struct Dates {
    std::array<SolarDate, DATE_COUNT> solar{};
    std::array<LunarDate, DATE_COUNT> lunar{};
};

const Dates& dates() {
    static const Dates d = [] {
        Dates made;
        std::mt19937 random(20261223);
        std::uniform_int_distribution<std::int32_t> day(EPOCH_DAY_NUMBER, day_number(2043, 12, 31));
        for (std::size_t i = 0; i < DATE_COUNT; ++i) {
            made.solar[i] = solar_date_of_day_number(day(random));
            made.lunar[i] =
                solar_to_lunar(made.solar[i].year, made.solar[i].month, made.solar[i].day).first;
        }
        return made;
    }();
    return d;
}

// What a result line shows, as the dialogues hold it before printing: the weekday, the
// year's and the day's names (references into the name tables), and the lunar or solar date.
struct Printed {
    std::string_view weekday;
    const CycleName* year_names;
    const CycleName* day_names;
    std::int16_t year, month, day;
    bool leap;
};

void BM_SolarToLunar(benchmark::State& state) {
    const Dates& d = dates();
    std::size_t i = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        const SolarDate& s = d.solar[i++ & (DATE_COUNT - 1)];
        const auto [lunar, dn] = solar_to_lunar(s.year, s.month, s.day);
        Printed p{weekday_name(dn), &year_name(lunar.year),
                  &day_name(dn),    lunar.year,
                  lunar.month,      lunar.day,
                  lunar.leap};
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_SolarToLunar);

void BM_LunarToSolar(benchmark::State& state) {
    const Dates& d = dates();
    std::size_t i = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        const LunarDate& l = d.lunar[i++ & (DATE_COUNT - 1)];
        const SolarDate solar = lunar_to_solar(l.year, l.month, l.day, l.leap);
        Printed p{weekday_name(solar.day_number),
                  &year_name(l.year),
                  &day_name(solar.day_number),
                  solar.year,
                  solar.month,
                  solar.day,
                  false};
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_LunarToSolar);

void BM_IcuSolarToDangi(benchmark::State& state) {
    const Dates& d = dates();
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> icu(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale("ko_KR@calendar=dangi"), status));
    if (U_FAILURE(status)) {
        state.SkipWithError("ICU has no Dangi calendar");
        return;
    }
    constexpr std::int32_t day_number_of_1970_01_01 = 719163;
    constexpr double ms_per_day = 86'400'000.0;
    std::size_t i = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        const SolarDate& s = d.solar[i++ & (DATE_COUNT - 1)];
        icu->setTime(static_cast<double>(s.day_number - day_number_of_1970_01_01) * ms_per_day +
                         ms_per_day / 2,
                     status);
        std::array<std::int32_t, 4> fields{
            icu->get(UCAL_EXTENDED_YEAR, status), icu->get(UCAL_MONTH, status),
            icu->get(UCAL_IS_LEAP_MONTH, status), icu->get(UCAL_DATE, status)};
        benchmark::DoNotOptimize(fields);
    }
    if (U_FAILURE(status)) state.SkipWithError(u_errorName(status));
}
BENCHMARK(BM_IcuSolarToDangi);

}  // namespace
}  // namespace calendar

BENCHMARK_MAIN();
