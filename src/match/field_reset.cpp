// The start of every life: a fresh field, the first two blocks, and the
// summaries the collision and line tests read.
#include <algorithm>
#include <cstring>

#include "match/match.h"
#include "match/player.h"

namespace {
// Frame codes on the border, empty inside; the collision layer marks the border.
void ResetGrids(TPlayer& p) {
  // Fills every cell of the field, border included, on the display, collision and bomb layers;
  // corners are tested before edges, so each corner gets its corner code rather than a frame-row
  // or wall code.
  for (int x = 0; x < kFieldCols; ++x)
    for (int y = 0; y < kFieldRows; ++y) {
      bool border = x == 0 || x == kFieldCols - 1 || y == 0 || y == kFieldRows - 1;
      uint8_t code = cellEmpty;
      if (x == 0 && y == 0)
        code = cellCornerTopLeft;
      else if (x == kFieldCols - 1 && y == 0)
        code = cellCornerTopRight;
      else if (x == 0 && y == kFieldRows - 1)
        code = cellCornerBottomLeft;
      else if (x == kFieldCols - 1 && y == kFieldRows - 1)
        code = cellCornerBottomRight;
      else if (y == 0 || y == kFieldRows - 1)
        code = cellFrameRow;
      else if (x == 0 || x == kFieldCols - 1)
        code = cellWall;
      p.display[CellAt(x, y)] = code;
      // Only border cells collide, so moves and landings stop at the frame while the whole
      // interior starts empty.
      p.collision[CellAt(x, y)] = border ? 1 : 0;
      p.bombGrid[CellAt(x, y)] = 0;
    }
  // The next box gets the same frame pattern, with i as column and j as row.
  for (int i = 0; i < kNextBoxSize; ++i)
    for (int j = 0; j < kNextBoxSize; ++j) {
      uint8_t code = cellEmpty;
      if (i == 0 && j == 0)
        code = cellCornerTopLeft;
      else if (i == kNextBoxSize - 1 && j == 0)
        code = cellCornerTopRight;
      else if (i == 0 && j == kNextBoxSize - 1)
        code = cellCornerBottomLeft;
      else if (i == kNextBoxSize - 1 && j == kNextBoxSize - 1)
        code = cellCornerBottomRight;
      else if (j == 0 || j == kNextBoxSize - 1)
        code = cellFrameRow;
      else if (i == 0 || i == kNextBoxSize - 1)
        code = cellWall;
      p.nextBox[BoxAt(i, j)] = code;
    }
  // The bomb tops are not reset here; RecomputeSummaries rebuilds them at the end of ResetField.
  std::memset(p.bombNeighbourMap, 0, sizeof p.bombNeighbourMap);
  std::memset(p.blastedGrid, 0, sizeof p.blastedGrid);
}
}  // namespace

void TMatch::ResetField(int i) {
  TPlayer& p = P(i);
  // 1. Lives and the penalties that depend on the stock.
  LifeCheck(i);
  if (p.tetrisStock == 0)
    StartPenalty(i, slotOchi, 0);
  else
    FinishPenalty(i, slotOchi);
  if (IsPenaltyActive(i, slotSema)) FinishPenalty(i, slotSema);
  // The stock is counted as leftover here, before it is zeroed below.
  lastScore[i].leftoverStock += p.tetrisStock;
  // 2.
  p.phase = phFalling;
  p.fallTimer = p.fallInterval = kFallIntervalMs;
  // 3.
  ResetGrids(p);
  // 4.
  p.width = kPlayCols;
  p.spawnColumn = 3;
  p.spawnRow = 4;
  p.lineQuota = kLineQuota;
  p.descentRows = 0;
  p.tripleCount = 0;
  p.alive = 1;
  p.pendingIgnitions = 0;
  p.tetrisStock = 0;
  p.pinchOn = 0;
  p.dropRequested = 0;
  ResetPenalties(i);
  // 5.
  p.slideActive = p.hardDropSlide = 0;
  p.slideSteps = 0;
  p.hardDropDistance = 0;
  // Sixteen pixels per cell: spawn column 3 gives pixelX 48.
  p.pixelX = 16.0L * p.spawnColumn;
  p.pixelY = 16.0L * p.spawnRow;
  p.slideVX = p.slideVY = 0.0L;
  // 6.
  p.explosion = TExplosion{};
  std::fill(std::begin(p.clearedRows), std::end(p.clearedRows), -1);
  std::memset(p.dollarRows, 0, sizeof p.dollarRows);
  p.dollarRowCount = 1;
  // With a count of 1, exactly one free row in 10..23 gets a mark, unless all eleven tries hit
  // marked rows, and the shuffle timer restarts.
  PlaceDollarMarks(i);
  // 7.
  p.livesBlinking = 0;
  p.livesVisible = 1;
  p.shownLives = static_cast<uint8_t>(p.lives);
  // 8. The first spawn only pushes out the previous life's next block.
  Spawn(i);
  Spawn(i);
  // 9.
  RequestPlayerRedraw(i);
  // 10.
  RecomputeSummaries(i);
  // 11.
  if (p.isComputer) ResetPlanner(i);
}

// The top of a column is its highest colliding row in 1..kFieldRows-2; an empty column gets
// kFieldRows-1, the bottom frame row, so LandingRow still finds the floor there.
void TMatch::RecomputeColumnTops(int i) {
  TPlayer& p = P(i);
  for (int x = 1; x <= kPlayCols; ++x) {
    int top = kFieldRows - 1;
    for (int y = 1; y < kFieldRows - 1; ++y)
      if (p.collision[CellAt(x, y)]) {
        top = y;
        break;
      }
    p.columnTop[x] = static_cast<uint8_t>(top);
  }
}

// Only columns up to the current width are counted, matching LineCheck's full-row test against
// p.width.
void TMatch::RecomputeRowFill(int i) {
  TPlayer& p = P(i);
  for (int y = 1; y <= kPlayRows; ++y) {
    int n = 0;
    for (int x = 1; x <= p.width; ++x) n += p.collision[CellAt(x, y)] ? 1 : 0;
    p.rowFill[y] = static_cast<uint8_t>(n);
  }
}

// Counts skulls over all ten columns, even when the field is narrowed.
void TMatch::RecomputeSkullCount(int i) {
  TPlayer& p = P(i);
  for (int y = 1; y <= kPlayRows; ++y) {
    int n = 0;
    for (int x = 1; x <= kPlayCols; ++x) n += p.display[CellAt(x, y)] == cellSkull ? 1 : 0;
    p.skullCount[y] = static_cast<uint8_t>(n);
  }
}

void TMatch::RecomputeSummaries(int i) {
  RecomputeColumnTops(i);
  RecomputeRowFill(i);
  RebuildBombMaps(i);
  RecomputeSkullCount(i);
}
