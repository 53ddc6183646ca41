/*
 * Tests the attack rules of a two-player match on the MatchRig fixture: skull rows that take
 * lives, dollar marks and their shuffle timer, ignition and passing of penalties, attacks chosen
 * by line count, stock actions and score-based penalties. Quiet resets every penalty slot and
 * every mark before a case, Marks counts marked rows and Pending lists the slots waiting to start.
 * Random outcomes are predicted by replaying the same draws, in the same order, on a TRandom copy
 * seeded like the rig's generator; comparing the two seeds afterwards proves the code made no
 * extra or missing draws.
 */
#include "match_rig.h"

namespace {
class MatchAttack : public MatchRig {
 protected:
  // Zeroes every penalty field of both players and all 24 mark rows, so each case starts with no
  // penalty or mark.
  void Quiet() {
    for (int i = 0; i < 2; ++i) {
      for (int k = 0; k < kPenaltySlots; ++k) {
        TPena& pena = P(i).Pena(k);
        pena.active = pena.startPending = pena.lit = pena.duration = pena.strength = 0;
      }
      std::fill(std::begin(P(i).dollarRows), std::end(P(i).dollarRows), 0);
    }
  }
  // Sums the 24 row flags; rows hold 0 or 1, so the sum is the number of marked rows.
  int Marks(int i) {
    int n = 0;
    for (int r = 0; r < 24; ++r) n += P(i).dollarRows[r];
    return n;
  }
  // Slots come out in ascending order, so expected vectors must list slots in that order too.
  std::vector<int> Pending(int i) {
    std::vector<int> v;
    for (int k = 0; k < kPenaltySlots; ++k)
      if (P(i).Pena(k).startPending) v.push_back(k);
    return v;
  }
};
}  // namespace

// Skull rows: an odd count costs a life, from the opponent when the row is
// marked, from the clearer when it is not, unless the bomb bar made a Tetris.
TEST_F(MatchAttack, SkullRowsKillOrCostTheClearerALife) {
  struct Case {
    int skulls;
    bool marked;
    bool barTetris;
    int myLives, theirLives;
  };
  // For example, one unmarked skull row costs the clearer a life (3 to 2, one pending suicide),
  // even counts cost nothing, and a bar Tetris spares the clearer but still kills through a marked
  // row.
  const Case kCases[] = {
      {0, true, false, 3, 3},  {1, true, false, 3, 2},  {2, true, false, 3, 3},
      {3, true, false, 3, 2},  {1, false, false, 2, 3}, {2, false, false, 3, 3},
      {3, false, false, 2, 3}, {1, false, true, 3, 3},  {1, true, true, 3, 2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << c.skulls << " skulls, marked " << c.marked << " bar " << c.barTetris);
    Quiet();
    P(0).lives = P(1).lives = 3;
    P(0).livesBlinking = P(1).livesBlinking = 0;
    P(0).pendingSuicides = P(0).skullKills = 0;
    // Both perfect flags start at 1 so the test can see which side loses its flag.
    match.lastScore[0].perfect = match.lastScore[1].perfect = 1;
    const int row = 20;
    P(0).skullCount[row] = static_cast<uint8_t>(c.skulls);
    P(0).dollarRows[row] = c.marked;
    P(0).clearedRows[0] = row;
    // −1 ends the cleared row list, so only row 20 is settled.
    P(0).clearedRows[1] = -1;
    // The bar Tetris cases use kind 7 with four cleared rows; the others use kind 3 with one.
    P(0).kind = c.barTetris ? 7 : 3;
    // Sounds recorded so far are taken first, so Played("kill") reflects only this settle.
    device.TakePlayed();
    match.SettleSkullRows(0, c.barTetris ? 4 : 1);
    EXPECT_EQ(P(0).lives, c.myLives);
    EXPECT_EQ(P(1).lives, c.theirLives);
    // skullKills counts the opponent's lost lives and pendingSuicides the clearer's own.
    EXPECT_EQ(P(0).skullKills, 3 - c.theirLives);
    EXPECT_EQ(P(0).pendingSuicides, 3 - c.myLives);
    EXPECT_EQ(match.lastScore[1].perfect, c.theirLives == 3 ? 1 : 0);
    EXPECT_EQ(match.lastScore[0].perfect, c.myLives == 3 ? 1 : 0);
    EXPECT_EQ(Played("kill"), c.theirLives < 3);
    EXPECT_EQ(P(1).livesBlinking, c.theirLives < 3 ? 1 : 0);
  }
}

TEST_F(MatchAttack, KillingADyingOpponentsLastLifeEndsTheMatchAndBugModeFreezes) {
  Quiet();
  settings.OptionWord |= optBugMode;
  P(1).phase = phDying;
  P(1).lives = 2;
  // Two marked one-skull rows, both cleared, give two kills in one clear against an opponent with
  // two lives.
  for (int r : {21, 22}) {
    P(0).skullCount[r] = 1;
    P(0).dollarRows[r] = 1;
  }
  P(0).clearedRows[0] = 22;
  P(0).clearedRows[1] = 21;
  P(0).clearedRows[2] = -1;
  match.SettleSkullRows(0, 2);
  EXPECT_EQ(P(1).lives, 0);
  EXPECT_EQ(match.gameSetRequest[1], 1);
  EXPECT_EQ(match.BugCountdown, 2);  // the second kill of one clear
}

TEST_F(MatchAttack, AMarkedRowClearLeavesExactlyOneMarkAndLightsAPenalty) {
  Quiet();
  // The opponent carries a dark field: our marked clear lights it, and it
  // comes to us when it is passed.
  Place(0, 6, 0, 3, 5);
  Place(1, 6, 0, 3, 5);
  match.StartPenalty(1, slotKura, 1);
  P(0).dollarRowCount = 9;
  // Four marked rows, of which the cleared rows 20 and 21 are two; after the clear exactly one
  // mark remains, none of them in rows 0 to 9.
  for (int r : {12, 15, 20, 21}) P(0).dollarRows[r] = 1;
  P(0).clearedRows[0] = 21;
  P(0).clearedRows[1] = 20;
  P(0).clearedRows[2] = -1;
  match.IgniteClearedDollarRows(0);
  EXPECT_EQ(Marks(0), 1);
  EXPECT_EQ(P(0).dollarRowCount, 1);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(P(0).dollarRows[r], 0);
  EXPECT_TRUE(Played("Pena1"));
  EXPECT_EQ(P(0).pendingIgnitions, 1);
  // The lit penalty went over at once (the pass step runs for the lit side's owner next frame).
  EXPECT_EQ(P(1).Pena(slotKura).lit, 1);
  // Passing is run for the opponent, who holds the lit slot, and moves the dark field to player 0.
  match.PenaltyPassStep(1);
  EXPECT_TRUE(P(0).Pena(slotKura).active);
  EXPECT_FALSE(P(1).Pena(slotKura).active);
}

TEST_F(MatchAttack, IgnitionWithNothingToLightMayGiveARandomPenalty) {
  int given = 0;
  // With no penalty anywhere, one ignition step uses up all three pending ignitions and gives at
  // most one penalty; over 200 seeds between 71 and 129 do.
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    Quiet();
    rng.seed = seed;
    P(0).pendingIgnitions = 3;
    match.IgniteStep(0);
    EXPECT_EQ(P(0).pendingIgnitions, 0);
    auto pending = Pending(1);
    EXPECT_LE(pending.size(), 1u);
    given += pending.empty() ? 0 : 1;
  }
  EXPECT_GT(given, 70);
  EXPECT_LT(given, 130);
}

TEST_F(MatchAttack, IgnitionPrefersOwnPenaltiesAndCountsDown) {
  Quiet();
  Place(0, 6, 0, 3, 5);
  Place(1, 6, 0, 3, 5);
  match.StartPenalty(0, slotDai, 0);
  match.StartPenalty(0, slotHaya, 0);
  match.StartPenalty(1, slotMushi, 0);
  P(0).pendingIgnitions = 2;
  match.IgniteStep(0);
  match.IgniteStep(0);
  EXPECT_EQ(P(0).pendingIgnitions, 0);
  EXPECT_TRUE(P(0).Pena(slotDai).lit);
  EXPECT_TRUE(P(0).Pena(slotHaya).lit);
  EXPECT_FALSE(P(1).Pena(slotMushi).lit);
  // A dead opponent cannot receive: nothing is lit, but the try counts.
  Quiet();
  match.StartPenalty(0, slotDai, 0);
  P(1).alive = 0;
  P(0).pendingIgnitions = 1;
  match.IgniteStep(0);
  EXPECT_EQ(P(0).pendingIgnitions, 0);
  EXPECT_FALSE(P(0).Pena(slotDai).lit);
}

// Each row count is tried with six seeds, and the expected slots are worked out by replaying the
// draws: for one row a draw of 0 from Random(3) means rotate, else move with shift 1 − 2r (+1 or
// −1); two rows spend two draws on the opponent's new mark and timer, then a shift of 4 minus the
// draw; three rows flip coins between block change plus Pochi, Pochi alone, or Chika; four rows
// pick one of six slots from slotKura on.
TEST_F(MatchAttack, LineAttacksFromFixedSeeds) {
  for (int rows = 1; rows <= 4; ++rows)
    for (uint32_t seed : {1u, 2u, 3u, 99u, 12345u, 777u}) {
      SCOPED_TRACE(testing::Message() << rows << " rows, seed " << seed);
      Quiet();
      Place(1, 3, 0, 3, 5);
      rng.seed = seed;
      TRandom copy{seed};
      std::vector<int> expected;
      int shift = 0;
      switch (rows) {
        case 1:
          if (copy.Random(3) == 0) {
            expected = {slotRotate};
          } else {
            expected = {slotMove};
            shift = 1 - 2 * static_cast<int>(copy.Random(2));
          }
          break;
        case 2:
          copy.Random(14);  // the opponent's one mark, placed anew
          copy.Random(6);   // and its timer
          expected = {slotBlockChange, slotMove};
          shift = 4 - static_cast<int>(copy.Random(9));
          break;
        case 3:
          if (copy.Random(2) == 0) {
            if (copy.Random(2) == 0) expected.push_back(slotBlockChange);
            expected.push_back(slotPochi);
          } else {
            expected = {slotChika};
          }
          break;
        case 4:
          expected = {slotKura + static_cast<int>(copy.Random(6))};
          break;
      }
      match.LineAttack(0, rows);
      EXPECT_EQ(Pending(1), expected);
      // Equal seeds show the attack drew exactly as often as the replay.
      EXPECT_EQ(rng.seed, copy.seed);
      if (std::find(expected.begin(), expected.end(), slotMove) != expected.end()) {
        EXPECT_EQ(P(1).PenaMove().shift, shift);
      }
      for (int k : expected) {
        // Every started slot has strength 1, except Pochi.
        if (k != slotPochi) {
          EXPECT_EQ(P(1).Pena(k).strength, 1);
        }
      }
      if (rows == 2) {
        EXPECT_EQ(Marks(1), 1);
      }
      if (rows == 3 && expected.back() == slotPochi) {
        EXPECT_EQ(P(1).Pochi().dropsLeft, 1);
      }
      // Quiet leaves dropsLeft alone, so it is cleared here for the next case.
      P(1).Pochi().dropsLeft = 0;
    }
}

TEST_F(MatchAttack, TwoRowAttackOnAWallOctopusCanFreezeInBugMode) {
  settings.OptionWord |= optBugMode;
  int frozen = 0;
  // Over 40 seeds in bug mode, between 9 and 31 two-row attacks must freeze the game, and a frozen
  // attack starts no penalty.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Quiet();
    gameState = gsPlay;
    Place(1, 8, 0, 1, 5);
    rng.seed = seed;
    match.LineAttack(0, 2);
    if (gameState == gsFrozen) {
      ++frozen;
      EXPECT_TRUE(Pending(1).empty());
    } else {
      EXPECT_EQ(Pending(1), (std::vector<int>{slotBlockChange, slotMove}));
    }
  }
  EXPECT_GT(frozen, 8);
  EXPECT_LT(frozen, 32);
}

TEST_F(MatchAttack, AddingMarks) {
  // Two to five new marks on rows 8..23, and a new shuffle time.
  Quiet();
  P(0).dollarRowCount = 1;
  TRandom copy{rng.seed};
  // The replay predicts 2 + Random(4) new marks, two to five.
  int n = static_cast<int>(copy.Random(4)) + 2;
  match.AddDollarMarks(0);
  EXPECT_EQ(Marks(0), n);
  EXPECT_EQ(P(0).dollarRowCount, 1 + n);
  for (int r = 0; r < 8; ++r) EXPECT_EQ(P(0).dollarRows[r], 0);
  // Rows 8..23 all marked: every mark gives up after eleven tries, and only
  // the timer is renewed.
  for (int r = 8; r < 24; ++r) P(0).dollarRows[r] = 1;
  P(0).dollarRowCount = 16;
  uint32_t seed = rng.seed;
  // The replay draws the mark count, then eleven row tries, then the timer; a timer draw d gives
  // (d + 1) × 10000, for example 2 gives 30000.
  copy.seed = seed;
  copy.Random(4);
  for (int t = 0; t < 11; ++t) copy.Random(16);
  int timer = static_cast<int>(copy.Random(6) + 1) * 10000;
  match.AddDollarMarks(0);
  EXPECT_EQ(P(0).dollarRowCount, 16);
  EXPECT_EQ(P(0).dollarShuffleTimer, timer);
  EXPECT_EQ(rng.seed, copy.seed);
  // Past 23 marks the routine stops at once and leaves the timer alone.
  P(0).dollarRowCount = 24;
  P(0).dollarShuffleTimer = 1234;
  match.AddDollarMarks(0);
  EXPECT_EQ(P(0).dollarShuffleTimer, 1234);
}

TEST_F(MatchAttack, MarksNeverStandOnTheTopRows) {
  // Mark counts from 1 to 20 are tried; ASSERT stops at the first seed that puts a mark too high.
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    rng.seed = seed;
    P(0).dollarRowCount = 1 + static_cast<int>(seed % 20);
    match.PlaceDollarMarks(0);
    for (int r = 0; r < 10; ++r) ASSERT_EQ(P(0).dollarRows[r], 0) << seed;
    match.AddDollarMarks(0);
    for (int r = 0; r < 8; ++r) ASSERT_EQ(P(0).dollarRows[r], 0) << seed;
  }
}

TEST_F(MatchAttack, ShuffleTimerResetsToOneMarkWithKyu) {
  Quiet();
  for (int r : {10, 14, 18}) P(0).dollarRows[r] = 1;
  P(0).dollarRowCount = 3;
  // A timer below zero makes the next frame reshuffle the marks.
  P(0).dollarShuffleTimer = -1;
  match.PlayersFrame();
  EXPECT_EQ(P(0).dollarRowCount, 1);
  EXPECT_EQ(Marks(0), 1);
  EXPECT_TRUE(Played("kyu"));
  EXPECT_GE(P(0).dollarShuffleTimer, 10000 - 17);
}

TEST_F(MatchAttack, StockActionsChangeTheNextBlocks) {
  Quiet();
  P(0).nextKind = 2;
  P(0).nextRotation = 1;
  P(1).nextKind = 5;
  P(1).nextRotation = 3;
  // Taking a block swaps next kind and rotation between the players.
  match.TakeBlock(0);
  EXPECT_EQ(P(0).nextKind, 5);
  EXPECT_EQ(P(0).nextRotation, 3);
  EXPECT_EQ(P(1).nextKind, 2);
  EXPECT_EQ(P(1).nextRotation, 1);
  const TBlockShape& s = match.blocks.Shape(5);
  // Player 0's next box shows the new shape's rotation 3 codes.
  EXPECT_EQ(P(0).nextBox[BoxAt(1, 1)], s.codes[3][0][0]);
  match.SendSkull(0);
  // Sending a skull gives the opponent next kind 9 or 10 in rotation 1, and marks that player's
  // next box for redraw.
  EXPECT_TRUE(P(1).nextKind == 9 || P(1).nextKind == 10);
  EXPECT_EQ(P(1).nextRotation, 1);
  EXPECT_TRUE(match.drawInfo.player[1].nextBox);
}

TEST_F(MatchAttack, CrossingScoreThousandsGivesOneRandomPenalty) {
  Quiet();
  P(0).score = 1990;
  // One call that crosses several thousands still gives a single penalty.
  match.Score(0, 0, 2100);  // passes 2000 and 4000
  EXPECT_EQ(Pending(1).size(), 1u);
  Quiet();
  match.Score(0, 0, 5);
  EXPECT_TRUE(Pending(1).empty());
}

// A full clear through the engine: a marked skull row cleared with a Tetris
// by the bomb bar takes the opponent's life, adds a life, attacks, and
// leaves one mark.
TEST_F(MatchAttack, BarTetrisOnAMarkedSkullRow) {
  Quiet();
  // A skull row and three more rows, each full but for column 6; the bar placed in that gap with a
  // one-step move locks and clears four rows.
  Rows(0, 20, {"9####.####", "#####.####", "#####.####", "#####.####"});
  P(0).dollarRows[20] = 1;
  P(0).dollarRowCount = 4;
  Place(0, 7, 1, 4, 20);
  match.Move(0, 0, 1);
  ASSERT_EQ(P(0).phase, phLineClear);
  EXPECT_EQ(P(1).lives, 2);
  EXPECT_EQ(P(0).lives, 4);
  EXPECT_EQ(P(0).skullKills, 1);
  EXPECT_EQ(Marks(0), 1);
  EXPECT_EQ(P(0).tetrisStock, 1);
  std::vector<int> four = Pending(1);
  ASSERT_FALSE(four.empty());
  // The four-row attack picks its slot from slotKura on, as in LineAttacksFromFixedSeeds.
  EXPECT_GE(four.back(), slotKura);
}
