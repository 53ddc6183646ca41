// The cost of one drawn play frame, renderer and flip, in a busy position:
// both fields stacked high and both blocks falling above the stacks.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "bench_game.h"
#include "match/player.h"

namespace {
// Rows 8 to 23 of both fields full but for one gap each, in the colours of
// the ordinary blocks, so nothing clears, and six-digit scores; then one
// complete repaint.
void SetUpBusyPosition(TForm1& form) {
  static constexpr uint8_t kCodes[] = {1, 5, 26, 2, 4, 3, 0};
  form.StartLocalMatch();
  TMatch& match = *form.match;
  for (int i = 0; i <= TMatch::HighestPlayer; ++i) {
    TPlayer& p = match.P(i);
    for (int y = 8; y <= kPlayRows; ++y)
      for (int x = 1; x <= kPlayCols; ++x) {
        bool gap = x == 1 + (y * 7 + i * 3) % kPlayCols;
        p.collision[CellAt(x, y)] = gap ? 0 : 1;
        p.display[CellAt(x, y)] =
            gap ? static_cast<uint8_t>(cellEmpty) : kCodes[(x + 2 * y) % std::size(kCodes)];
      }
    match.RecomputeSummaries(i);
    p.score = 123450 + 10 * i;
  }
  match.RequestFullRedraw();
  form.DrawPlayScreen();
}

// A typical frame: both blocks step sideways (a little logic, next to
// nothing beside the drawing), then the screen is updated.
void BM_DrawPlayFrame(benchmark::State& state) {
  TBenchGame bench(1);
  TForm1& form = bench.Form();
  SetUpBusyPosition(form);
  int dx = 1;
  for (auto _ : state) {
    for (int i = 0; i <= TMatch::HighestPlayer; ++i) form.match->Move(i, dx, 0);
    dx = -dx;
    form.DrawPlayScreen();
  }
}
BENCHMARK(BM_DrawPlayFrame);

// The same screen repainted completely, as after a pause or a window change.
void BM_DrawPlayFrameFullRedraw(benchmark::State& state) {
  TBenchGame bench(1);
  TForm1& form = bench.Form();
  SetUpBusyPosition(form);
  for (auto _ : state) {
    form.match->RequestFullRedraw();
    form.DrawPlayScreen();
  }
}
BENCHMARK(BM_DrawPlayFrameFullRedraw);
}  // namespace
