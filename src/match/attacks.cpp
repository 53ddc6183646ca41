// What a clear does to the other field: skull rows that cost a life, `$`
// rows that light penalties for throwing, and the line attacks.
#include "app/game_state.h"
#include "match/match.h"
#include "match/penalty.h"
#include "match/player.h"

namespace {
constexpr int kFirstLightable = slotChika;

// The active, unlit penalties of a player that can be lit for throwing.
int LightableCount(const TPlayer& p) {
  int n = 0;
  for (int k = kFirstLightable; k < kPenaltySlots; ++k)
    if (p.Pena(k).active && !p.Pena(k).lit) ++n;
  return n;
}

TPena& NthLightable(const TPlayer& p, int nth) {
  for (int k = kFirstLightable; k < kPenaltySlots; ++k)
    if (p.Pena(k).active && !p.Pena(k).lit && --nth == 0) return p.Pena(k);
  return p.Pena(kPenaltySlots - 1);  // not reached: nth is within the count
}
}  // namespace

void TMatch::IgniteStep(int i) {
  TPlayer& p = P(i);
  if (p.pendingIgnitions <= 0) return;
  // Our own penalty is lit to go to the opponent; failing that, the
  // opponent's is lit to come to us.
  const int sides[2] = {i, 1 - i};
  for (int side : sides) {
    if (NetGame && side != i) break;
    TPlayer& holder = P(side);
    int count = LightableCount(holder);
    if (count == 0) continue;
    if (Opp(side).alive) {
      TPena& pena = NthLightable(holder, static_cast<int>(host.rng.Random(count)) + 1);
      pena.lit = 1;
      PlaySound("Pena1");
      PenaltyPanelsChanged();
    }
    --p.pendingIgnitions;
    return;
  }
  if (NetGame) return;  // tried again on a later frame
  if (host.rng.Random(2) == 0) GiveRandomPenalty(1 - i);
  p.pendingIgnitions = 0;
}

void TMatch::LoseLifeToSkull(int i) {
  TPlayer& p = P(i);
  --p.lives;
  StartLivesBlink(i);
  lastScore[i].perfect = 0;
  drawInfo.player[i].lives = true;
}

void TMatch::SettleSkullRows(int i, int rows) {
  TPlayer& p = P(i);
  TPlayer& o = Opp(i);
  const bool barTetris = rows == 4 && p.kind == 7;
  bugKillCount = 0;
  for (int k = 0; k < 4; ++k) {
    int row = p.clearedRows[k];
    if (row < 1 || p.skullCount[row] % 2 == 0) continue;
    if (p.dollarRows[row]) {
      // A kill: the opponent pays.
      LoseLifeToSkull(1 - i);
      ++p.skullKills;
      PlaySound("kill");
      if (o.phase == phDying) {
        if (o.lives == 0) gameSetRequest[1 - i] = 1;
        if (BugMode() && ++bugKillCount >= 2) BugCountdown = 2;
      }
    } else if (!barTetris) {
      LoseLifeToSkull(i);
      ++p.pendingSuicides;
    }
  }
}

void TMatch::IgniteClearedDollarRows(int i) {
  TPlayer& p = P(i);
  int marked = 0;
  for (int k = 0; k < 4; ++k)
    if (p.clearedRows[k] >= 0 && p.dollarRows[p.clearedRows[k]]) ++marked;
  if (marked == 0) return;
  p.dollarRowCount = 1;
  PlaceDollarMarks(i);
  p.pendingIgnitions = marked;
  IgniteStep(i);
  PenaltyPassStep(i);
}

void TMatch::LineAttack(int i, int rows) {
  const int o = 1 - i;
  TPlayer& opp = P(o);
  switch (rows) {
    case 1:
      if (host.rng.Random(3) == 0) {
        MarkPenaltyStart(o, slotRotate, 1);
      } else {
        opp.PenaMove().shift = 1 - 2 * static_cast<int32_t>(host.rng.Random(2));
        MarkPenaltyStart(o, slotMove, 1);
      }
      break;
    case 2: {
      PlaceDollarMarks(o);
      // Bug mode: the octopus block against a wall can freeze the game.
      bool octopusAtWall = opp.kind == 8 && (opp.x < 2 || opp.x >= opp.width - 1);
      if (BugMode() && octopusAtWall && host.rng.Random(2) == 1) {
        host.gameState = gsFrozen;
        break;
      }
      if (opp.phase == phFalling) {
        MarkPenaltyStart(o, slotBlockChange, 1);
        opp.PenaMove().shift = 4 - static_cast<int32_t>(host.rng.Random(9));
        MarkPenaltyStart(o, slotMove, 1);
      }
      break;
    }
    case 3:
      if (host.rng.Random(2) == 0) {
        if (opp.alive && host.rng.Random(2) == 0) MarkPenaltyStart(o, slotBlockChange, 1);
        PochiAddDrop(o);
      } else {
        MarkPenaltyStart(o, slotChika, 1);
      }
      break;
    case 4:
      MarkPenaltyStart(o, slotKura + static_cast<int>(host.rng.Random(6)), 1);
      break;
    default:
      break;
  }
}
