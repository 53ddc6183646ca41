// The line quota reached: the field empties row by row from the top, then a
// fresh field starts with the same lives.
#include "match/match.h"
#include "match/player.h"

namespace {
constexpr long double kFieldClearRowMs = 4000.0L / 23.0L;
constexpr int kFieldClearSteps = 22;
}  // namespace

void TMatch::FieldClear(int i, int overshoot) {
  TPlayer& p = P(i);
  TPlayer& o = Opp(i);
  ++lastScore[i].clears;
  StopSound("pinch");
  PlaySound("clear");
  // Bug mode: an opponent that sits at zero lives loses right now.
  if (BugMode() && !NetGame && o.lives <= 0 && o.phase != phDying && LifeCheck(1 - i))
    gameSetRequest[1 - i] = 1;
  IgniteStep(i);
  PenaltyPassStep(i);
  PenaltyStartStep(i);
  p.fieldClearTimer = kFieldClearRowMs;
  p.fieldClearSteps = kFieldClearSteps;
  p.phase = phFieldClear;
  // Rows cleared beyond the quota come back tenfold on the opponent's quota.
  o.lineQuota += 10 * overshoot;
  drawInfo.player[1 - i].counters = true;
}

void TMatch::FieldClearStep(int i) {
  TPlayer& p = P(i);
  p.fieldClearTimer -= kFrameStepMs;
  if (p.fieldClearTimer >= 0.0L) return;
  p.fieldClearTimer = kFieldClearRowMs;
  --p.fieldClearSteps;
  if (p.fieldClearSteps < 1) {
    ResetField(i);
    return;
  }
  int row = kPlayRows - p.fieldClearSteps;
  for (int x = 1; x <= p.width; ++x) {
    p.display[CellAt(x, row)] = cellEmpty;
    p.collision[CellAt(x, row)] = 0;
  }
}
