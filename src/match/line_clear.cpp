// Full rows: finding them after a landing, removing them, and what a clear
// is worth.
#include <algorithm>
#include <functional>
#include <string>

#include "match/match.h"
#include "match/player.h"

namespace {
// Removes the given rows from one layer over columns 1..width: every row
// above a removed row moves down by the number of removed rows below it.
template <typename IndexFn>
void DropRows(uint8_t* layer, IndexFn at, int width, const bool removed[], uint8_t empty) {
  for (int x = 1; x <= width; ++x) {
    int dst = kPlayRows;
    for (int src = kPlayRows; src >= 1; --src) {
      if (removed[src]) continue;
      layer[at(x, dst)] = layer[at(x, src)];
      --dst;
    }
    for (; dst >= 1; --dst) layer[at(x, dst)] = empty;
  }
}
}  // namespace

bool TMatch::LineCheck(int i) {
  TPlayer& p = P(i);
  int count = 0;
  for (const TBlockCell& c : p.Cells()) {
    int X = p.x + c.cx, Y = p.y + c.cy;
    // Only cells within the field width fill a row; a block turned past a
    // narrowed width does not complete rows it has no cell of its own in.
    if (X < 1 || X > p.width) continue;
    if (++p.rowFill[Y] == p.width && count < 5) p.clearedRows[count++] = Y;
  }
  // A row can also have filled up without a landing: a narrowing wall cuts
  // the field down to its full part, or a blast throws in its last cell.
  // It clears with the next landing instead of staying full for ever.
  for (int y = 1; y <= kPlayRows && count < 4; ++y)
    if (p.rowFill[y] >= p.width &&
        std::find(p.clearedRows, p.clearedRows + count, y) == p.clearedRows + count)
      p.clearedRows[count++] = y;
  std::sort(p.clearedRows, p.clearedRows + 4, std::greater<int32_t>());
  if (count == 0) return false;
  if (count == 4) {
    ++p.tetrisStock;
    ++p.tetrisCount;
    p.lineClearTimer = 150.0L;
  } else if (count == 3) {
    ++p.tripleCount;
    p.lineClearTimer = 400.0L / 3.0L;
  } else {
    p.lineClearTimer = 250.0L / 3.0L;
  }
  return true;
}

void TMatch::LineClear(int i) {
  TPlayer& p = P(i);
  TPlayer& o = Opp(i);
  // 1. Remove the rows from the four layers.
  bool removed[kFieldRows] = {};
  int n = 0;
  for (int k = 0; k < 4; ++k)
    if (p.clearedRows[k] >= 0) {
      removed[p.clearedRows[k]] = true;
      ++n;
    }
  p.lineQuota -= n;
  DropRows(p.collision, CellAt, p.width, removed, 0);
  DropRows(p.display, CellAt, p.width, removed, cellEmpty);
  DropRows(p.bombGrid, CellAt, p.width, removed, 0);
  DropRows(p.blastedGrid, AreaAt, p.width, removed, 0);
  for (int x = 1; x <= kPlayCols; ++x) p.columnTop[x] = static_cast<uint8_t>(p.columnTop[x] + n);
  // 2.
  PlaySound("vanish" + std::to_string(5 - n));
  // 3. A Tetris made with the bomb bar is worth a life, or under the extra
  // rules, when the player already has more than it started with, a volley
  // of penalties for the opponent.
  if (n == 4 && p.kind == 7) {
    if (p.lives > host.settings.LivesOption && host.settings.Option(optExtraRules)) {
      int volley = static_cast<int>(host.rng.Random(10)) + 1;
      for (int k = 0; k < volley; ++k) GiveRandomPenalty(1 - i);
    } else {
      OneUp(i);
      PlaySound("oneup");
    }
  }
  // 4.-6.
  if (n == 4 && IsPenaltyActive(i, slotOchi)) PassOchi(i);
  SettleSkullRows(i, n);
  IgniteClearedDollarRows(i);
  // 7.
  Score(i, n, 0);
  // 8.
  if (o.alive) {
    LineAttack(i, n);
    if (p.lineQuota <= 0) {
      PochiAddDrop(1 - i);
      if (p.tetrisStock == 0) StartPenalty(i, slotOchi, 1);
    }
  }
  // 9.
  RebuildBombMaps(i);
  StartTouchingBombs(i);
  RecomputeRowFill(i);
  RecomputeSkullCount(i);
  RecomputeColumnTops(i);
}

void TMatch::LineClearStep(int i) {
  TPlayer& p = P(i);
  p.lineClearTimer -= kFrameStepMs;
  if (p.lineClearTimer >= 0.0L) return;
  p.lineClearTimer = 250.0L / 3.0L;
  drawInfo.FieldChanged(i);
  drawInfo.ForgetDrawnBlock(i);
  drawInfo.player[i].counters = true;
  std::fill(std::begin(p.clearedRows), std::end(p.clearedRows), -1);
  if (p.lineQuota > 0)
    Spawn(i);
  else
    FieldClear(i, -p.lineQuota);
}

void TMatch::Score(int i, int kind, int amount) {
  static constexpr int kClearPoints[5] = {0, 40, 100, 300, 1200};
  TPlayer& p = P(i);
  int old = p.score;
  p.score += kind == 0 ? amount : kClearPoints[kind];
  if (p.score / 2000 > old / 2000) GiveRandomPenalty(1 - i);
}

void TMatch::GiveRandomPenalty(int i) {
  int slot = static_cast<int>(host.rng.Random(12));
  MarkPenaltyStart(i, slot, 0);
}
