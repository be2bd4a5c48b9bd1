// lunar-cal's work in-process: a month and a year as the terminal shows them, and the page of
// every month of the table; the month's grid alone, as the web page builds it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "month_grid.h"
#include "program.h"
#include "terminal.h"
#include "texts.h"

namespace {

namespace view = lunisolar::month_view;

lunar_cal::Environment environment() {
    lunar_cal::Environment e;
    e.source_date_epoch = "1802217600";  // 2027-02-10
    return e;
}

void run_cal(benchmark::State& state, const std::vector<std::string>& arguments) {
    const lunar_cal::Environment env = environment();
    std::size_t bytes = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        const lunar_cal::Outcome outcome = lunar_cal::run(arguments, env);
        bytes += outcome.out.size();
        benchmark::DoNotOptimize(outcome.out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_LunarCalMonth(benchmark::State& state) { run_cal(state, {"2", "2027"}); }
BENCHMARK(BM_LunarCalMonth);

void BM_LunarCalYear(benchmark::State& state) { run_cal(state, {"2027"}); }
BENCHMARK(BM_LunarCalYear);

// Every month of the table, 1881-01 to 2101-01, as one page.
void BM_LunarCalHtmlEveryYear(benchmark::State& state) {
    run_cal(state, {"--html", "-n", "2641", "1", "1881"});
}
BENCHMARK(BM_LunarCalHtmlEveryYear)->Unit(benchmark::kMillisecond);

void BM_MonthGrid(benchmark::State& state) {
    int index = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        const view::Month month = view::month(view::month_at(index), std::chrono::Sunday);
        benchmark::DoNotOptimize(month.days.data());
        index = index + 1 == view::month_count ? 0 : index + 1;
    }
}
BENCHMARK(BM_MonthGrid);

}  // namespace

BENCHMARK_MAIN();
