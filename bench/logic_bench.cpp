// Logic frames per second: two seats pressing random keys through whole
// matches, a new match as soon as one ends. Nothing is drawn.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "match_driver.h"

namespace {
void BM_LogicFramesWholeMatches(benchmark::State& state) {
  TBenchGame bench(1);
  TMatchDriver driver(bench.Form(), 1);
  driver.SetLives(kDefaultLives);
  driver.StartMatch();
  int64_t matches = 1;
  for (auto _ : state) {
    if (driver.MatchOver()) {
      state.PauseTiming();  // a match start loads pictures from disk
      bench.game.sound.TakePlayed();
      driver.StartMatch();
      ++matches;
      state.ResumeTiming();
    }
    driver.Step();
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(driver.Frames()), benchmark::Counter::kIsRate);
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["lines"] = static_cast<double>(driver.LinesCleared());
}
BENCHMARK(BM_LogicFramesWholeMatches);
}  // namespace
