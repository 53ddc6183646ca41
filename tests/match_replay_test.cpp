// A whole match is a pure function of the generator's seed and the keys: two
// games started alike and fed the same keys on the same frames end in the same
// state, down to the last byte of the state print. Replays rely on this.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/headless_game.h"
#include "match_driver.h"
#include "test_support.h"

namespace {
constexpr int32_t kLives = 2;
constexpr int64_t kFrameLimit = 30000;  // about eight minutes of play
constexpr uint32_t kGameSeed = 20261212;
constexpr uint32_t kKeySeed = 7;

struct TMatchRun {
  bool ended = false;
  std::string state;     // the state print at the end
  uint32_t endSeed = 0;  // the game generator's seed at the end
  std::mt19937 keys;
  int64_t frames = 0;
  int64_t lines = 0;
  int loser = -1;  // the player whose match ended
  int32_t loserDeaths = 0;
};

TMatchRun PlayWholeMatch(uint32_t gameSeed, uint32_t keySeed) {
  THeadlessGame game(MakeProgramDir(), gameSeed);
  TMatchDriver driver(*game.form, keySeed);
  driver.SetLives(kLives);
  driver.StartMatch();
  TMatchRun run;
  run.ended = driver.Run(kFrameLimit);
  run.state = game.StateJson();
  run.endSeed = game.form->rng.seed;
  run.keys = driver.KeyGenerator();
  run.frames = driver.Frames();
  run.lines = driver.LinesCleared();
  for (int i = 0; i <= TMatch::HighestPlayer; ++i)
    if (game.form->match->Players[i]->phase == phGameOver) {
      run.loser = i;
      run.loserDeaths = game.form->match->lastScore[i].deaths;
    }
  return run;
}
}  // namespace

TEST(MatchReplay, SameSeedAndKeysEndInTheSameState) {
  TMatchRun first = PlayWholeMatch(kGameSeed, kKeySeed);
  TMatchRun second = PlayWholeMatch(kGameSeed, kKeySeed);

  // A real match: it ended with a player out of lives, and rows were cleared.
  ASSERT_TRUE(first.ended) << "no result after " << first.frames << " frames";
  ASSERT_NE(first.loser, -1);
  EXPECT_GE(first.loserDeaths, kLives);
  EXPECT_GT(first.lines, 0);

  EXPECT_EQ(first.frames, second.frames);
  EXPECT_EQ(first.lines, second.lines);
  EXPECT_EQ(first.endSeed, second.endSeed);
  EXPECT_TRUE(first.keys == second.keys);
  EXPECT_EQ(first.state, second.state);
}

TEST(MatchReplay, AnotherSeedOrOtherKeysEndDifferently) {
  const TMatchRun base = PlayWholeMatch(kGameSeed, kKeySeed);
  ASSERT_TRUE(base.ended);
  const struct {
    uint32_t gameSeed, keySeed;
  } variants[] = {{kGameSeed + 1, kKeySeed}, {kGameSeed, kKeySeed + 1}};
  for (const auto& v : variants) {
    SCOPED_TRACE(testing::Message() << "game seed " << v.gameSeed << ", key seed " << v.keySeed);
    TMatchRun other = PlayWholeMatch(v.gameSeed, v.keySeed);
    EXPECT_TRUE(other.ended);
    EXPECT_NE(other.state, base.state);
  }
}
