#include "match_rig.h"

namespace {
class MatchPenalty : public MatchRig {
 protected:
  TPena& Pena(int i, int slot) { return P(i).Pena(slot); }
  // Clears every penalty of both players, as at the start of a quiet life.
  void Quiet() {
    for (int i = 0; i < 2; ++i)
      for (int k = 0; k < kPenaltySlots; ++k) {
        TPena& pena = Pena(i, k);
        pena.active = pena.startPending = pena.lit = pena.duration = pena.strength = 0;
      }
  }
};

// A timed kind: the draws its first start makes before its duration, and the
// range of the duration draw for strengths 0, 1 and 2.
struct TimedKind {
  int slot;
  std::vector<uint32_t> setupDraws;
  uint32_t range[3];
};
const TimedKind kTimedKinds[] = {
    {slotChika, {11}, {60, 120, 60}},   {slotKura, {}, {10, 35, 20}},
    {slotSema, {4}, {60, 120, 60}},     {slotDai, {}, {60, 120, 60}},
    {slotMushi, {5, 0}, {60, 120, 60}},  // the swallow draw depends on the range
    {slotHaya, {10}, {60, 120, 60}},    {slotGokyukei, {}, {2, 3, 3}},
};
}  // namespace

TEST_F(MatchPenalty, TimedKindsStartExtendAndSaturate) {
  Place(0, 6, 0, 3, 5);
  for (const TimedKind& t : kTimedKinds)
    for (int strength = 0; strength <= 2; ++strength) {
      SCOPED_TRACE(testing::Message() << "slot " << t.slot << " strength " << strength);
      Quiet();
      match.ResetField(0);
      Place(0, 6, 0, 3, 5);
      TRandom copy{rng.seed};
      uint32_t swallowRange = 0;
      for (uint32_t r : t.setupDraws) {
        if (r == 0) {
          copy.Random(swallowRange + 10);
        } else {
          uint32_t v = copy.Random(r);
          if (t.slot == slotMushi) swallowRange = v + 14;
        }
      }
      int fresh = static_cast<int>(copy.Random(t.range[strength])) + 1;
      match.StartPenalty(0, t.slot, strength);
      TPena& pena = Pena(0, t.slot);
      EXPECT_TRUE(pena.active);
      EXPECT_EQ(pena.duration, fresh);
      EXPECT_EQ(rng.seed, copy.seed);
      // The effect set up by the first start stays as it was.
      const int spawnRow = P(0).spawnRow, width = P(0).width, interval = P(0).fallInterval;
      const int range = P(0).Mushi().swallowRange;
      // An extension adds to the duration and saturates at 255; only the
      // lower spawn row draws a further 0..29 units.
      pena.duration = 254;
      match.StartPenalty(0, t.slot, strength);
      EXPECT_EQ(pena.duration, 255);
      int extra = t.slot == slotChika ? 2 : 1;
      EXPECT_EQ(rng.seed, After(copy.seed, extra));
      EXPECT_EQ(P(0).spawnRow, spawnRow);
      EXPECT_EQ(P(0).width, width);
      EXPECT_EQ(P(0).fallInterval, interval);
      EXPECT_EQ(P(0).Mushi().swallowRange, range);
    }
}

TEST_F(MatchPenalty, FirstStartsSetUpTheirEffects) {
  Quiet();
  Place(0, 6, 0, 3, 5);
  TRandom copy{rng.seed};
  match.StartPenalty(0, slotChika, 1);
  EXPECT_EQ(P(0).spawnRow, static_cast<int>(copy.Random(11)) + 5);
  copy.Random(120);
  match.StartPenalty(0, slotHaya, 0);
  EXPECT_EQ(P(0).fallInterval, static_cast<int>(copy.Random(10)) * 100 + 333);
  EXPECT_EQ(P(0).fallTimer, P(0).fallInterval);
  copy.Random(60);
  match.StartPenalty(0, slotMushi, 0);
  uint32_t range = copy.Random(5) + 14;
  EXPECT_EQ(P(0).Mushi().swallowRange, range);
  EXPECT_EQ(P(0).Mushi().swallowLeft, copy.Random(range + 10) / 10);
  EXPECT_EQ(rng.seed, After(copy.seed, 1));
}

TEST_F(MatchPenalty, FinishUndoesTheEffectButKeepsTheLitFlag) {
  Quiet();
  Place(0, 6, 0, 3, 5);
  for (int slot : {slotChika, slotKura, slotSema, slotDai, slotMushi, slotHaya, slotGokyukei}) {
    match.StartPenalty(0, slot, 1);
    Pena(0, slot).lit = 1;
    Pena(0, slot).startPending = 1;
    match.FinishPenalty(0, slot);
    const TPena& pena = Pena(0, slot);
    EXPECT_EQ(pena.active, 0) << slot;
    EXPECT_EQ(pena.startPending, 0) << slot;
    EXPECT_EQ(pena.duration, 0) << slot;
    EXPECT_EQ(pena.strength, 0) << slot;
    EXPECT_EQ(pena.lit, 1) << slot;
  }
  EXPECT_EQ(P(0).spawnRow, 4);
  EXPECT_EQ(P(0).fallInterval, 3000);
  EXPECT_EQ(P(0).width, 10);
  EXPECT_EQ(P(0).Mushi().swallowLeft, 0);
}

TEST_F(MatchPenalty, NarrowFieldBuildsAWallAndGivesItBack) {
  Quiet();
  Rows(1, 21, {"........##", "#.......##", "#########."});
  P(1).skullCount[23] = 0;
  P(1).display[CellAt(10, 22)] = cellSkull;
  match.RecomputeSkullCount(1);
  ASSERT_EQ(P(1).skullCount[22], 1);
  Place(1, 6, 0, 8, 5);  // the square covers columns 8-9
  TRandom copy{rng.seed};
  int width = 9 - static_cast<int>(copy.Random(4));
  match.StartPenalty(1, slotSema, 1);
  TPlayer& p = P(1);
  ASSERT_EQ(p.width, width);
  EXPECT_EQ(p.display[CellAt(width + 1, 0)], cellCornerTopRight);
  EXPECT_EQ(p.display[CellAt(width + 1, 12)], cellWall);
  EXPECT_EQ(p.display[CellAt(width + 1, 24)], cellCornerBottomRight);
  for (int y = 0; y < kFieldRows; ++y) EXPECT_EQ(p.collision[CellAt(width + 1, y)], 1) << y;
  // Right of the wall everything is gone, skulls included.
  for (int x = width + 2; x <= 11; ++x)
    for (int y = 0; y < kFieldRows; ++y) EXPECT_EQ(p.display[CellAt(x, y)], cellEmpty);
  EXPECT_EQ(p.skullCount[22], 0);
  EXPECT_EQ(p.rowFill[23], std::min(width, 9));
  // The block was pushed left until it fitted inside the new width.
  EXPECT_EQ(p.x, std::min(8, width - 2));
  // The right-hand field keeps its right edge in place.
  EXPECT_EQ(p.fieldOriginX, p.fieldOriginX2 + (10 - width) * 16);
  EXPECT_TRUE(match.drawInfo.fullRedraw);

  match.FinishPenalty(1, slotSema);
  EXPECT_EQ(p.width, 10);
  EXPECT_EQ(p.fieldOriginX, p.fieldOriginX2);
  for (int x = 1; x <= 10; ++x) {
    EXPECT_EQ(p.display[CellAt(x, 0)], cellFrameRow);
    EXPECT_EQ(p.display[CellAt(x, 24)], cellFrameRow);
    for (int y = 1; y <= 23; ++y) EXPECT_NE(p.display[CellAt(x, y)], cellWall) << x << "," << y;
  }
  EXPECT_EQ(p.display[CellAt(11, 0)], cellCornerTopRight);
  EXPECT_EQ(p.display[CellAt(11, 9)], cellWall);
  EXPECT_EQ(p.display[CellAt(11, 24)], cellCornerBottomRight);
  EXPECT_EQ(p.collision[CellAt(width + 1, 5)], 0);
}

TEST_F(MatchPenalty, NarrowingKillsABlockThatFitsNowhere) {
  Quiet();
  // Rows 5..6 are full up to column 7: a square at columns 8-9 meets the
  // new wall and cannot go left.
  Rows(0, 5, {"#######...", "#######..."});
  Place(0, 6, 0, 7, 4);            // covers columns 8-9, rows 5-6
  P(0).Pena(slotSema).active = 1;  // an extension keeps the width we set
  P(0).width = 8;                  // the wall stands in column 9
  match.StartPenalty(0, slotSema, 0);
  EXPECT_EQ(P(0).phase, phDying);
  EXPECT_TRUE(Played("dead"));
}

TEST_F(MatchPenalty, ThrowingAddsDurationsAndCopiesTheSetting) {
  struct Case {
    int slot;
    uint32_t freshRange;
  };
  const Case kCases[] = {{slotChika, 30}, {slotKura, 20}, {slotSema, 20},   {slotDai, 20},
                         {slotMushi, 20}, {slotHaya, 50}, {slotGokyukei, 2}};
  for (const Case& c : kCases)
    for (bool theyCarryIt : {false, true}) {
      SCOPED_TRACE(testing::Message() << "slot " << c.slot << (theyCarryIt ? " both" : " one"));
      Quiet();
      match.ResetField(0);
      match.ResetField(1);
      Place(0, 6, 0, 3, 5);
      Place(1, 6, 0, 3, 5);
      match.StartPenalty(0, c.slot, 1);
      if (theyCarryIt) match.StartPenalty(1, c.slot, 0);
      TPena& mine = Pena(0, c.slot);
      TPena& theirs = Pena(1, c.slot);
      mine.duration = 150;
      if (theyCarryIt) theirs.duration = 90;
      const int mySpawn = P(0).spawnRow, theirSpawn = P(1).spawnRow, myWidth = P(0).width;
      const int myInterval = P(0).fallInterval, myRange = P(0).Mushi().swallowRange;
      TRandom copy{rng.seed};
      int added = theyCarryIt ? 90 : static_cast<int>(copy.Random(c.freshRange)) + 1;
      mine.lit = 1;
      match.PenaltyPassStep(0);
      EXPECT_EQ(mine.lit, 0);
      EXPECT_EQ(mine.active, 0);
      EXPECT_EQ(theirs.active, 1);
      int cap = c.slot == slotGokyukei ? 200 : 255;
      EXPECT_EQ(theirs.duration, std::min(150 + added, cap));
      switch (c.slot) {
        case slotChika:
          EXPECT_EQ(P(1).spawnRow, theyCarryIt ? theirSpawn : mySpawn);
          EXPECT_EQ(P(0).spawnRow, 4);
          break;
        case slotSema:
          EXPECT_EQ(P(1).width, myWidth);
          EXPECT_EQ(P(1).display[CellAt(myWidth + 1, 10)], cellWall);
          EXPECT_EQ(P(0).width, 10);
          break;
        case slotMushi:
          EXPECT_EQ(P(1).Mushi().swallowRange, myRange);
          EXPECT_EQ(P(1).Mushi().swallowLeft, 0);
          break;
        case slotHaya:
          EXPECT_EQ(P(1).fallInterval, myInterval);
          EXPECT_EQ(P(0).fallInterval, 3000);
          break;
        case slotKura:
          EXPECT_EQ(P(1).Kura().lightColumn, 1);
          EXPECT_EQ(P(1).Kura().lightStep, 1);
          break;
        default:
          break;
      }
    }
}

TEST_F(MatchPenalty, PassStepWaitsForAFallingOpponentAndPassesOneAFrame) {
  Quiet();
  Place(0, 6, 0, 3, 5);
  Place(1, 6, 0, 3, 5);
  match.StartPenalty(0, slotDai, 0);
  match.StartPenalty(0, slotHaya, 0);
  Pena(0, slotDai).lit = Pena(0, slotHaya).lit = 1;
  P(1).phase = phLineClear;
  match.PenaltyPassStep(0);
  EXPECT_TRUE(Pena(0, slotDai).active);
  P(1).phase = phFalling;
  match.PenaltyPassStep(0);
  EXPECT_FALSE(Pena(0, slotDai).active);
  EXPECT_TRUE(Pena(0, slotHaya).active);
  match.PenaltyPassStep(0);
  EXPECT_FALSE(Pena(0, slotHaya).active);
  EXPECT_TRUE(Pena(1, slotDai).active);
  EXPECT_TRUE(Pena(1, slotHaya).active);
  // Lit but no longer in force: it waits until the kind is in force again.
  Pena(0, slotKura).lit = 1;
  match.PenaltyPassStep(0);
  EXPECT_FALSE(Pena(1, slotKura).active);
  EXPECT_EQ(Pena(0, slotKura).lit, 1);
}

TEST_F(MatchPenalty, StartStepRunsTheFirstPendingSlotOnlyOnAFallingAliveField) {
  Quiet();
  Place(0, 6, 0, 3, 5);
  match.MarkPenaltyStart(0, slotHaya, 1);
  match.MarkPenaltyStart(0, slotDai, 1);
  P(0).phase = phSlide;
  match.PenaltyStartStep(0);
  EXPECT_FALSE(Pena(0, slotDai).active);
  P(0).phase = phFalling;
  P(0).alive = 0;
  match.PenaltyStartStep(0);
  EXPECT_FALSE(Pena(0, slotDai).active);
  P(0).alive = 1;
  match.PenaltyStartStep(0);
  EXPECT_TRUE(Pena(0, slotDai).active);
  EXPECT_FALSE(Pena(0, slotHaya).active);
  EXPECT_TRUE(Pena(0, slotHaya).startPending);
  match.PenaltyStartStep(0);
  EXPECT_TRUE(Pena(0, slotHaya).active);
  EXPECT_GE(Pena(0, slotHaya).duration, 1);
}

TEST_F(MatchPenalty, LandingSpendsTenRowsOfDescentPerUnit) {
  Quiet();
  Place(0, 6, 0, 3, 5);
  match.StartPenalty(0, slotDai, 0);
  match.StartPenalty(0, slotHaya, 0);
  match.StartPenalty(0, slotGokyukei, 0);
  Pena(0, slotDai).duration = 5;
  Pena(0, slotHaya).duration = 2;
  Pena(0, slotGokyukei).duration = 9;
  P(0).descentRows = 27;
  match.PenaltyLandingHook(0);
  EXPECT_EQ(P(0).descentRows, 7);
  EXPECT_EQ(Pena(0, slotDai).duration, 3);
  EXPECT_FALSE(Pena(0, slotHaya).active);  // two units left, two spent
  EXPECT_EQ(P(0).fallInterval, 3000);
  EXPECT_EQ(Pena(0, slotGokyukei).duration, 9);  // keeps its own count
  // The rest break counts every descent at once: a 12-row hard drop is 24 rows.
  match.GokyukeiDescended(0, 24);
  EXPECT_EQ(Pena(0, slotGokyukei).duration, 7);
  EXPECT_EQ(P(0).Gokyukei().restRows, 4);
  for (int k = 0; k < 6; ++k) match.GokyukeiDescended(0, 1);
  EXPECT_EQ(Pena(0, slotGokyukei).duration, 6);
  EXPECT_EQ(P(0).Gokyukei().restRows, 0);
}

TEST_F(MatchPenalty, RestBreakAndSwallowedKeysFilterThePlayKeys) {
  Quiet();
  match.ResetField(0);
  TPlayer& p = P(0);
  auto key = [&](TKeyAction a) { return settings.KeyTable[a][0]; };
  match.StartPenalty(0, slotGokyukei, 1);
  int x = p.x, rotation = p.rotation;
  p.PlayerKey = key(keyRotate);
  match.InputStep(0);
  EXPECT_EQ(p.rotation, rotation);
  EXPECT_EQ(p.PlayerKey, 0);
  p.PlayerKey = key(keyRight);
  match.InputStep(0);
  EXPECT_EQ(p.x, x + 1);
  match.FinishPenalty(0, slotGokyukei);
  // Swallowed keys: with two to swallow, one key is dropped, then one gets
  // through and a new count is drawn.
  p.Mushi().active = 1;
  p.Mushi().swallowRange = 18;
  p.Mushi().swallowLeft = 2;
  p.PlayerKey = key(keyLeft);
  match.InputStep(0);
  EXPECT_EQ(p.x, x + 1);
  EXPECT_EQ(p.Mushi().swallowLeft, 1);
  TRandom copy{rng.seed};
  p.PlayerKey = key(keyLeft);
  match.InputStep(0);
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.Mushi().swallowLeft, copy.Random(28) / 10);
}

TEST_F(MatchPenalty, RandomPenaltiesNeverPickTheRestBreak) {
  int seen[kPenaltySlots] = {};
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    Quiet();
    rng.seed = seed;
    match.GiveRandomPenalty(1);
    for (int k = 0; k < kPenaltySlots; ++k)
      if (Pena(1, k).startPending) {
        ++seen[k];
        EXPECT_EQ(Pena(1, k).strength, 0);
      }
  }
  EXPECT_EQ(seen[slotGokyukei], 0);
  for (int k = 0; k < slotGokyukei; ++k) EXPECT_GT(seen[k], 20) << k;
}

TEST_F(MatchPenalty, BlockChangeFallsBackToTheOldKindOnTheTwentiethTry) {
  Quiet();
  // One free cell in a full area: only the single-cell octopus fits, so the
  // nineteen random kinds fail and the twentieth try puts the octopus back.
  std::vector<std::string> rows(20, "##########");
  rows[3] = "####.#####";
  Rows(0, 4, rows);
  TPlayer& p = P(0);
  Place(0, 8, 0, 0, 0);
  bool found = false;
  for (int bx = 0; bx <= 9 && !found; ++bx)
    for (int by = 4; by <= 8 && !found; ++by) {
      p.x = bx;
      p.y = by;
      found = match.Fits(0, 0, 0);
    }
  ASSERT_TRUE(found);
  const int x = p.x;
  uint32_t seed = rng.seed;
  match.StartPenalty(0, slotBlockChange, 1);
  EXPECT_EQ(p.kind, 8);
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(rng.seed, After(seed, 20));
}

TEST_F(MatchPenalty, BlockChangePushesLeftLateOrKills) {
  Quiet();
  // Columns 5..10 are full and the block stands over them: nothing fits in
  // a hundred tries; the hundred-and-first pushes the block into the free
  // left-hand columns.
  std::vector<std::string> rows(23, "....######");
  Rows(0, 1, rows);
  Place(0, 6, 0, 6, 5);
  match.StartPenalty(0, slotBlockChange, 1);
  EXPECT_EQ(P(0).phase, phFalling);
  EXPECT_TRUE(match.Fits(0, 0, 0));
  EXPECT_LE(P(0).x + 3, 5);
  // A field with no room anywhere kills the block's owner.
  Rows(0, 1, std::vector<std::string>(23, "##########"));
  Place(0, 6, 0, 6, 5);
  match.StartPenalty(0, slotBlockChange, 1);
  EXPECT_EQ(P(0).phase, phDying);
}

TEST_F(MatchPenalty, InstantKindsMoveTurnAndDrop) {
  Quiet();
  Place(0, 1, 0, 3, 5);
  TPlayer& p = P(0);
  p.PenaMove().shift = -2;
  match.StartPenalty(0, slotMove, 1);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.PenaMove().shift, 0);
  p.PenaMove().shift = -4;  // would leave the field: no partial move
  match.StartPenalty(0, slotMove, 1);
  EXPECT_EQ(p.x, 1);
  int rotation = p.rotation;
  match.StartPenalty(0, slotRotate, 1);
  EXPECT_EQ(p.rotation, (rotation + 1) % 4);
  // The dance queues a change and a move of -5..5.
  TRandom copy{rng.seed};
  match.StartPenalty(0, slotDance, 0);
  EXPECT_TRUE(p.Pena(slotBlockChange).startPending);
  EXPECT_TRUE(p.PenaMove().startPending);
  EXPECT_EQ(p.PenaMove().shift, 5 - static_cast<int>(copy.Random(11)));
  // Forced drops: one a frame, credited to the attacker.
  Quiet();
  match.PochiAddDrop(0);
  match.PochiAddDrop(0);
  match.PenaltyStartStep(0);
  EXPECT_EQ(p.phase, phSlide);
  EXPECT_EQ(match.lastScore[1].forcedDrops, 1);
  EXPECT_TRUE(p.Pochi().startPending);
  EXPECT_EQ(p.Pochi().dropsLeft, 1);
}

TEST_F(MatchPenalty, DropPenaltyFollowsTheStockAcrossLivesAndTetrises) {
  // A life that starts with an empty stock starts with the drop penalty.
  P(0).tetrisStock = 0;
  match.ResetField(0);
  EXPECT_TRUE(Pena(0, slotOchi).active);
  P(0).tetrisStock = 2;
  match.ResetField(0);
  EXPECT_FALSE(Pena(0, slotOchi).active);
  // It hands itself on with a Tetris.
  match.StartPenalty(0, slotOchi, 1);
  Pena(1, slotOchi).active = 0;
  match.PassOchi(0);
  EXPECT_FALSE(Pena(0, slotOchi).active);
  EXPECT_TRUE(Pena(1, slotOchi).active);
  // While it is in force a block sinking four rows below the spawn row drops.
  Place(1, 6, 0, 3, P(1).spawnRow + 4);
  P(1).fallTimer = 1000;
  match.FallingStep(1);
  EXPECT_EQ(P(1).phase, phSlide);
}

TEST_F(MatchPenalty, LifeStartClearsFlagsAndTheOpponentsLitMarks) {
  Place(0, 6, 0, 3, 5);
  match.StartPenalty(0, slotHaya, 0);
  match.StartPenalty(0, slotKura, 0);
  Pena(0, slotHaya).lit = 1;
  match.MarkPenaltyStart(0, slotRotate, 1);
  Pena(1, slotDai).lit = 1;
  Pena(1, slotDai).active = 1;
  match.ResetPenalties(0);
  for (int k = 0; k < kPenaltySlots; ++k) {
    if (k == slotOchi) continue;
    EXPECT_EQ(Pena(0, k).active, 0) << k;
    EXPECT_EQ(Pena(0, k).startPending, 0) << k;
  }
  EXPECT_EQ(Pena(0, slotHaya).duration, 0);
  EXPECT_EQ(Pena(0, slotHaya).lit, 1);  // its own lit mark survives
  EXPECT_EQ(Pena(1, slotDai).lit, 0);
  EXPECT_EQ(Pena(1, slotDai).active, 1);
}

TEST_F(MatchPenalty, DarkFieldLightSweepsAndTurnsAtTheWalls) {
  Quiet();
  Rows(0, 20, {"..#.......", "..#.......", "..#.......", "..#......."});
  Place(0, 6, 0, 6, 3);  // the square covers columns 7-8, rows 4-5
  match.StartPenalty(0, slotKura, 0);
  TKura& kura = P(0).Kura();
  kura.sweepTimer = 0.0L;
  std::vector<int> columns, rows;
  for (int frame = 0; frame < 18 * 12; ++frame) {
    int before = kura.lightColumn;
    match.KuraFrameStep(0);
    if (kura.lightColumn != before)
      columns.push_back(kura.lightColumn), rows.push_back(kura.lightRow);
  }
  ASSERT_GE(columns.size(), 12u);
  const int expected[12] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(columns[k], expected[k]) << k;
  EXPECT_EQ(rows[1], 19);  // column 3: the stack's top is row 20
  EXPECT_EQ(rows[5], 3);   // column 7: the falling square's top is row 4
  EXPECT_EQ(rows[0], 23);  // column 2: empty down to the floor
}

TEST_F(MatchPenalty, RowsLeftFullByTheNarrowingWallClearWithTheNextLanding) {
  Quiet();
  // Row 23 is full up to column 7: a wall at column 8 leaves it full.
  Rows(0, 21, {"..........", "#.........", "#######..."});
  Place(0, 6, 0, 3, 5);
  P(0).Pena(slotSema).active = 1;  // an extension keeps the width we set
  P(0).width = 7;
  match.StartPenalty(0, slotSema, 0);
  ASSERT_EQ(P(0).rowFill[23], 7);
  // The square lands on rows 21-22 and fills nothing; row 23 still goes.
  Place(0, 6, 0, 2, 20);
  match.Move(0, 0, 1);
  ASSERT_EQ(P(0).phase, phLineClear);
  EXPECT_EQ(P(0).clearedRows[0], 23);
  EXPECT_EQ(P(0).clearedRows[1], -1);
  EXPECT_EQ(Row(0, 23), "#.##...#..");  // column 8 is the wall
}
