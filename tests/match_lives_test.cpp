/*
 * Checks a seat's life cycle: the dying animation after Die, then either the next life or game
 * over, the LifeCheck revival of negative lives, the blinking lives counter, and the extra life
 * from a bomb-bar Tetris. The MatchLives fixture builds a four-row stack with one free column; a
 * bar placed above it lands and clears all four rows after a single Move down. Tests drive single
 * steps (DyingStep, BlinkStep) or whole PlayersFrame calls. They check lives, phases, score
 * fields, display codes and the generator seed.
 */
#include "match_rig.h"

namespace {
class MatchLives : public MatchRig {
 protected:
  // A stack in rows 20..23 with one free column (6) for a vertical piece.
  void FourRowsWithAShaft() {
    Rows(0, 20, {"#####.####", "#####.####", "#####.####", "#####.####"});
  }
};
}  // namespace

TEST_F(MatchLives, DyingFieldFlashesFadesAndEmptiesThenStartsTheNextLife) {
  // Row strings start at field column 1 because column 0 is the wall. So the '#' at index 4 of row
  // 22 is the cell CellAt(5, 22) checked below.
  Rows(0, 20, {"..........", "..........", "....#.....", "#########."});
  P(0).pinchOn = 1;
  match.Die(0);
  TPlayer& p = P(0);
  EXPECT_TRUE(Played("dead"));
  EXPECT_EQ(p.phase, phDying);
  EXPECT_EQ(p.alive, 0);
  EXPECT_EQ(match.lastScore[0].deaths, 1);
  EXPECT_EQ(match.lastScore[0].perfect, 0);
  EXPECT_EQ(p.dyingBlink, 1);
  int toggles = 0;
  uint8_t flag = p.dyingBlink;
  for (int frame = 1; frame <= 359; ++frame) {
    match.DyingStep(0);
    if (p.dyingBlink != flag) ++toggles, flag = p.dyingBlink;
    // After the first toggle free cells show the flash code while the flag
    // is set; the stack keeps its codes.
    if (toggles > 0) {
      // Once blinking has begun, the free cell shows code 6 while the flag is set and 255 while it
      // is clear.
      EXPECT_EQ(p.display[CellAt(1, 20)], p.dyingBlink ? 6 : 255) << frame;
    }
    EXPECT_EQ(p.display[CellAt(5, 22)], 3);
  }
  // A toggle every 50 ms: three or four frames apart.
  EXPECT_GE(toggles, 359 / 4);
  EXPECT_LE(toggles, 359 / 3 + 1);
  struct Stage {
    int frame;
    uint8_t occupied, empty;
  };
  int frame = 359;
  // After the flash, stack cells step through codes 28 to 31 and are empty (255) by frame 500.
  // Free cells stay 255 and the wall keeps code 16.
  for (const Stage& s : {Stage{370, 28, 255}, Stage{400, 29, 255}, Stage{430, 30, 255},
                         Stage{460, 31, 255}, Stage{500, 255, 255}}) {
    while (frame < s.frame) match.DyingStep(0), ++frame;
    EXPECT_EQ(p.display[CellAt(5, 22)], s.occupied) << s.frame;
    EXPECT_EQ(p.display[CellAt(1, 22)], s.empty) << s.frame;
    EXPECT_EQ(p.display[CellAt(0, 22)], 16) << "the walls stay";
  }
  while (frame < 599) match.DyingStep(0), ++frame;
  EXPECT_EQ(p.phase, phDying);
  EXPECT_EQ(p.lives, 3);
  match.DyingStep(0);
  // The 600th and 601st steps end the animation, take one life and start the next life on an empty
  // field.
  match.DyingStep(0);
  EXPECT_EQ(p.lives, 2);
  EXPECT_EQ(p.shownLives, 2);
  EXPECT_EQ(p.phase, phFalling);
  EXPECT_EQ(p.alive, 1);
  EXPECT_EQ(Row(0, 23), "..........");
}

TEST_F(MatchLives, DeathOnTheLastLifeEndsTheMatchAfterTheAnimation) {
  P(0).lives = 1;
  match.Die(0);
  // The same 600-frame animation under PlayersFrame keeps the game in gsPlay. Only when lives
  // reach 0 does the phase become phGameOver, with gsGameSet.
  for (int f = 0; f < 599; ++f) match.PlayersFrame();
  EXPECT_EQ(P(0).phase, phDying);
  EXPECT_EQ(gameState, gsPlay);
  match.PlayersFrame();
  match.PlayersFrame();
  EXPECT_EQ(P(0).lives, 0);
  EXPECT_EQ(P(0).phase, phGameOver);
  EXPECT_EQ(gameState, gsGameSet);
}

TEST_F(MatchLives, LifeCheckRevivesPlayersBelowZero) {
  struct Case {
    int lives, opponentLives;
    bool result;
    int livesAfter, revivals;
  };
  // A negative count returns false and becomes the opponent's lives plus one (-1 against 2 gives
  // 3; -3 against 0 gives 1), counting one revival and one oneUp. A count of zero or more returns
  // true unchanged. Pending suicides are always cleared, and move to suicides only when there is
  // no revival.
  const Case kCases[] = {
      {-1, 2, false, 3, 1}, {-3, 0, false, 1, 1}, {0, 2, true, 0, 0}, {2, 1, true, 2, 0}};
  for (const Case& c : kCases) {
    match.lastScore[0].Clear();
    P(0).lives = c.lives;
    P(1).lives = c.opponentLives;
    P(0).pendingSuicides = 2;
    P(0).suicides = 0;
    P(0).oneUps = 0;
    EXPECT_EQ(match.LifeCheck(0), c.result) << c.lives;
    EXPECT_EQ(P(0).lives, c.livesAfter);
    EXPECT_EQ(P(0).shownLives, c.livesAfter);
    EXPECT_EQ(match.lastScore[0].negativeLives, c.revivals);
    EXPECT_EQ(P(0).oneUps, c.revivals);
    EXPECT_EQ(P(0).suicides, c.result ? 2 : 0);  // a revival forgets the pending suicides
    EXPECT_EQ(P(0).pendingSuicides, 0);
  }
}

TEST_F(MatchLives, ZeroLivesLoseAtTheNextFrameAndStopTheOtherPlayer) {
  P(0).lives = 0;
  int otherTimer = P(1).fallTimer;
  match.PlayersFrame();
  EXPECT_EQ(P(0).phase, phGameOver);
  EXPECT_EQ(gameState, gsGameSet);
  // Once the match is set, player 1's update never runs, in this frame or the next.
  EXPECT_EQ(P(1).fallTimer, otherTimer) << "player 1 did not run this frame";
  match.PlayersFrame();
  EXPECT_EQ(P(1).fallTimer, otherTimer);
}

TEST_F(MatchLives, BelowZeroComesBackWithOneMoreThanTheOpponent) {
  P(0).lives = -1;
  P(1).lives = 2;
  // The check at the start of the frame revives the seat with 2 + 1 lives.
  match.PlayersFrame();
  EXPECT_EQ(P(0).lives, 3);
  EXPECT_EQ(P(0).phase, phFalling);
  EXPECT_EQ(match.lastScore[0].negativeLives, 1);
}

TEST_F(MatchLives, ZeroLivesWaitForTheBlinkToEnd) {
  P(0).lives = 0;
  match.StartLivesBlink(0);
  // The blink lasts 200 frames, so 199 frames do not yet reach game over.
  for (int f = 0; f < 199; ++f) match.PlayersFrame();
  EXPECT_NE(P(0).phase, phGameOver);
  match.PlayersFrame();  // the blink ends in the frame's blink step, then the check
  EXPECT_EQ(P(0).phase, phGameOver);
}

TEST_F(MatchLives, DeathBelowZeroTakesTheOpponentsLivesPlusOne) {
  P(0).lives = -1;
  P(1).lives = 1;
  P(0).pendingSuicides = 1;
  match.Die(0);
  // Opponent 1 + 1 = 2 lives, and the pending suicide is dropped rather than counted.
  EXPECT_EQ(P(0).lives, 2);
  EXPECT_EQ(P(0).pendingSuicides, 0);
  EXPECT_EQ(P(0).suicides, 0);
  EXPECT_EQ(P(0).oneUps, 1);
  match.ResetField(0);
  P(0).lives = 2;
  P(0).pendingSuicides = 1;
  // A normal death with lives 2 counts the pending suicide.
  match.Die(0);
  EXPECT_EQ(P(0).suicides, 1);
}

TEST_F(MatchLives, LivesBlinkFor200Frames) {
  TPlayer& p = P(0);
  p.lives = 3;
  match.StartLivesBlink(0);
  EXPECT_EQ(p.savedLives, 3);
  bool sawHidden = false, sawShown = false;
  for (int f = 1; f < 200; ++f) {
    match.BlinkStep(0);
    ASSERT_EQ(p.livesBlinking, 1) << f;
    // While blinking, only 0 or the saved 3 is shown, never the live count.
    ASSERT_TRUE(p.shownLives == 0 || p.shownLives == 3);
    sawHidden |= p.shownLives == 0;
    sawShown |= p.shownLives == 3 && f > 10;
    if (f == 100) {
      // A second start does not restart the 200 frames. The lives change to 1 is what shows once
      // the blink ends.
      match.StartLivesBlink(0);  // a second start does not prolong it
      p.lives = 1;
    }
  }
  EXPECT_TRUE(sawHidden && sawShown);
  match.BlinkStep(0);
  EXPECT_EQ(p.livesBlinking, 0);
  EXPECT_EQ(p.shownLives, 1);
  EXPECT_EQ(p.savedLives, 0);
  EXPECT_TRUE(match.drawInfo.player[0].lives);
}

TEST_F(MatchLives, BombBarTetrisGivesALife) {
  FourRowsWithAShaft();
  // One Move down lands the bar and clears all four rows.
  Place(0, 7, 1, 4, 20);  // the bar stands in column 6, bomb on top
  match.Move(0, 0, 1);
  TPlayer& p = P(0);
  auto played = device.TakePlayed();
  EXPECT_NE(std::find(played.begin(), played.end(), "oneup"), played.end());
  EXPECT_EQ(p.lives, 4);
  EXPECT_EQ(p.oneUps, 1);
  EXPECT_EQ(p.oneUpMarker, 1);
  // The gained life starts the blink with the old count, 3, saved.
  EXPECT_EQ(p.livesBlinking, 1);
  EXPECT_EQ(p.savedLives, 3);
}

TEST_F(MatchLives, BombBarTetrisUnderExtraRulesSendsPenaltiesInstead) {
  settings.OptionWord |= optExtraRules;
  P(0).lives = 4;  // more than the three the match started with
  FourRowsWithAShaft();
  Place(0, 7, 1, 4, 20);
  std::fill(std::begin(P(0).dollarRows), std::end(P(0).dollarRows), 0);
  // The volley: Random(10) + 1 penalties, one Random(12) each.
  TRandom copy{rng.seed};
  int volley = static_cast<int>(copy.Random(10)) + 1;
  uint32_t seed = rng.seed;
  match.Move(0, 0, 1);
  // The seat already has more lives than the starting three, so the Tetris gives no life.
  EXPECT_EQ(P(0).lives, 4);
  EXPECT_EQ(P(0).oneUps, 0);
  // The volley and the four-row attack's pick; 1200 points cross no
  // 2000-point mark.
  EXPECT_EQ(rng.seed, After(seed, 1 + volley + 1));
}

TEST_F(MatchLives, BugModeGivesNoLifeWhileTheOpponentIsDying) {
  settings.OptionWord |= optBugMode;
  P(1).phase = phDying;
  FourRowsWithAShaft();
  Place(0, 7, 1, 4, 20);
  match.Move(0, 0, 1);
  // The sound still plays, but lives stay at 3.
  EXPECT_EQ(P(0).lives, 3);
  EXPECT_TRUE(Played("oneup"));
}
