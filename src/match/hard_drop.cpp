// The hard drop: where the block will land, the fast slide down to it, and
// the landing at the end of the slide. Plain slides animate a block moved by
// the network peer.
#include <algorithm>

#include "match/match.h"
#include "match/player.h"

namespace {
constexpr long double kDropSpeed = 80.0L;  // pixels per frame
}

int TMatch::LandingRow(int i, bool& hit) {
  TPlayer& p = P(i);
  // 1. From the column tops, stopping early above a bomb's neighbourhood.
  int best = kFieldRows - 1;
  hit = false;
  for (const TBlockCell& c : p.Cells()) {
    int X = p.x + c.cx;
    if (X < 1 || X > kPlayCols) continue;
    int d = p.columnTop[X] - c.cy;
    if (d < best) {
      best = d;
      hit = false;
    }
    if (c.code == cellBomb) {
      int q = p.bombTop[X] - c.cy + 1;
      if (best >= q) {
        hit = true;
        best = q;
      }
    }
  }
  // 2. Nothing overhangs the block: the tops decide.
  if (best - 1 >= p.y) return std::max(best - 1, 1);
  // 3. Under an overhang: walk down row by row. Only a contact found on the
  // way counts as a hit; what the column tops said above is about another row.
  hit = false;
  int y = p.y;
  for (;;) {
    bool fits = true;
    for (const TBlockCell& c : p.Cells()) {
      int X = p.x + c.cx, Y = y + 1 + c.cy;
      if (X > kFieldCols - 1 || Y > kFieldRows - 1 || p.collision[CellAt(X, Y)]) {
        fits = false;
        break;
      }
    }
    if (!fits) return y;
    ++y;
    if (BombContact(i, p.x, y)) {
      hit = true;
      return y;
    }
  }
}

void TMatch::HardDrop(int i) {
  TPlayer& p = P(i);
  PlaySound(i == 0 ? "fall1" : "fall2");
  if (p.slideActive) {
    // Served by the next block's first successful move or rotation.
    p.dropRequested = 1;
    return;
  }
  bool hit;
  int landing = LandingRow(i, hit);
  StartHardDropSlide(i, landing - p.y);
}

void TMatch::StartHardDropSlide(int i, int distance) {
  TPlayer& p = P(i);
  p.hardDropDistance = static_cast<uint8_t>(distance);
  p.slideActive = 1;
  p.hardDropSlide = 1;
  p.slideVX = 0.0L;
  p.slideVY = kDropSpeed;
  p.slideSteps = static_cast<int8_t>(16 * p.hardDropDistance / 80 - 1);
  p.phase = phSlide;
}

void TMatch::StartPlainSlide(int i, int dx, int dy) {
  TPlayer& p = P(i);
  p.slideActive = 1;
  p.hardDropSlide = 0;
  p.slideDx = static_cast<int8_t>(dx);
  p.slideDy = static_cast<int8_t>(dy);
  p.slideVX = 8.0L * dx;
  p.slideVY = 8.0L * dy;
  p.slideSteps = 1;
  p.phase = phSlide;
}

void TMatch::SlideStep(int i) {
  TPlayer& p = P(i);
  if (!p.slideActive) return;
  drawInfo.BlockMoved(i);
  p.pixelX += p.slideVX;
  p.pixelY += p.slideVY;
  --p.slideSteps;
  if (p.slideSteps > 0) return;
  if (p.hardDropSlide) {
    HardDropLanding(i);
    return;
  }
  p.x += p.slideDx;
  p.y += p.slideDy;
  p.pixelX = 16.0L * p.x;
  p.pixelY = 16.0L * p.y;
  p.slideActive = 0;
  p.phase = phFalling;
}

void TMatch::HardDropLanding(int i) {
  TPlayer& p = P(i);
  bool hit;
  p.y = LandingRow(i, hit);
  p.pixelY = 16.0L * p.y;
  p.slideActive = p.hardDropSlide = 0;
  Lock(i);
  int rows = 2 * p.hardDropDistance;
  GokyukeiDescended(i, rows);
  p.descentRows += rows;
  PenaltyLandingHook(i);
  if (hit) {
    RecomputeRowFill(i);  // no line check: keep the row counts true
    LocateBombHit(i);
    StartExplosion(i);
    Spawn(i);
  } else if (LineCheck(i)) {
    LineClear(i);
    p.phase = phLineClear;
  } else {
    Score(i, 0, p.hardDropDistance);
    Spawn(i);
  }
  p.hardDropDistance = 0;
}
