// lunar-anniversary over a list of 1,000 anniversaries and 25 lunar years, 25,000 days: the whole
// run in-process (reading the list, the customs, sorting, writing), as an iCalendar file and as
// text lines.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "list_file.h"
#include "program.h"

namespace lunar_anniversary {
namespace {

constexpr int anniversaries = 1000;

// Titles in hangul and in Latin letters with commas and semicolons to escape, long enough to be
// folded now and then; every month and day, a leap month for every seventh.
std::string family_list() {
    std::string list = "# 1,000 anniversaries\n";
    for (int i = 0; i < anniversaries; ++i) {
        list += (i % 2 == 0 ? "할머니 생신, " : "Memorial rite; family ") + std::to_string(i);
        list += '\t' + std::to_string(i % 12 + 1) + '\t' + std::to_string(i % 30 + 1);
        list += i % 7 == 0 ? "\tleap\n" : "\n";
    }
    return list;
}

const Environment environment{
    .source_date_epoch = "1798761600", .now = {}, .local_today = std::chrono::year{2027} / 1 / 1};

void run_list(benchmark::State& state, bool ics) {
    const std::string list = family_list();
    std::vector<std::string> arguments = {"--file", "-",    "--from",     "2010",
                                          "--to",   "2034", "--keep-leap"};
    if (ics) arguments.emplace_back("--ics");
    std::size_t bytes = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        std::istringstream in(list);
        const Outcome outcome = run(arguments, environment, in);
        if (outcome.status != 0) state.SkipWithError(outcome.err.c_str());
        bytes = outcome.out.size();
        benchmark::DoNotOptimize(outcome.out.data());
    }
    state.counters["events"] = 25'000;
    state.counters["output_bytes"] = static_cast<double>(bytes);
}

// A list of a million distinct lines read, each line's duplicate looked for among those kept.
// Here about 1.7 s (and 2.1 s for the whole program with --count 1, as text); a search of
// everything kept so far took 25 minutes.
void BM_ListOfAMillionDistinctLines(benchmark::State& state) {
    std::string list;
    for (int i = 0; i < 1'000'000; ++i) {
        list += "anniversary " + std::to_string(i);
        list += '\t' + std::to_string(i % 12 + 1) + '\t' + std::to_string(i % 30 + 1) + '\n';
    }
    std::size_t kept = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        kept = read_list(list, "million.tsv").size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["lines"] = static_cast<double>(kept);
}

void BM_AnniversariesAsCalendar(benchmark::State& state) { run_list(state, true); }
void BM_AnniversariesAsText(benchmark::State& state) { run_list(state, false); }

BENCHMARK(BM_ListOfAMillionDistinctLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnniversariesAsCalendar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnniversariesAsText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lunar_anniversary

BENCHMARK_MAIN();
