#include "match_rig.h"

namespace {
class MatchField : public MatchRig {};
}  // namespace

TEST_F(MatchField, LifeStartBuildsTheFrameAndAnEmptyField) {
  TPlayer& p = P(0);
  EXPECT_EQ(p.display[CellAt(0, 0)], 11);
  EXPECT_EQ(p.display[CellAt(11, 0)], 12);
  EXPECT_EQ(p.display[CellAt(0, 24)], 13);
  EXPECT_EQ(p.display[CellAt(11, 24)], 14);
  EXPECT_EQ(p.display[CellAt(5, 0)], 15);
  EXPECT_EQ(p.display[CellAt(5, 24)], 15);
  EXPECT_EQ(p.display[CellAt(0, 12)], 16);
  EXPECT_EQ(p.display[CellAt(11, 12)], 16);
  for (int x = 0; x < kFieldCols; ++x)
    for (int y = 0; y < kFieldRows; ++y) {
      bool border = x == 0 || x == 11 || y == 0 || y == 24;
      EXPECT_EQ(p.collision[CellAt(x, y)], border ? 1 : 0);
      if (!border) {
        EXPECT_EQ(p.display[CellAt(x, y)], 255);
      }
    }
  EXPECT_EQ(p.nextBox[BoxAt(0, 0)], 11);
  EXPECT_EQ(p.nextBox[BoxAt(5, 5)], 14);
  EXPECT_EQ(p.nextBox[BoxAt(0, 3)], 16);
  EXPECT_EQ(p.nextBox[BoxAt(3, 0)], 15);
  for (int x = 1; x <= 10; ++x) EXPECT_EQ(p.columnTop[x], 24);
  EXPECT_EQ(p.width, 10);
  EXPECT_EQ(p.lineQuota, 25);
  EXPECT_EQ(p.alive, 1);
  EXPECT_EQ(p.phase, phFalling);
  EXPECT_EQ(p.lives, 3);
  EXPECT_EQ(p.shownLives, 3);
  EXPECT_EQ(p.fallTimer, 3000);
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(match.drawInfo.player[0].lastKind, kNoDrawnKind);
}

TEST_F(MatchField, TheFirstBlockOfALifeIsTheSecondOneDrawn) {
  // Replay the draws of the `$` mark and the two spawns: roll, (kind),
  // rotation each.
  rng.seed = 777;
  match.SharedSeedMode = false;
  TRandom copy{777};
  auto draw = [&](int& kind, int& rot) {
    uint32_t roll = copy.Random(100);
    if (roll < 97)
      kind = static_cast<int>(copy.Random(7));
    else if (roll == 97)
      kind = 7;
    else if (roll == 98)
      kind = 8;
    else
      kind = 9 + static_cast<int>(copy.Random(2));
    rot = static_cast<int>(copy.Random(4));
  };
  int k1, r1, k2, r2;
  copy.Random(14);  // the life's one `$` mark
  copy.Random(6);   // and its shuffle timer
  draw(k1, r1);
  draw(k2, r2);
  match.ResetField(0);
  EXPECT_EQ(P(0).kind, k1);
  EXPECT_EQ(P(0).rotation, r1);
  EXPECT_EQ(P(0).nextKind, k2);
  EXPECT_EQ(P(0).nextRotation, r2);
  EXPECT_EQ(rng.seed, copy.seed);
  // The next box shows the next block.
  const TBlockShape& s = match.blocks.Shape(k2);
  for (int cx = 0; cx < 4; ++cx)
    for (int cy = 0; cy < 4; ++cy)
      EXPECT_EQ(P(0).nextBox[BoxAt(cx + 1, cy + 1)], s.codes[r2][cx][cy]);
}

TEST_F(MatchField, SpawnLiftsTheBlockOneRowOrTheFieldDies) {
  // The square (kind 6) at the spawn point covers columns 4-5, rows 5-6.
  struct Case {
    int x, y;     // an occupied cell
    int expectY;  // -1 = the field dies
  };
  const Case kCases[] = {{4, 7, 4}, {4, 6, 3}, {5, 6, 3}, {4, 5, -1}, {5, 4, 4}, {6, 5, 4}};
  for (const Case& c : kCases) {
    match.ResetField(0);
    device.TakePlayed();
    TPlayer& p = P(0);
    p.collision[CellAt(c.x, c.y)] = 1;
    p.display[CellAt(c.x, c.y)] = 3;
    p.nextKind = 6;
    p.nextRotation = 0;
    match.Spawn(0);
    if (c.expectY >= 0) {
      EXPECT_EQ(p.phase, phFalling) << c.x << "," << c.y;
      EXPECT_EQ(p.y, c.expectY) << c.x << "," << c.y;
      EXPECT_EQ(p.pixelY, 16.0L * c.expectY);
      EXPECT_EQ(p.x, 3);
    } else {
      EXPECT_EQ(p.phase, phDying) << c.x << "," << c.y;
      EXPECT_EQ(p.alive, 0);
      EXPECT_EQ(p.y, 4);
      // Written over the stack where it stands.
      EXPECT_EQ(p.display[CellAt(4, 5)], 0);
      EXPECT_EQ(p.display[CellAt(5, 6)], 0);
      EXPECT_TRUE(Played("dead"));
      EXPECT_EQ(match.lastScore[0].deaths, 1);
      match.lastScore[0].deaths = 0;
    }
  }
}

TEST_F(MatchField, MovesStopAtTheWallsAndAtTheWidth) {
  struct Case {
    int kind, rot, width, x, dx, dy, expectX, expectY;
  };
  const Case kCases[] = {
      {0, 0, 10, 1, -1, 0, 1, 10},  // horizontal bar against the left wall
      {0, 0, 10, 7, 1, 0, 7, 10},   // and the right wall
      {0, 0, 10, 6, 1, 0, 7, 10},    {0, 1, 10, -1, -1, 0, -1, 10},  // vertical bar in column 1
      {0, 1, 10, 8, 1, 0, 8, 10},                                    // vertical bar in column 10
      {0, 0, 8, 5, 1, 0, 5, 10},                                     // narrowed to 8: columns 5..8
      {0, 0, 8, 4, 1, 0, 5, 10},     {6, 0, 7, 5, 1, 0, 5, 10},  // the square in columns 6-7 of 7
      {8, 2, 10, -2, -1, 0, -2, 10},                             // one cell in the box's far corner
      {6, 0, 10, 3, 0, 1, 3, 11},
  };
  for (const Case& c : kCases) {
    match.ResetField(0);
    P(0).width = c.width;
    Place(0, c.kind, c.rot, c.x, 10);
    match.drawInfo.player[0].eraseBlock = match.drawInfo.player[0].drawBlock = false;
    match.Move(0, c.dx, c.dy);
    EXPECT_EQ(P(0).x, c.expectX) << "kind " << c.kind << " x " << c.x << " dx " << c.dx;
    EXPECT_EQ(P(0).y, c.expectY);
    EXPECT_EQ(P(0).pixelX, 16.0L * c.expectX);
    EXPECT_TRUE(match.drawInfo.player[0].eraseBlock && match.drawInfo.player[0].drawBlock);
  }
}

TEST_F(MatchField, MovesAreBlockedByTheStack) {
  Rows(0, 10, {"...#......"});
  Place(0, 6, 0, 3, 8);  // square over columns 4-5, rows 9-10
  EXPECT_FALSE(match.Fits(0, 0, 0));
  Place(0, 6, 0, 3, 7);  // rows 8-9, column 4 row 10 below it
  EXPECT_TRUE(match.Fits(0, 0, 0));
  EXPECT_FALSE(match.Fits(0, 0, 1));
  EXPECT_TRUE(match.Fits(0, 1, 1));
  EXPECT_TRUE(match.Fits(0, 0, -7));   // rows 1-2
  EXPECT_FALSE(match.Fits(0, 0, -8));  // the top frame
}

TEST_F(MatchField, RotationHasNoKicksAndIgnoresTheWidth) {
  struct Case {
    int kind, rot, width, x, y;
    bool turns;
  };
  const Case kCases[] = {
      {0, 1, 10, 8, 10, false},  // vertical bar in column 10: the turn hits the wall
      {0, 1, 10, 7, 10, true},
      {0, 1, 10, -1, 10, false},  // vertical bar in column 1: the turn reaches column 0
      {0, 1, 10, 0, 10, false},   // the turned bar would stand in the wall column
      {0, 1, 10, 1, 10, true},
      {0, 1, 8, 6, 10, true},   // narrowed to 8: the turned bar reaches column 9
      {1, 0, 10, 7, 10, true},  // T: rotation 1 has cells in columns 8..10
      {1, 0, 10, -1, 10, false},
      {8, 3, 10, -2, 10, false},  // one cell in column 1; the turn would leave the grid
      {8, 1, 10, 7, 10, true},    // cell (7,13) turns to (10,13)
      {8, 1, 10, 8, 10, false},   // cell (8,13) would turn into the wall
      {0, 0, 10, 1, 21, false},   // bar on row 22: the turned bar would need rows 21..24
      {0, 0, 10, 1, 20, true},
  };
  for (const Case& c : kCases) {
    match.ResetField(0);
    P(0).width = c.width;
    Place(0, c.kind, c.rot, c.x, c.y);
    match.drawInfo.player[0].eraseBlock = match.drawInfo.player[0].drawBlock = false;
    match.Rotate(0);
    EXPECT_EQ(match.drawInfo.player[0].drawBlock, c.turns);
    EXPECT_EQ(P(0).rotation, c.turns ? (c.rot + 1) % 4 : c.rot)
        << "kind " << c.kind << " rot " << c.rot << " at " << c.x << "," << c.y;
    EXPECT_EQ(P(0).x, c.x);
    EXPECT_EQ(P(0).y, c.y);
  }
}

TEST_F(MatchField, TurnedPastTheWidthTheBlockLandsAtOnce) {
  P(0).width = 8;
  Place(0, 0, 1, 6, 10);  // vertical bar in column 8
  match.Rotate(0);        // lies over columns 6..9 of row 11
  ASSERT_EQ(P(0).rotation, 2);
  match.Move(0, 1, 0);
  EXPECT_EQ(P(0).x, 6);
  // Any move that keeps a cell in column 9 is refused, so it cannot fall.
  P(0).nextKind = 6;
  P(0).nextRotation = 0;
  match.Move(0, 0, 1);
  EXPECT_EQ(P(0).collision[CellAt(9, 11)], 1);
  EXPECT_EQ(P(0).collision[CellAt(6, 11)], 1);
  EXPECT_EQ(P(0).kind, 6);  // the next block fell in
  EXPECT_EQ(P(0).y, 4);
}

TEST_F(MatchField, TurnedPastTheWidthTheBlockCanMoveBackIn) {
  P(0).width = 8;
  Place(0, 0, 1, 6, 10);
  match.Rotate(0);
  match.Move(0, -1, 0);
  EXPECT_EQ(P(0).x, 5);  // columns 5..8
}

TEST_F(MatchField, KindEightWalksRoundTheCornersOfItsBox) {
  Place(0, 8, 0, 4, 8);
  const int kCells[4][2] = {{4, 11}, {7, 11}, {7, 8}, {4, 8}};  // after each turn
  for (int t = 0; t < 4; ++t) {
    match.Rotate(0);
    const TBlockCell& c = *P(0).Cells().begin();
    EXPECT_EQ(P(0).x + c.cx, kCells[t][0]);
    EXPECT_EQ(P(0).y + c.cy, kCells[t][1]);
  }
}

TEST_F(MatchField, LandingRowFollowsTheColumnTopsOrWalksUnderOverhangs) {
  struct Case {
    std::vector<std::string> rows;  // from row 14 down to row 23
    int kind, rot, x, y, expect;
  };
  const std::vector<std::string> kEmpty(10, "..........");
  const Case kCases[] = {
      {kEmpty, 6, 0, 3, 4, 21},
      {kEmpty, 0, 0, 3, 4, 22},  // bar in box row 1 lands on row 23
      {kEmpty, 0, 1, 3, 4, 20},
      {{"..........", "..........", "..........", "..........", "..........", "..........",
        "....#.....", "....#.....", "....#.....", "##########"},
       6,
       0,
       3,
       4,
       17},  // column 5's top is row 20: the square sits on rows 18-19
      {{"...##.....", "..........", "..........", "..........", "..........", "..........",
        "..........", "..........", "..........", ".........."},
       6,
       0,
       3,
       14,
       21},  // under an overhang: walk down from row 14
      {{"...##.....", "..........", "..........", "..........", "..........", "..........",
        "..........", "....#.....", "..........", ".........."},
       6,
       0,
       3,
       14,
       18},
      {kEmpty, 6, 0, 3, 21, 21},  // already resting: distance 0
  };
  for (const Case& c : kCases) {
    match.ResetField(0);
    Rows(0, 14, c.rows);
    Place(0, c.kind, c.rot, c.x, c.y);
    bool hit = true;
    EXPECT_EQ(match.LandingRow(0, hit), c.expect) << "kind " << c.kind << " y " << c.y;
    EXPECT_FALSE(hit);
  }
}

TEST_F(MatchField, LockWritesTheBlockAndRequestsItsCells) {
  Place(0, 3, 1, 2, 10);  // cells (3,11) (4,11) (5,11) (5,12)
  match.drawInfo.player[0].lockedCells.clear();
  match.Lock(0);
  const auto& cells = match.drawInfo.player[0].lockedCells;
  ASSERT_EQ(cells.size(), 4u);
  // Column by column, top to bottom.
  const int kWant[4][2] = {{3, 11}, {4, 11}, {5, 11}, {5, 12}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(cells[k].x, kWant[k][0]);
    EXPECT_EQ(cells[k].y, kWant[k][1]);
    EXPECT_EQ(cells[k].code, 2);
    EXPECT_EQ(P(0).display[CellAt(kWant[k][0], kWant[k][1])], 2);
    EXPECT_EQ(P(0).collision[CellAt(kWant[k][0], kWant[k][1])], 1);
  }
  EXPECT_EQ(P(0).columnTop[5], 11);
  EXPECT_EQ(P(0).columnTop[6], 24);
}

TEST_F(MatchField, PinchStartsAboveRowElevenAndStopsWhenTheStackSinks) {
  struct Case {
    int barTop;  // a vertical bar in column 3 with its top on this row
    bool pinch;
  };
  for (const Case& c : {Case{11, false}, Case{20, false}, Case{10, true}, Case{1, true}}) {
    match.ResetField(0);
    device.TakePlayed();
    Place(0, 0, 1, 1, c.barTop);
    match.Lock(0);
    EXPECT_EQ(P(0).pinchOn, c.pinch) << c.barTop;
    EXPECT_EQ(Played("pinch"), c.pinch) << c.barTop;
  }
  // Still high: no second start.
  Place(0, 0, 1, 2, 5);
  match.Lock(0);
  EXPECT_FALSE(Played("pinch"));
  EXPECT_EQ(P(0).pinchOn, 1);
  // The stack cleared away below row 11: the next lock stops the sound.
  Rows(0, 1, std::vector<std::string>(23, ".........."));
  Place(0, 6, 0, 3, 20);
  match.Lock(0);
  EXPECT_EQ(P(0).pinchOn, 0);
  EXPECT_FALSE(device.Entries()[device.Find("pinch")].playing);
}
