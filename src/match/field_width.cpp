// Narrowing the field and giving it back its ten columns.
#include "match/match.h"
#include "match/player.h"

namespace {
// The right-hand wall of the field in column x, corners included.
void RightWall(TPlayer& p, int x) {
  for (int y = 0; y < kFieldRows; ++y) {
    p.display[CellAt(x, y)] = y == 0                ? cellCornerTopRight
                              : y == kFieldRows - 1 ? cellCornerBottomRight
                                                    : cellWall;
    p.collision[CellAt(x, y)] = 1;
  }
}
}  // namespace

bool TMatch::FitLeftOrDie(int i) {
  TPlayer& p = P(i);
  for (int offset = 0; offset >= -9; --offset)
    if (Fits(i, offset, 0)) {
      p.x += offset;
      p.pixelX = 16.0L * p.x;
      drawInfo.BlockMoved(i);
      if (p.isComputer) PlannerNewBlock(i);
      return true;
    }
  Die(i);
  return false;
}

void TMatch::BuildNarrowWall(int i) {
  TPlayer& p = P(i);
  const int wall = p.width + 1;
  RightWall(p, wall);
  for (int y = 0; y < kFieldRows; ++y) {
    p.bombGrid[CellAt(wall, y)] = 0;
    for (int x = wall + 1; x < kFieldCols; ++x) {
      p.display[CellAt(x, y)] = cellEmpty;
      p.collision[CellAt(x, y)] = 0;
      p.bombGrid[CellAt(x, y)] = 0;
    }
  }
  for (int x = wall; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y) p.blastedGrid[AreaAt(x, y)] = 0;
  // The light of a dark field starts again from the left.
  TKura& kura = p.Kura();
  kura.lightColumn = 1;
  kura.lightStep = 1;
  WidthChanged(i);
  FitLeftOrDie(i);
}

void TMatch::RestoreFullWidth(int i) {
  TPlayer& p = P(i);
  // The temporary wall goes, the frame rows run the full width again.
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y : {0, kFieldRows - 1}) {
      p.display[CellAt(x, y)] = cellFrameRow;
      p.collision[CellAt(x, y)] = 1;
    }
    for (int y = 1; y <= kPlayRows; ++y)
      if (p.display[CellAt(x, y)] == cellWall) {
        p.display[CellAt(x, y)] = cellEmpty;
        p.collision[CellAt(x, y)] = 0;
      }
  }
  RightWall(p, kFieldCols - 1);
  p.width = kPlayCols;
  WidthChanged(i);
}

void TMatch::WidthChanged(int i) {
  TPlayer& p = P(i);
  // The right-hand player's field keeps its right edge where it was.
  p.fieldOriginX = i == 1 ? p.fieldOriginX2 + (kPlayCols - p.width) * 16 : p.fieldOriginX2;
  RecomputeSummaries(i);
  RebuildBombMaps(i);
  drawInfo.ForgetDrawnBlock(i);
  RequestFullRedraw();
  if (p.isComputer) PlannerNewBlock(i);
}
