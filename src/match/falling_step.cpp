// One frame of a falling block: penalties get their turn, gravity pulls.
#include "match/match.h"
#include "match/player.h"

void TMatch::FallingStep(int i) {
  TPlayer& p = P(i);
  lastScore[i].playSeconds += 1.0L / 60.0L;
  IgniteStep(i);
  PenaltyPassStep(i);
  PenaltyStartStep(i);
  p.fallTimer -= kFrameStepIntMs;
  if (p.fallTimer < 0) {
    Move(i, 0, 1);
    p.fallTimer = p.fallInterval;
  }
  if (IsPenaltyActive(i, slotOchi) && p.y > p.spawnRow + 3) HardDrop(i);
  p.dollarShuffleTimer -= kFrameStepIntMs;
}
