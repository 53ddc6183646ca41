// The game's timer: whole milliseconds per tick, the remainder carried over,
// and no catching up on the time the game was paused.
#include "platform/sdl_loop.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kMs = TTickClock::kTickNs;

TEST(TickClock, HandsOutWholeMillisecondsAndCarriesTheRest) {
  TTickClock clock;
  clock.Resume(5 * kMs);
  struct TStep {
    int64_t now;
    int lag;
  };
  const TStep steps[] = {
      {5 * kMs + kMs / 2, 0},   // not yet a millisecond
      {6 * kMs + kMs / 2, 1},   // 1.5 ms: 1, 0.5 carried
      {7 * kMs, 1},             // 0.5 + 0.5
      {10 * kMs + 900'000, 3},  // 3.9 ms: 3, 0.9 carried
      {11 * kMs + 100'000, 1},  // 0.9 + 0.2
      {11 * kMs + 100'000, 0},
  };
  int64_t total = 0;
  for (const auto& s : steps) {
    const int lag = clock.Take(s.now);
    EXPECT_EQ(lag, s.lag) << s.now;
    total += lag;
  }
  // The ticks add up to the whole milliseconds that passed.
  EXPECT_EQ(total, 6);
  EXPECT_EQ(clock.NextDueNs(), 12 * kMs);
}

TEST(TickClock, ResumeSkipsThePause) {
  TTickClock clock;
  clock.Resume(0);
  EXPECT_EQ(clock.Take(2 * kMs), 2);
  clock.Resume(60'000 * kMs);  // focus back after a minute away
  EXPECT_EQ(clock.Take(60'001 * kMs), 1);
}

}  // namespace
