// Writing the falling block into the field, and the pinch warning.
#include <algorithm>

#include "match/match.h"
#include "match/player.h"

// Each cell of the falling block goes into the display and collision grids, updating column tops,
// skull counts and bomb maps, and then the pinch sound is checked.
void TMatch::Lock(int i) {
  TPlayer& p = P(i);
  bool dark = IsPenaltyActive(i, slotKura);
  for (const TBlockCell& c : p.Cells()) {
    int X = p.x + c.cx, Y = p.y + c.cy;
    // Under the dark penalty, locked cells are not handed to the renderer.
    if (!dark)
      drawInfo.player[i].lockedCells.push_back(
          {static_cast<uint8_t>(X), static_cast<uint8_t>(Y), c.code});
    if (c.code == cellSkull) ++p.skullCount[Y];
    // The display code comes from the shape table for the current rotation, not from c.code, which
    // is tested only for skulls.
    p.display[CellAt(X, Y)] = p.shape.codes[p.rotation][c.cx][c.cy];
    p.collision[CellAt(X, Y)] = 1;
    if (Y < p.columnTop[X]) p.columnTop[X] = static_cast<uint8_t>(Y);
    if (p.display[CellAt(X, Y)] == cellBomb) {
      MarkBombNeighbours(i, X, Y);
      p.bombGrid[CellAt(X, Y)] = 1;
    }
  }
  // Pinch: the stack has risen above row 11.
  int m = kPlayRows;
  for (int x = 1; x <= p.width; ++x) m = std::min<int>(m, p.columnTop[x]);
  // The sound changes only when the state flips, so it starts or stops once per crossing.
  if (m < 11 && !p.pinchOn) {
    p.pinchOn = 1;
    PlaySound("pinch");
  } else if (m >= 11 && p.pinchOn) {
    p.pinchOn = 0;
    StopSound("pinch");
  }
}
