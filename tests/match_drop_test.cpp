#include "match_rig.h"
#include "platform/keys.h"

namespace {
class MatchDrop : public MatchRig {};
}  // namespace

TEST_F(MatchDrop, SlideTakesOneFrameBelowFifteenRowsAndTwoUpToNineteen) {
  struct Case {
    int distance, frames;
  };
  const Case kCases[] = {{0, 1},  {3, 1},  {4, 1},  {5, 1},  {9, 1}, {10, 1},
                         {14, 1}, {15, 2}, {19, 2}, {20, 3}, {22, 3}};
  for (const Case& c : kCases) {
    match.ResetField(0);
    device.TakePlayed();
    // A horizontal bar (cells in box row 1) lands with its box on row 22.
    Place(0, 0, 0, 3, 22 - c.distance);
    P(0).nextKind = 6;
    match.HardDrop(0);
    EXPECT_TRUE(Played("fall1"));
    ASSERT_EQ(P(0).phase, phSlide) << c.distance;
    EXPECT_EQ(P(0).hardDropDistance, c.distance);
    int frames = 0;
    while (P(0).phase == phSlide && frames < 10) {
      long double before = P(0).pixelY;
      match.SlideStep(0);
      ++frames;
      if (P(0).phase == phSlide) {
        EXPECT_EQ(P(0).pixelY, before + 80.0L);
      }
    }
    EXPECT_EQ(frames, c.frames) << "distance " << c.distance;
    EXPECT_EQ(Row(0, 23), "..####....") << c.distance;
    EXPECT_EQ(P(0).score, c.distance);  // no clear: the drop's rows are points
    // Every ten rows of descent are spent on penalty durations at the landing.
    EXPECT_EQ(P(0).descentRows, 2 * c.distance % 10);
    EXPECT_EQ(P(0).kind, 6);  // the next block is falling
    EXPECT_EQ(P(0).phase, phFalling);
    EXPECT_EQ(P(0).hardDropDistance, 0);
    P(0).score = 0;
  }
}

TEST_F(MatchDrop, TheDropKeyLandsAShortDropWithinItsOwnFrame) {
  Place(0, 0, 0, 3, 12);  // ten rows above the floor
  P(0).PlayerKey = settings.KeyTable[keyDrop][0];
  match.PlayersFrame();
  EXPECT_EQ(Row(0, 23), "..####....");
  EXPECT_EQ(P(0).phase, phFalling);
  EXPECT_EQ(P(0).PlayerKey, 0);
}

TEST_F(MatchDrop, PlayerTwoHearsItsOwnDropSound) {
  Place(1, 0, 0, 3, 12);
  match.HardDrop(1);
  EXPECT_TRUE(Played("fall2"));
}

TEST_F(MatchDrop, DropDuringASlideIsServedByTheNextBlocksFirstMove) {
  Place(0, 0, 0, 3, 5);  // 17 rows: two slide frames
  P(0).nextKind = 6;
  P(0).nextRotation = 0;
  match.HardDrop(0);
  match.HardDrop(0);  // again, while sliding
  EXPECT_EQ(P(0).dropRequested, 1);
  EXPECT_EQ(P(0).hardDropDistance, 17);
  match.SlideStep(0);
  match.SlideStep(0);
  ASSERT_EQ(P(0).phase, phFalling);
  EXPECT_EQ(P(0).kind, 6);
  EXPECT_EQ(P(0).dropRequested, 1);  // still waiting
  match.Move(0, 1, 0);
  EXPECT_EQ(P(0).phase, phSlide);
  EXPECT_EQ(P(0).dropRequested, 0);
  EXPECT_EQ(P(0).hardDropDistance, 16);  // the square from row 4 onto the bar: rows 21-22
}

TEST_F(MatchDrop, ARefusedMoveLeavesTheRequestPendingAndATurnServesIt) {
  Place(0, 6, 0, 8, 5);  // square in columns 9-10
  P(0).dropRequested = 1;
  match.Move(0, 1, 0);  // refused at the wall
  EXPECT_EQ(P(0).phase, phFalling);
  EXPECT_EQ(P(0).dropRequested, 1);
  match.Rotate(0);  // the square turns into its own cells
  EXPECT_EQ(P(0).phase, phSlide);
  EXPECT_EQ(P(0).dropRequested, 0);
}

TEST_F(MatchDrop, GravityMovesTheBlockEveryThreeSeconds) {
  Place(0, 6, 0, 3, 4);
  P(0).fallTimer = P(0).fallInterval = 3000;
  int frames = 0;
  while (P(0).y == 4 && frames < 400) {
    match.FallingStep(0);
    ++frames;
  }
  EXPECT_EQ(frames, 177);  // 3000 ms in steps of 17 ms: below zero on the 177th
  EXPECT_EQ(P(0).fallTimer, 3000);
  EXPECT_EQ(P(0).descentRows, 1);
}

TEST_F(MatchDrop, SlowDropRestartsTheFallTimer) {
  Place(0, 6, 0, 3, 4);
  P(0).fallTimer = 100;
  P(0).PlayerKey = settings.KeyTable[keySlow][0];
  match.PlayersFrame();
  EXPECT_EQ(P(0).y, 5);
  EXPECT_EQ(P(0).fallTimer, 3000 - 17);
}

TEST_F(MatchDrop, PlainSlideMovesTheBlockAtTheEnd) {
  Place(0, 6, 0, 3, 4);
  match.StartPlainSlide(0, 1, 2);
  EXPECT_EQ(P(0).phase, phSlide);
  match.SlideStep(0);
  EXPECT_EQ(P(0).x, 4);
  EXPECT_EQ(P(0).y, 6);
  EXPECT_EQ(P(0).pixelX, 64.0L);
  EXPECT_EQ(P(0).pixelY, 96.0L);
  EXPECT_EQ(P(0).phase, phFalling);
  EXPECT_EQ(P(0).slideActive, 0);
}
