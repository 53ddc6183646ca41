/*
 * Checks how each seat's pending key is used up when the match runs a frame. It covers moving,
 * turning and dropping while falling, keystroke counting and the play clock, the pause and
 * replay-mark keys, and stock actions that wait on the opponent. The MatchInput fixture adds Key,
 * which looks up the key bound to an action for a seat. Each test sets PlayerKey, runs
 * PlayersFrame or InputStep, then checks the piece, the score and whether the key was cleared or
 * left pending.
 */
#include "match_rig.h"
#include "platform/keys.h"

namespace {
class MatchInput : public MatchRig {
 protected:
  // Reads the binding from settings.KeyTable[action][seat]; seat 0 unless given.
  uint16_t Key(TKeyAction a, int seat = 0) { return settings.KeyTable[a][seat]; }
};
}  // namespace

TEST_F(MatchInput, SeatKeysMoveTurnAndDrop) {
  struct Case {
    TKeyAction action;
    int x, rotation;
    uint8_t phase;
  };
  // Every case starts from x 3 as set by Place, so Right gives 4, Left gives 2, and Rotate keeps x
  // 3 with rotation 1.
  const Case kCases[] = {{keyRight, 4, 0, phFalling},
                         {keyLeft, 2, 0, phFalling},
                         {keyRotate, 3, 1, phFalling},
                         {keyDrop, 3, 0, phFalling}};  // a short drop lands in the same frame
  for (const Case& c : kCases) {
    // Resets the field so the stack landed by an earlier case does not block the next one.
    match.ResetField(0);
    Place(0, 2, 0, 3, 10);
    P(0).PlayerKey = Key(c.action);
    match.PlayersFrame();
    // A drop lands the piece, so x and rotation are not checked; the landed cells are checked in
    // the bottom row instead.
    if (c.action == keyDrop) {
      EXPECT_EQ(Row(0, 23), "...###....");
      continue;
    }
    EXPECT_EQ(P(0).x, c.x) << c.action;
    EXPECT_EQ(P(0).rotation, c.rotation) << c.action;
    EXPECT_EQ(P(0).PlayerKey, 0);
  }
}

TEST_F(MatchInput, KeysCountAsKeystrokesExceptWhileDying) {
  // An unbound key still counts as a keystroke before it is cleared.
  P(0).PlayerKey = 'K';  // not bound: counted, then dropped
  match.lastScore[0].playSeconds = 5.0L;
  match.PlayersFrame();
  EXPECT_EQ(match.lastScore[0].keystrokes, 1);
  // The first key resets the preset 5 seconds, and this frame then adds one sixtieth, not 5 +
  // 1/60.
  EXPECT_EQ(match.lastScore[0].playSeconds, 1.0L / 60.0L) << "the first key restarts the clock";
  EXPECT_EQ(P(0).PlayerKey, 0);
  // While dying, the key is cleared but not counted, so keystrokes stays at 1.
  match.Die(0);
  P(0).PlayerKey = Key(keyRight);
  match.PlayersFrame();
  EXPECT_EQ(match.lastScore[0].keystrokes, 1);
  EXPECT_EQ(P(0).PlayerKey, 0);
}

TEST_F(MatchInput, SpacePausesAndOneMarksTheReplay) {
  int pauses = 0, marks = 0;
  // The handler sets gsPause itself, which is what later players in the same frame see.
  match.onPause = [&] {
    ++pauses;
    gameState = gsPause;
  };
  match.onMarkReplay = [&] { ++marks; };
  P(0).PlayerKey = '1';
  match.PlayersFrame();
  EXPECT_EQ(marks, 1);
  P(0).PlayerKey = VK_SPACE;
  match.PlayersFrame();
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(gameState, gsPause);
  // Paused mid-frame: the keys of later players in the frame are dropped unused.
  Place(1, 2, 0, 3, 10);
  P(1).PlayerKey = Key(keyRight, 1);
  match.PlayersFrame();
  // x stays at 3 because player 1's key was dropped, not used.
  EXPECT_EQ(P(1).x, 3);
  EXPECT_EQ(P(1).PlayerKey, 0);
}

TEST_F(MatchInput, KeysOutsideTheFallingPhaseAreDropped) {
  Place(0, 2, 0, 3, 10);
  P(0).phase = phLineClear;
  // Long timer so the line clear does not end within this frame.
  P(0).lineClearTimer = 1000.0L;
  P(0).PlayerKey = Key(keyRight);
  match.PlayersFrame();
  EXPECT_EQ(P(0).x, 3);
  EXPECT_EQ(P(0).PlayerKey, 0);
}

TEST_F(MatchInput, StockActionsWaitWhileTheOpponentIsBusy) {
  struct Case {
    TKeyAction action;
    int stock;
    uint8_t opponentPhase;
    bool pending;
    int stockAfter;
  };
  // Skull and take keep the key pending with the stock untouched while the opponent is dying or
  // clearing its field; with the opponent falling, take spends one (2 becomes 1). Lines spends its
  // stock even against a dying opponent. An empty stock drops the key with no effect.
  const Case kCases[] = {
      {keySkull, 1, phFalling, false, 0},   {keySkull, 1, phDying, true, 1},
      {keySkull, 1, phFieldClear, true, 1}, {keySkull, 0, phDying, false, 0},
      {keyTake, 2, phDying, true, 2},       {keyTake, 2, phFalling, false, 1},
      {keyLines, 1, phDying, false, 0},     {keyLines, 0, phFalling, false, 0},
  };
  for (const Case& c : kCases) {
    P(0).tetrisStock = c.stock;
    P(1).phase = c.opponentPhase;
    // Long timers keep the opponent in its phase for the whole step.
    P(1).dyingTimer = P(1).fieldClearTimer = 5000.0L;
    P(0).PlayerKey = Key(c.action);
    match.InputStep(0);
    EXPECT_EQ(P(0).PlayerKey != 0, c.pending) << c.action << " stock " << c.stock;
    EXPECT_EQ(P(0).tetrisStock, c.stockAfter) << c.action << " stock " << c.stock;
    // Clears any key left pending so it does not carry into the next case.
    P(0).PlayerKey = 0;
  }
}
