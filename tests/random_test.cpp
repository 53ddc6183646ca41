#include "match/random.h"

#include <gtest/gtest.h>

// Known first draws from seed 12345: the generator must match them exactly,
// or recorded replays stop reproducing.
TEST(Random, FirstDrawsFromKnownSeed) {
  TRandom r{12345};
  struct Draw {
    uint32_t n, result, seedAfter;
  };
  const Draw draws[] = {{100, 38, 1655067934u}, {7, 2, 1242767767u},     {4, 0, 342459380u},
                        {100, 55, 2377737157u}, {192, 121, 2721613530u}, {2, 0, 1467157059u}};
  for (const auto& d : draws) {
    EXPECT_EQ(r.Random(d.n), d.result);
    EXPECT_EQ(r.seed, d.seedAfter);
  }
}

TEST(Random, StaysBelowNAndWrapsTheSeed) {
  TRandom r{0xFFFFFFFFu};
  for (int i = 0; i < 10000; ++i) EXPECT_LT(r.Random(7), 7u);
  TRandom one{0};
  EXPECT_EQ(one.Random(1), 0u);
  EXPECT_EQ(one.seed, 1u);
}
