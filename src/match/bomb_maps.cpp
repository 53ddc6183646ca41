// Where the field's bombs lie and what touches them: the neighbourhood map
// around every bomb, the bomb tops a hard drop stops at, the touch test of a
// falling bomb and the search for bombs brought together by a clear.
#include <algorithm>
#include <cstring>

#include "match/match.h"
#include "match/player.h"

namespace {
// Marks the eight cells around the bomb at (x, y) and lowers the bomb tops
// of its three columns to the row just above it.
void MarkAround(TPlayer& p, int x, int y) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if ((dx || dy) && TMatch::InPlayArea(x + dx, y + dy))
        p.bombNeighbourMap[AreaAt(x + dx, y + dy)] = 1;
  if (y - 1 < 1) return;
  for (int X = std::max(x - 1, 1); X <= std::min(x + 1, kPlayCols); ++X)
    p.bombTop[X] = static_cast<uint8_t>(std::min<int>(p.bombTop[X], y - 1));
}

// Records (x, y) as bomb A and the first field bomb around it as bomb B,
// looking column by column, top to bottom; B stays (0, 0) when there is none.
void RecordBombPair(TPlayer& p, int x, int y) {
  TExplosion& e = p.explosion;
  e.bombAX = x;
  e.bombAY = y;
  e.bombBX = e.bombBY = 0;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      int X = x + dx, Y = y + dy;
      if ((dx || dy) && TMatch::InPlayArea(X, Y) && p.bombGrid[CellAt(X, Y)]) {
        e.bombBX = X;
        e.bombBY = Y;
        return;
      }
    }
}

// The first bomb cell of the falling block, its box at (boxX, boxY), that
// lies in a bomb's neighbourhood.
bool FindTouchingCell(const TPlayer& p, int boxX, int boxY, int& x, int& y) {
  for (const TBlockCell& c : p.Cells()) {
    int X = boxX + c.cx, Y = boxY + c.cy;
    if (c.code == cellBomb && TMatch::InPlayArea(X, Y) && p.bombNeighbourMap[AreaAt(X, Y)]) {
      x = X;
      y = Y;
      return true;
    }
  }
  return false;
}
}  // namespace

bool TMatch::BombContact(int i, int boxX, int boxY) {
  TPlayer& p = P(i);
  int x, y;
  if (!p.shape.hasBomb || !FindTouchingCell(p, boxX, boxY, x, y)) return false;
  RecordBombPair(p, x, y);
  return true;
}

void TMatch::LocateBombHit(int i) {
  TPlayer& p = P(i);
  int x, y;
  if (FindTouchingCell(p, p.x, p.y, x, y)) {
    RecordBombPair(p, x, y);
    return;
  }
  // The drop promised a hit the landed block does not make: its own first
  // bomb goes off, so the explosion never starts from a stale place.
  for (const TBlockCell& c : p.Cells())
    if (c.code == cellBomb && TMatch::InPlayArea(p.x + c.cx, p.y + c.cy)) {
      RecordBombPair(p, p.x + c.cx, p.y + c.cy);
      return;
    }
}

void TMatch::MarkBombNeighbours(int i, int x, int y) {
  MarkAround(P(i), x, y);
}

void TMatch::RebuildBombMaps(int i) {
  TPlayer& p = P(i);
  std::memset(p.bombNeighbourMap, 0, sizeof p.bombNeighbourMap);
  std::fill(std::begin(p.bombTop), std::end(p.bombTop), kFieldRows - 1);
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y)
      if (p.bombGrid[CellAt(x, y)]) MarkAround(p, x, y);
}

void TMatch::StartTouchingBombs(int i) {
  TPlayer& p = P(i);
  // Every bomb next to another goes off; each one restarts the explosion
  // from itself and brings a new block.
  for (int x = 1; x <= p.width; ++x)
    for (int y = 1; y <= kPlayRows; ++y)
      if (p.bombGrid[CellAt(x, y)] && p.bombNeighbourMap[AreaAt(x, y)]) {
        RecordBombPair(p, x, y);
        StartExplosion(i);
        Spawn(i);
      }
}
