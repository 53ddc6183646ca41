// Moving and turning the falling block, and landing it when it cannot fall.
#include "match/match.h"
#include "match/player.h"

bool TMatch::Fits(int i, int dx, int dy) {
  TPlayer& p = P(i);
  for (const TBlockCell& c : p.Cells()) {
    int X = p.x + c.cx + dx, Y = p.y + c.cy + dy;
    if (X < 1 || X > p.width || Y < 1 || Y > kPlayRows) return false;
    if (p.collision[CellAt(X, Y)]) return false;
  }
  return true;
}

void TMatch::Move(int i, int dx, int dy) {
  TPlayer& p = P(i);
  drawInfo.BlockMoved(i);
  if (Fits(i, dx, dy)) {
    p.x += dx;
    p.y += dy;
    p.pixelX = 16.0L * p.x;
    p.pixelY = 16.0L * p.y;
    PostMoveChecks(i);
    if (dy > 0) {
      p.descentRows += dy;
      GokyukeiDescended(i, dy);
    }
  } else if (dy > 0) {
    // Landed.
    Lock(i);
    PenaltyLandingHook(i);
    if (LineCheck(i)) {
      LineClear(i);
      p.phase = phLineClear;
    } else {
      Spawn(i);
    }
  }
}

void TMatch::PostMoveChecks(int i) {
  TPlayer& p = P(i);
  if (p.shape.hasBomb && BombContact(i, p.x, p.y)) {
    Lock(i);
    RecomputeRowFill(i);  // no line check: keep the row counts true
    StartExplosion(i);
    Spawn(i);
  }
  if (IsPenaltyActive(i, slotKura)) KuraPostMove(i);
  if (p.dropRequested) {
    p.dropRequested = 0;
    HardDrop(i);
  }
}

void TMatch::Rotate(int i) {
  TPlayer& p = P(i);
  int r = (p.rotation + 1) % kRotations;
  // No kicks; only the grid and the collision layer are tested, not the width.
  for (const TBlockCell& c : p.CellsOf(r)) {
    int X = p.x + c.cx, Y = p.y + c.cy;
    // A block pushed against the left wall or the top may have its box partly
    // outside the grid; such cells are refused rather than read outside it.
    if (X < 0 || Y < 0 || X >= kFieldCols || Y >= kFieldRows) return;
    if (p.collision[CellAt(X, Y)]) return;
  }
  p.rotation = r;
  drawInfo.BlockMoved(i);
  PostMoveChecks(i);
}
