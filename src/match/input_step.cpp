// One frame of a player's keys: the pending key moves, turns or drops the
// block, spends the Tetris stock, pauses the game or marks the replay.
#include "app/game_state.h"
#include "match/match.h"
#include "match/player.h"
#include "platform/keys.h"

void TMatch::InputStep(int i) {
  TPlayer& p = P(i);
  const uint16_t k = p.PlayerKey;
  if (k == 0) return;
  if (p.phase != phDying) {
    TLastScore& s = lastScore[i];
    if (s.keystrokes == 0) s.playSeconds = 0.0L;  // the clock starts with the first key
    ++s.keystrokes;
  }
  if (host.gameState != gsPlay) {
    p.PlayerKey = 0;
    return;
  }
  if (k == '1' && onMarkReplay) onMarkReplay();
  if (k == VK_SPACE && onPause) onPause();
  if (p.phase != phFalling) {
    p.PlayerKey = 0;
    return;
  }
  const TKeyTable& keys = host.settings.KeyTable;
  auto is = [&](TKeyAction a) { return k == keys[a][i]; };
  bool steering = is(keyRight) || is(keyLeft) || is(keySlow);
  if ((IsPenaltyActive(i, slotGokyukei) && !steering) ||
      (IsPenaltyActive(i, slotMushi) && !MushiLetsKeyThrough(i))) {
    p.PlayerKey = 0;
    return;
  }
  // The Tetris consumption actions that hit the opponent wait while its field
  // is dying or being cleared.
  bool opponentBusy = Opp(i).phase == phDying || Opp(i).phase == phFieldClear;
  if (is(keyRight)) {
    Move(i, 1, 0);
  } else if (is(keyLeft)) {
    Move(i, -1, 0);
  } else if (is(keySlow)) {
    p.fallTimer = p.fallInterval;
    Move(i, 0, 1);
  } else if (is(keyDrop)) {
    HardDrop(i);
  } else if (is(keyRotate)) {
    Rotate(i);
  } else if (is(keyLines)) {
    if (p.tetrisStock > 0) {
      --p.tetrisStock;
      drawInfo.player[i].counters = true;
      AddDollarMarks(i);
    }
  } else if (is(keySkull)) {
    if (p.tetrisStock > 0) {
      if (opponentBusy) return;  // the key stays pending
      --p.tetrisStock;
      drawInfo.player[i].counters = true;
      SendSkull(i);
    }
  } else if (is(keyTake)) {
    if (p.tetrisStock > 0) {
      if (opponentBusy) return;
      --p.tetrisStock;
      drawInfo.player[i].counters = true;
      TakeBlock(i);
    }
  }
  p.PlayerKey = 0;
}
