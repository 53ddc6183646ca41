// Spending the Tetris stock on the opponent's next block.
#include <utility>

#include "match/match.h"
#include "match/player.h"

void TMatch::SendSkull(int i) {
  TPlayer& o = Opp(i);
  // The skull piece keeps the rotation the next block had.
  o.nextKind = 9 + static_cast<int32_t>(host.rng.Random(2));
  RebuildNextBox(1 - i);
}

void TMatch::TakeBlock(int i) {
  TPlayer& p = P(i);
  TPlayer& o = Opp(i);
  std::swap(p.nextKind, o.nextKind);
  std::swap(p.nextRotation, o.nextRotation);
  RebuildNextBox(i);
  RebuildNextBox(1 - i);
}
