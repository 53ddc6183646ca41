// Redraw requests of the play screen: whatever the match changes visibly is
// flagged here, and the renderer repaints just that once per tick.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "match/player.h"

// A cell written into the field by a lock.
struct TDrawCell {
  uint8_t x, y, code;
};
// A cell hit by an explosion.
struct TDrawPoint {
  uint8_t x, y;
};

struct TPlayerDrawInfo {
  bool eraseBlock = false;  // erase the falling block where it was last drawn
  bool drawBlock = false;   // draw it where it is now
  // The falling block as last drawn; kind kNoDrawnKind when nothing is drawn.
  long double lastPixelX = 0.0L, lastPixelY = 0.0L;
  uint8_t lastKind = kNoDrawnKind;
  uint8_t lastRotation = 0;
  bool nextBox = false;                // repaint the next-box interior
  bool fieldInterior = false;          // erase the interior (red while the dying field flashes)
  bool fieldCells = false;             // draw the occupied cells
  bool walls = false;                  // side walls with the `$` marks
  bool wholeField = false;             // interior, cells and walls together
  std::vector<TDrawCell> lockedCells;  // added by every lock
  bool lockedCellsSuppressed = false;  // skip drawing the list this frame
  std::vector<TDrawPoint> blastedCells;
  bool explosionCells = false;  // redraw every blasted cell with the fire pattern
  bool counters = false;        // Tetris stock, triples, line quota
  bool lives = false;
  bool penaltyPanel = false;
  bool penaltyRow[kPenaltySlots] = {};         // rows 5..12, normal
  bool penaltyRowHighlit[kPenaltySlots] = {};  // rows 5..12, highlighted
  bool light = false;                          // the darkness penalty's light moved
  bool chatBubble = false;
};

struct TDrawInfo {
  bool fullRedraw = false;
  std::array<TPlayerDrawInfo, 2> player;

  // The falling block moved.
  void BlockMoved(int i) { player[i].eraseBlock = player[i].drawBlock = true; }
  // The stack changed: interior, cells, walls and the block on top.
  void FieldChanged(int i) {
    auto& p = player[i];
    p.fieldInterior = p.fieldCells = p.walls = p.drawBlock = true;
  }
  // The cells under the last drawn block now belong to the stack: never erase them.
  void ForgetDrawnBlock(int i) { player[i].lastKind = kNoDrawnKind; }
};
