// The instant penalties: a jolt to the falling block, or forced drops.
#include "match/match.h"
#include "match/penalty.h"
#include "match/player.h"

namespace {
constexpr int kRememberedKindTry = 20;  // this try puts the old kind back
constexpr int kPushLeftTry = 101;       // from this try on the block is pushed left first

void LoadKind(TMatch& m, TPlayer& p, int kind) {
  p.kind = kind;
  p.shape = m.blocks.Shape(kind);
  p.cellLists = &m.blocks.Cells(kind);
}
}  // namespace

void TPenaBlockChange::Start(int i, int) {
  TPlayer& p = Me(i);
  const int remembered = p.kind;
  const bool big = form.IsPenaltyActive(i, slotDai);
  form.drawInfo.BlockMoved(i);
  for (int attempt = 1;; ++attempt) {
    int kind = static_cast<int>(Random(7));
    if (big && Random(100) >= 60) kind = 11 + static_cast<int>(Random(6));
    if (attempt == kRememberedKindTry) kind = remembered;
    LoadKind(form, p, kind);
    if (attempt >= kPushLeftTry && !form.FitLeftOrDie(i)) return;
    if (form.Fits(i, 0, 0)) break;
  }
  if (p.isComputer) form.PlannerNewBlock(i);
}

void TPenaMove::Start(int i, int) {
  // One step, only when the whole move fits (Move makes no partial move).
  if (shift != 0) form.Move(i, shift, 0);
  shift = 0;
}

void TPenaRotate::Start(int i, int) {
  form.Rotate(i);
  if (Me(i).isComputer) form.PlannerNewBlock(i);
}

void TDance::Start(int i, int) {
  TPlayer& p = Me(i);
  p.Pena(slotBlockChange).startPending = 1;
  p.PenaMove().startPending = 1;
  p.PenaMove().shift = 5 - static_cast<int32_t>(Random(11));
}

void TPochi::Start(int i, int) {
  ++form.lastScore[1 - i].forcedDrops;
  form.HardDrop(i);
  --dropsLeft;
  if (dropsLeft > 0)
    startPending = 1;  // one drop a frame
  else
    dropsLeft = 0;
}

void TOchi::Start(int, int) {
  active = 1;
  form.PenaltyPanelsChanged();
}

void TOchi::Finish(int i) {
  TPena::Finish(i);
  active = 0;
}

void TOchi::PassOn(int i) {
  Finish(i);
  Theirs(i).active = 1;
  form.PenaltyPanelsChanged();
}
