// The dark field: the stack is hidden and a light sweeps the columns, lit
// from the top down to the first solid cell, so a player can feel out the
// height of one column at a time.
#include <algorithm>

#include "match/match.h"
#include "match/penalty.h"
#include "match/player.h"

namespace {
constexpr long double kSweepMs = 300.0L;
}

void TKura::Start(int i, int level) {
  if (!active) {
    lightColumn = 1;
    lightStep = 1;
    form.RequestPlayerRedraw(i);
  }
  StartTimed(level, 10, 35, 20);
  UpdateLightRow(i);
}

void TKura::Finish(int i) {
  FinishTimed(i);
  // The stack comes back into view.
  form.RequestPlayerRedraw(i);
}

void TKura::PassOn(int i) {
  int total = PassedDuration(i, 20);
  auto& theirs = static_cast<TKura&>(Theirs(i));
  theirs.lightColumn = 1;
  theirs.lightStep = 1;
  HandOver(i, total);
  theirs.UpdateLightRow(1 - i);
  form.RequestPlayerRedraw(1 - i);
}

void TKura::FrameStep(int i) {
  TPlayer& p = Me(i);
  sweepTimer -= kFrameStepMs;
  if (sweepTimer > 0.0L) return;
  sweepTimer = kSweepMs;
  lightColumn = static_cast<int8_t>(lightColumn + lightStep);
  if (lightColumn < 1 || lightColumn > p.width) {
    // Turn at the wall: ..., 9, 10, 9, 8, ...
    lightStep = static_cast<int8_t>(-lightStep);
    lightColumn = static_cast<int8_t>(lightColumn + 2 * lightStep);
  }
  UpdateLightRow(i);
}

void TKura::UpdateLightRow(int i) {
  TPlayer& p = Me(i);
  int col = std::clamp<int>(lightColumn, 1, kPlayCols);
  int top = p.columnTop[col];
  if (p.phase == phFalling && p.cellLists)
    for (const TBlockCell& c : p.Cells())
      if (p.x + c.cx == col) top = std::min(top, p.y + c.cy);
  int row = std::max(top - 1, 0);
  if (row != lightRow || lightColumn != prevColumn) form.drawInfo.player[i].light = true;
  lightRow = static_cast<int8_t>(row);
}
