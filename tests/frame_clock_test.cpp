#include <gtest/gtest.h>

#include "app/headless_game.h"
#include "test_support.h"

namespace {
class FrameClock : public ::testing::Test {
 protected:
  THeadlessGame game{MakeProgramDir(), 1};
};
}  // namespace

TEST_F(FrameClock, OneMillisecondTicksGiveSixtyFramesASecond) {
  // On the title every frame that runs is drawn and flipped once.
  int before = game.display.Flips();
  game.Tick(3000, 1);
  int frames = game.display.Flips() - before;
  EXPECT_GE(frames, 179);
  EXPECT_LE(frames, 181);
}

TEST_F(FrameClock, MostTicksDoNothing) {
  game.Tick(100, 1);  // settle
  int idle = 0, busy = 0;
  for (int i = 0; i < 1700; ++i) {
    int before = game.display.Flips();
    game.Tick(1, 1);
    (game.display.Flips() == before ? idle : busy)++;
  }
  EXPECT_NEAR(busy, 102, 1);
  EXPECT_NEAR(idle, 1598, 1);
}

TEST_F(FrameClock, AStallPaysAtMostOneHundredMilliseconds) {
  game.Tick(50, 1);
  game.Tick(1, 1000);  // the window hung for a second
  game.Tick(1, 1);
  EXPECT_GE(game.form->FramesDue, 5);
  EXPECT_LE(game.form->FramesDue, 6);
  // And the clock is back to normal pace afterwards.
  int before = game.display.Flips();
  game.Tick(1000, 1);
  EXPECT_NEAR(game.display.Flips() - before, 60, 1);
}

TEST_F(FrameClock, FrozenGameOrUndrawableDisplayStopsTheClock) {
  game.Tick(10, 1);
  long double debt = game.form->FrameDebt;
  int flips = game.display.Flips();

  game.display.SetLost(true);
  game.Tick(500, 1);
  EXPECT_EQ(game.form->FrameDebt, debt);
  EXPECT_EQ(game.display.Flips(), flips);
  game.display.SetLost(false);

  game.form->GameState = gsFrozen;
  game.Tick(500, 1);
  EXPECT_EQ(game.form->FrameDebt, debt);
  EXPECT_EQ(game.display.Flips(), flips);
}

TEST_F(FrameClock, TitleFadesInOverTwentySixFrames) {
  game.Tick(380, 1);  // 24 or 25 frames: not yet fully in
  EXPECT_LT(game.form->titleFade, 255);
  game.Tick(40, 1);
  EXPECT_EQ(game.form->titleFade, 255);
}
