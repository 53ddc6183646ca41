#include "match_rig.h"

namespace {
class MatchClear : public MatchRig {
 protected:
  // Four rows 20..23 that the five-cell kind 15 (rotation 3) completes when
  // it lands with its box at (3, 20); a marker cell of code 1 on row 19.
  void FourRowsForKind15() {
    Rows(0, 19, {"1.........", "#####.####", "###.#.####", "####.#####", "####.#####"});
    Place(0, 15, 3, 3, 20);
    P(0).nextKind = 6;
    P(0).nextRotation = 0;
  }
  // Runs line-clear frames until the block after the clear falls.
  int RunLineClear(int i) {
    int frames = 0;
    while (P(i).phase == phLineClear && frames < 100) {
      match.LineClearStep(i);
      ++frames;
    }
    return frames;
  }
};
}  // namespace

TEST_F(MatchClear, TwoRowsClearAndTheRowsAboveComeDown) {
  Rows(0, 21, {"2.........", "###..#####", "###..#####"});
  Place(0, 6, 0, 3, 21);  // the square fills columns 4-5 of rows 22-23
  match.Move(0, 0, 1);    // cannot fall: lands
  TPlayer& p = P(0);
  EXPECT_EQ(p.phase, phLineClear);
  EXPECT_EQ(p.clearedRows[0], 23);
  EXPECT_EQ(p.clearedRows[1], 22);
  EXPECT_EQ(p.clearedRows[2], -1);
  EXPECT_EQ(p.lineClearTimer, 250.0L / 3.0L);
  EXPECT_TRUE(Played("vanish3"));
  EXPECT_EQ(p.score, 100);
  EXPECT_EQ(p.lineQuota, 23);
  EXPECT_EQ(p.tetrisStock, 0);
  EXPECT_EQ(Row(0, 23), "#.........");
  EXPECT_EQ(p.display[CellAt(1, 23)], 2);
  EXPECT_EQ(Row(0, 22), "..........");
  EXPECT_EQ(p.columnTop[1], 23);
  EXPECT_EQ(p.rowFill[23], 1);
  // The white rows stay up for 250/3 ms, about five frames.
  int frames = RunLineClear(0);
  EXPECT_GE(frames, 5);
  EXPECT_LE(frames, 6);
  EXPECT_EQ(p.phase, phFalling);
  EXPECT_EQ(p.clearedRows[0], -1);
  EXPECT_EQ(match.drawInfo.player[0].lastKind, kNoDrawnKind);
  EXPECT_TRUE(match.drawInfo.player[0].fieldCells);
  EXPECT_TRUE(match.drawInfo.player[0].counters);
}

TEST_F(MatchClear, FiveCellKindClearsFourRows) {
  FourRowsForKind15();
  match.Move(0, 0, 1);
  TPlayer& p = P(0);
  ASSERT_EQ(p.phase, phLineClear);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(p.clearedRows[k], 23 - k);
  EXPECT_EQ(p.tetrisStock, 1);
  EXPECT_EQ(p.tetrisCount, 1);
  EXPECT_EQ(p.lineClearTimer, 150.0L);
  EXPECT_TRUE(Played("vanish1"));
  EXPECT_EQ(p.score, 1200);
  EXPECT_EQ(p.lineQuota, 21);
  EXPECT_EQ(p.lives, 3);  // only the bomb bar's Tetris gives a life
  EXPECT_EQ(Row(0, 23), "#.........");
  EXPECT_EQ(p.display[CellAt(1, 23)], 1);
  for (int y = 1; y < 23; ++y) EXPECT_EQ(Row(0, y), "..........") << y;
}

TEST_F(MatchClear, ThreeRowsCountATriple) {
  Rows(0, 21, {"##.#######", "##.#######", "##.#######"});
  Place(0, 0, 1, 1, 20);  // vertical bar in column 3, rows 20..23
  match.Move(0, 0, 1);
  EXPECT_EQ(P(0).tripleCount, 1);
  EXPECT_EQ(P(0).lineClearTimer, 400.0L / 3.0L);
  EXPECT_EQ(P(0).score, 300);
  EXPECT_TRUE(Played("vanish2"));
  EXPECT_EQ(Row(0, 23), "..#.......");  // the bar's top cell came down
}

TEST_F(MatchClear, RowsMoveOnlyWithinANarrowedWidth) {
  P(0).width = 8;
  Rows(0, 22, {"2.......34", "###.######"});
  Place(0, 8, 0, 4, 23);  // one cell into the hole of row 23
  match.Move(0, 0, 1);
  ASSERT_EQ(P(0).phase, phLineClear);
  EXPECT_TRUE(Played("vanish4"));
  EXPECT_EQ(P(0).score, 40);
  EXPECT_EQ(Row(0, 23), "#.......##");
  EXPECT_EQ(P(0).display[CellAt(1, 23)], 2);
  EXPECT_EQ(P(0).display[CellAt(9, 23)], 3);  // columns 9-10 stayed where they were
  EXPECT_EQ(P(0).display[CellAt(10, 23)], 3);
  EXPECT_EQ(Row(0, 22), "........##");
  EXPECT_EQ(P(0).display[CellAt(9, 22)], 3);
  EXPECT_EQ(P(0).display[CellAt(10, 22)], 4);
}

TEST_F(MatchClear, CellsTurnedPastTheWidthDoNotFillRows) {
  struct Case {
    std::string row21;
    bool clears;
  };
  // A bar lying over columns 6..9 of a field narrowed to 8: its cell in
  // column 9 counts for nothing.
  for (const Case& c : {Case{"####......", false}, Case{"#####.....", true}}) {
    match.ResetField(0);
    P(0).width = 8;
    Rows(0, 21, {c.row21});
    Place(0, 0, 2, 6, 20);
    P(0).nextKind = 6;
    match.Move(0, 0, 1);  // column 9 is outside the width: lands at once
    EXPECT_EQ(P(0).phase == phLineClear, c.clears) << c.row21;
    if (c.clears) {
      EXPECT_EQ(Row(0, 21), "........#.");  // column 9 stays
    } else {
      EXPECT_EQ(Row(0, 21), "####.####.");
      EXPECT_EQ(P(0).rowFill[21], 7);
    }
  }
}

TEST_F(MatchClear, ReachingTheQuotaClearsTheFieldAndOvershootGoesToTheOpponent) {
  struct Case {
    int quota;          // before a four-row clear
    int opponentQuota;  // afterwards; -1 when the field is not cleared
  };
  for (const Case& c : {Case{2, 45}, Case{4, 25}, Case{3, 35}, Case{5, -1}}) {
    match.ResetField(0);
    match.ResetField(1);
    device.TakePlayed();
    P(0).lineQuota = c.quota;
    FourRowsForKind15();
    match.Move(0, 0, 1);
    RunLineClear(0);
    if (c.opponentQuota < 0) {
      EXPECT_EQ(P(0).phase, phFalling);
      EXPECT_EQ(P(1).lineQuota, 25);
      continue;
    }
    EXPECT_EQ(P(0).phase, phFieldClear) << c.quota;
    EXPECT_EQ(P(1).lineQuota, c.opponentQuota) << c.quota;
    EXPECT_TRUE(Played("clear"));
    EXPECT_TRUE(match.drawInfo.player[1].counters);
    EXPECT_EQ(match.lastScore[0].clears, 1);
    match.lastScore[0].clears = 0;
  }
}

TEST_F(MatchClear, FieldClearEmptiesOneRowEveryElevenFramesThenStartsAFreshField) {
  std::vector<std::string> full(23, "#########.");
  Rows(0, 1, full);
  P(0).lives = 2;
  P(0).lineQuota = 0;
  match.FieldClear(0, 0);
  ASSERT_EQ(P(0).phase, phFieldClear);
  for (int frame = 1; frame <= 241; ++frame) {
    match.FieldClearStep(0);
    int emptied = frame / 11;  // rows 2 .. emptied + 1
    for (int y = 1; y <= 23; ++y) {
      bool empty = y >= 2 && y <= emptied + 1;
      ASSERT_EQ(Row(0, y), empty ? ".........." : "#########.")
          << "frame " << frame << " row " << y;
    }
  }
  EXPECT_EQ(P(0).phase, phFieldClear);
  match.FieldClearStep(0);
  EXPECT_EQ(P(0).phase, phFalling);
  EXPECT_EQ(Row(0, 23), "..........");
  EXPECT_EQ(Row(0, 1), "..........");
  EXPECT_EQ(P(0).lineQuota, 25);
  EXPECT_EQ(P(0).lives, 2);
}

TEST_F(MatchClear, ScoreSendsOneRandomPenaltyPerCrossedThousandsPair) {
  struct Case {
    int start, kind, amount, after, draws;
  };
  const Case kCases[] = {
      {1999, 4, 0, 3199, 1}, {0, 4, 0, 1200, 0},    {1999, 0, 1, 2000, 1}, {1998, 0, 1, 1999, 0},
      {800, 4, 0, 2000, 1},  {3900, 4, 0, 5100, 1}, {2000, 1, 0, 2040, 0}, {3950, 2, 0, 4050, 1},
      {0, 3, 0, 300, 0},     {10, 0, 22, 32, 0},
  };
  for (const Case& c : kCases) {
    P(0).score = c.start;
    uint32_t seed = rng.seed;
    match.Score(0, c.kind, c.amount);
    EXPECT_EQ(P(0).score, c.after);
    EXPECT_EQ(rng.seed, After(seed, c.draws)) << c.start << " + kind " << c.kind;
  }
}
