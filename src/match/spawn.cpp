// A new falling block: the next block becomes current, a new next block is
// drawn, and the block is placed at the spawn point, lifted if need be.
#include "match/match.h"
#include "match/player.h"

void TMatch::Spawn(int i) {
  TPlayer& p = P(i);
  // 1.-2. The next block becomes the falling one.
  drawInfo.player[i].nextBox = true;
  p.kind = p.nextKind;
  p.rotation = p.nextRotation;
  p.fallTimer = p.fallInterval;
  p.shape = blocks.Shape(p.kind);
  p.cellLists = &blocks.Cells(p.kind);

  // 3. The category roll; with shared seeds both players roll from their own
  // copy of the match's starting seed, so both see the same categories.
  uint32_t roll;
  if (SharedSeedMode) {
    uint32_t global = host.rng.seed;
    host.rng.seed = p.privateSeed;
    roll = host.rng.Random(100);
    p.privateSeed = host.rng.seed;
    host.rng.seed = global;
  } else {
    roll = host.rng.Random(100);
  }
  // 4. The kind within the category; big blocks take part of the ordinary
  // share while the big-block penalty is in force.
  const uint32_t ordinary = IsPenaltyActive(i, slotDai) ? 52 : 97;
  if (roll < ordinary)
    p.nextKind = static_cast<int32_t>(host.rng.Random(7));
  else if (roll < 97)
    p.nextKind = 11 + static_cast<int32_t>(host.rng.Random(6));
  else if (roll == 97)
    p.nextKind = 7;
  else if (roll == 98)
    p.nextKind = 8;
  else
    p.nextKind = 9 + static_cast<int32_t>(host.rng.Random(2));
  // 5.
  p.nextRotation = static_cast<int32_t>(host.rng.Random(4));
  RebuildNextBox(i);

  // 6. Place, lifting the block over an occupied spawn area.
  int lift = IsPenaltyActive(i, slotChika) ? 2 : 1;
  int y = p.spawnRow;
  bool placed = false;
  for (;;) {
    bool blocked = false;
    for (const TBlockCell& c : p.Cells())
      if (p.collision[CellAt(p.spawnColumn + c.cx, y + c.cy)]) {
        blocked = true;
        break;
      }
    if (!blocked) {
      placed = true;
      break;
    }
    if (y > p.spawnRow - lift)
      --y;
    else
      break;
  }
  p.slideActive = p.hardDropSlide = 0;
  if (!placed) {
    // 7. No room: the block is written over the stack and the field dies.
    p.x = p.spawnColumn;
    p.y = p.spawnRow;
    p.pixelX = 16.0L * p.x;
    p.pixelY = 16.0L * p.y;
    Lock(i);
    Die(i);
    return;
  }
  // 8.
  p.x = p.spawnColumn;
  p.y = y;
  p.phase = phFalling;
  p.pixelX = 16.0L * p.x;
  p.pixelY = 16.0L * p.y;
  if (p.isComputer) PlannerNewBlock(i);
}

void TMatch::RebuildNextBox(int i) {
  TPlayer& p = P(i);
  const TBlockShape& next = blocks.Shape(p.nextKind);
  for (int cx = 0; cx < 4; ++cx)
    for (int cy = 0; cy < 4; ++cy)
      p.nextBox[BoxAt(cx + 1, cy + 1)] = next.codes[p.nextRotation][cx][cy];
  drawInfo.player[i].nextBox = true;
}
