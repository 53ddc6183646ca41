// The timed penalties that change a setting of the field: a lower spawn
// row, big blocks, swallowed keys, faster gravity and the rest break.
#include <algorithm>

#include "match/match.h"
#include "match/penalty.h"
#include "match/player.h"

namespace {
constexpr int kNormalSpawnRow = 4;
}

void TChika::Start(int i, int level) {
  TPlayer& p = Me(i);
  // A fresh start keeps whatever duration was left over; an extension adds
  // a further 0..29 units.
  const bool extending = active;
  if (!extending) {
    active = 1;
    // The new spawn row is 5..15, always below the normal row 4.
    p.spawnRow = static_cast<int32_t>(Random(11)) + 5;
  }
  // Level 1 draws 1..120 units; any other level draws 1..60.
  AddDuration(static_cast<int>(Random(level == 1 ? 120 : 60)) + 1);
  if (extending) AddDuration(static_cast<int>(Random(30)));
  if (p.isComputer) form.PlannerNewBlock(i);
}

void TChika::Finish(int i) {
  FinishTimed(i);
  Me(i).spawnRow = kNormalSpawnRow;
  if (Me(i).isComputer) form.PlannerNewBlock(i);
}

void TChika::PassOn(int i) {
  int total = PassedDuration(i, 30);
  // An opponent already under this penalty keeps its own spawn row.
  if (!Theirs(i).active) Them(i).spawnRow = Me(i).spawnRow;
  HandOver(i, total);
  if (Them(i).isComputer) form.PlannerNewBlock(1 - i);
}

void TDai::Start(int, int level) {
  StartTimed(level, 60, 120, 60);
}

void TDai::Finish(int i) {
  FinishTimed(i);
}

void TDai::PassOn(int i) {
  HandOver(i, PassedDuration(i, 20));
}

void TMushi::DrawSwallow() {
  // With swallowRange at 14..18, this draws from 0..23 up to 0..27 and divides by ten, giving 0, 1
  // or 2.
  swallowLeft = static_cast<uint8_t>(Random(swallowRange + 10u) / 10u);
}

void TMushi::Start(int, int level) {
  if (!active) {
    swallowRange = static_cast<uint8_t>(Random(5) + 14);
    DrawSwallow();
  }
  StartTimed(level, 60, 120, 60);
}

void TMushi::Finish(int i) {
  FinishTimed(i);
  swallowLeft = 0;
}

void TMushi::PassOn(int i) {
  int total = PassedDuration(i, 20);
  auto& theirs = static_cast<TMushi&>(Theirs(i));
  theirs.swallowRange = swallowRange;
  theirs.swallowLeft = 0;
  HandOver(i, total);
}

// The count goes down first, so only a count of 2 swallows a key: 2 becomes 1 and the key is lost.
// A count of 1 or 0 lets the key through, and a new count is drawn.
bool TMushi::LetsKeyThrough() {
  if (swallowLeft > 0) --swallowLeft;
  if (swallowLeft > 0) return false;
  DrawSwallow();
  return true;
}

void THaya::Start(int i, int level) {
  if (!active) {
    TPlayer& p = Me(i);
    // Sets a fall interval of 333 to 1233 ms in steps of 100; the timer restarts so the new pace
    // applies at once.
    p.fallInterval = static_cast<int32_t>(Random(10)) * 100 + 333;
    p.fallTimer = p.fallInterval;
  }
  StartTimed(level, 60, 120, 60);
}

void THaya::Finish(int i) {
  FinishTimed(i);
  Me(i).fallInterval = kFallIntervalMs;
}

void THaya::PassOn(int i) {
  int total = PassedDuration(i, 50);
  Them(i).fallInterval = Me(i).fallInterval;
  HandOver(i, total);
}

void TGokyukei::Start(int, int level) {
  if (!active) restRows = 0;
  StartTimed(level, 2, 3, 3);
}

void TGokyukei::Finish(int i) {
  FinishTimed(i);
}

void TGokyukei::PassOn(int i) {
  // Capped at 200 units, since durations are stored in 8 bits.
  int total = std::min(PassedDuration(i, 2), 200);
  restRows = 0;
  HandOver(i, total, false);
}

// Keeps its own count apart from PenaltyLandingHook: every 10 rows descended cost one unit, and
// the leftover rows carry over. Starting from 0, 23 rows give 2 units and keep 3.
void TGokyukei::Descended(int i, int rows) {
  restRows += rows;
  int units = restRows / 10;
  if (units <= 0) return;
  if (duration > units) {
    duration = static_cast<uint8_t>(duration - units);
    form.PenaltyPanelsChanged();
  } else {
    Finish(i);
  }
  restRows -= 10 * units;
}
