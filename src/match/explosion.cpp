// A running explosion: it starts on two touching bombs, spreads to one cell
// of the field at a time, throwing the blasted blocks onto the opponent's
// stack, burns out and finally leaves holes where the fire was.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "match/match.h"
#include "match/player.h"

namespace {
constexpr long double kSpreadMs = 200.0L;
constexpr long double kFireMs = 140.0L / 3.0L;
constexpr int kMaxRing = 23;
constexpr int kMaxBlasts = 100;
constexpr uint8_t kFireTicks = 20;
constexpr int32_t kFirstFireFrame = 35, kLastFireFrame = 39;

// Blasts a bomb adds or starts with: 1..30.
int BlastRoll(TRandom& rng) {
  return static_cast<int>(rng.Random(30)) + 1;
}
}  // namespace

void TMatch::StartExplosion(int i) {
  TPlayer& p = P(i);
  TExplosion& e = p.explosion;
  ++lastScore[i].explosions;
  PlaySound("explosion1");
  e.active = 1;
  e.phase = 0;  // a new explosion spreads again even if the last one was burning out
  PausePlanner(i);
  e.blastsLeft = static_cast<uint8_t>(BlastRoll(host.rng));
  e.timer = kSpreadMs;
  e.centreX = e.bombAX;
  e.centreY = e.bombAY;
  BlastCell(i, e.bombAX, e.bombAY);
  BlastCell(i, e.bombBX, e.bombBY);
}

void TMatch::BlastCell(int i, int x, int y) {
  if (!InPlayArea(x, y)) return;
  TPlayer& p = P(i);
  // The cell keeps its place in the stack until the cleanup; it only burns.
  p.display[CellAt(x, y)] = cellBlasted;
  p.blastedGrid[AreaAt(x, y)] = 1;
  drawInfo.player[i].blastedCells.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y)});
}

void TMatch::ExplosionStep(int i) {
  TPlayer& p = P(i);
  TExplosion& e = p.explosion;
  e.timer -= kFrameStepMs;
  if (e.timer >= 0.0L) return;
  if (e.phase == 1) {
    // Burning out: the fire flickers through its five pictures, then goes.
    e.timer = kFireMs;
    if (e.blastsLeft == 0) {
      EndExplosion(i);
      return;
    }
    --e.blastsLeft;
    e.fireFrame = e.fireFrame >= kLastFireFrame ? kFirstFireFrame : e.fireFrame + 1;
    drawInfo.player[i].explosionCells = true;
    return;
  }
  e.timer = kSpreadMs;
  if (e.blastsLeft > 0) --e.blastsLeft;
  PlaySound("explosion1");
  int x, y;
  if (!FindBlastTarget(i, x, y)) {
    EndSpreading(i);
    return;
  }
  if (p.bombGrid[CellAt(x, y)]) {
    // Another bomb feeds the fire.
    e.blastsLeft = static_cast<uint8_t>(std::min(e.blastsLeft + BlastRoll(host.rng), kMaxBlasts));
  } else {
    ThrowBlastedCell(i, x, y);
  }
  BlastCell(i, x, y);
  if (e.blastsLeft == 0) EndSpreading(i);
}

bool TMatch::FindBlastTarget(int i, int& x, int& y) {
  TPlayer& p = P(i);
  const TExplosion& e = p.explosion;
  // Ring r holds the 4r cells at distance r from the centre, numbered 1..4r
  // from left to right, the upper cell of a column before the lower one.
  // Each ring is walked downwards and round from a random number, 4r + 1
  // tries in all, before the next ring is drawn.
  int r = 1, k = 0;
  int n = static_cast<int>(host.rng.Random(4 * r + 1));
  for (;;) {
    if (++k > 4 * r + 1) {
      k = 1;
      ++r;
      n = static_cast<int>(host.rng.Random(4 * r + 1));
    }
    n = n > 1 ? n - 1 : 4 * r;
    int h = n / 2;
    int dx = h - r;
    int reach = r - std::abs(h - r);
    int dy = n % 2 ? reach : -reach;
    if (r > kMaxRing) return false;
    int X = e.centreX + dx, Y = e.centreY + dy;
    if (X < 1 || X > p.width || Y < 1 || Y > kPlayRows) continue;
    if (p.blastedGrid[AreaAt(X, Y)] || !p.collision[CellAt(X, Y)]) continue;
    x = X;
    y = Y;
    return true;
  }
}

void TMatch::ThrowBlastedCell(int i, int x, int y) {
  TPlayer& p = P(i);
  const int oi = 1 - i;
  TPlayer& o = P(oi);
  const uint8_t code = p.display[CellAt(x, y)];
  // A random column of the opponent's field, moved four columns on when the
  // opponent's falling block has a cell in it.
  int q = static_cast<int>(host.rng.Random(static_cast<uint32_t>(o.width))) + 1;
  int cx = q - o.x;
  if (cx >= 0 && cx < 4) {
    const uint8_t* column = o.shape.occupied[o.rotation][cx];
    if (std::any_of(column, column + 4, [](uint8_t c) { return c != 0; })) q += 4;
  }
  if (q > o.width) q -= o.width;
  // It lands on the column's stack; a full column takes it on its top row.
  int row = 1;
  if (o.columnTop[q] > 1) {
    row = o.columnTop[q] - 1;
    o.columnTop[q] = static_cast<uint8_t>(row);
  }
  // A full column takes the cell on its top row, over what lies there.
  if (!o.collision[CellAt(q, row)]) ++o.rowFill[row];
  o.display[CellAt(q, row)] = code;
  o.collision[CellAt(q, row)] = 1;
  drawInfo.player[oi].lockedCells.push_back(
      {static_cast<uint8_t>(q), static_cast<uint8_t>(row), code});
  if (code == cellSkull) {
    if (p.skullCount[y] > 0) --p.skullCount[y];
    ++o.skullCount[row];
  }
}

void TMatch::EndSpreading(int i) {
  TExplosion& e = P(i).explosion;
  PlaySound("explosion2");
  e.phase = 1;
  e.blastsLeft = kFireTicks;
  e.fireFrame = kFirstFireFrame;
}

void TMatch::EndExplosion(int i) {
  TPlayer& p = P(i);
  TExplosion& e = p.explosion;
  ResumePlanner(i);
  e.active = 0;
  e.phase = 0;
  // The two bombs that started it burn with the rest; a clear during the
  // fire may have moved them, and then another bomb may lie where they were.
  for (auto [bx, by] : {std::pair{e.bombAX, e.bombAY}, std::pair{e.bombBX, e.bombBY}})
    if (InPlayArea(bx, by) && p.blastedGrid[AreaAt(bx, by)]) p.bombGrid[CellAt(bx, by)] = 0;
  e.bombAX = e.bombAY = e.bombBX = e.bombBY = 0;
  // The burnt cells become holes; nothing above them falls.
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y) {
      if (!p.blastedGrid[AreaAt(x, y)]) continue;
      p.display[CellAt(x, y)] = cellEmpty;
      p.collision[CellAt(x, y)] = 0;
      p.bombGrid[CellAt(x, y)] = 0;
      p.blastedGrid[AreaAt(x, y)] = 0;
    }
  RecomputeSummaries(i);  // column tops, row fill, bomb maps and tops, skulls
  drawInfo.FieldChanged(i);
  drawInfo.player[i].blastedCells.clear();
}
