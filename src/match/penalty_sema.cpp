// The narrow field: a temporary wall closes off the right-hand columns.
#include "match/match.h"
#include "match/penalty.h"
#include "match/player.h"

void TSema::Start(int i, int level) {
  TPlayer& p = Me(i);
  if (!active) p.width = 9 - static_cast<int32_t>(Random(4));
  form.BuildNarrowWall(i);
  StartTimed(level, 60, 120, 60);
}

void TSema::Finish(int i) {
  FinishTimed(i);
  form.RestoreFullWidth(i);
}

void TSema::PassOn(int i) {
  int total = PassedDuration(i, 20);
  Them(i).width = Me(i).width;
  form.BuildNarrowWall(1 - i);
  HandOver(i, total);
}
