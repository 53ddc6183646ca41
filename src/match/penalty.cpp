// What every penalty kind shares: the panel, the saturating duration, and
// the hand-over of a timed penalty to the other field.
#include "match/penalty.h"

#include <algorithm>
#include <memory>

#include "match/match.h"
#include "match/player.h"

TPlayer& TPena::Me(int i) {
  return form.P(i);
}

TPlayer& TPena::Them(int i) {
  return form.Opp(i);
}

uint32_t TPena::Random(uint32_t n) {
  return form.host.rng.Random(n);
}

// The sum is capped before narrowing, so 250 + 10 gives 255.
void TPena::AddDuration(int amount) {
  duration = static_cast<uint8_t>(std::min(255, duration + amount));
}

void TPena::Finish(int) {
  form.PenaltyPanelsChanged();
}

// Calls the base Finish directly rather than virtually, so only the panels are refreshed. The four
// flags then clear, and `lit` is left as it is.
void TPena::FinishTimed(int i) {
  TPena::Finish(i);
  active = startPending = duration = strength = 0;
}

// A fresh start clears the duration first, while an extension keeps it. Level 1 uses range1, level
// 2 uses range2, and anything else uses range0, and one more than Random(range) is added.
bool TPena::StartTimed(int level, int range0, int range1, int range2) {
  bool extending = active;
  if (!extending) {
    active = 1;
    duration = 0;
  }
  int range = level == 1 ? range1 : level == 2 ? range2 : range0;
  AddDuration(static_cast<int>(Random(static_cast<uint32_t>(range))) + 1);
  return extending;
}

TPena& TPena::Theirs(int i) {
  return Them(i).Pena(slot);
}

// With 20 units here and an active 30 there, the result is 50. If theirs is inactive and
// freshRange is 10, it is 20 plus Random(10) + 1. HandOver caps the total at 255.
int TPena::PassedDuration(int i, int freshRange) {
  const TPena& theirs = Theirs(i);
  int added = theirs.active ? theirs.duration
                            : static_cast<int>(Random(static_cast<uint32_t>(freshRange))) + 1;
  return duration + added;
}

// Finish is virtual, so the subclass's ending runs, before or after the opponent's object is set
// depending on the flag. The opponent's object becomes active without startPending, so its Start
// does not run.
void TPena::HandOver(int i, int total, bool holderFinishesFirst) {
  TPena& theirs = Theirs(i);
  if (holderFinishesFirst) Finish(i);
  theirs.duration = static_cast<uint8_t>(std::min(total, 255));
  theirs.active = 1;
  if (!holderFinishesFirst) Finish(i);
  form.PenaltyPanelsChanged();
}

// The slot table is filled per player. The names are panel labels, left empty for the instant
// kinds.
void CreatePenalties(TMatch& m, int i) {
  auto& s = m.P(i).penaltySlots;
  s[slotBlockChange] = std::make_unique<TPenaBlockChange>(m, i, slotBlockChange, "");
  s[slotMove] = std::make_unique<TPenaMove>(m, i, slotMove, "");
  s[slotRotate] = std::make_unique<TPenaRotate>(m, i, slotRotate, "");
  s[slotDance] = std::make_unique<TDance>(m, i, slotDance, "");
  s[slotPochi] = std::make_unique<TPochi>(m, i, slotPochi, "");
  s[slotOchi] = std::make_unique<TOchi>(m, i, slotOchi, "落ペナ");
  s[slotChika] = std::make_unique<TChika>(m, i, slotChika, "近ペナ");
  s[slotKura] = std::make_unique<TKura>(m, i, slotKura, "暗ペナ");
  s[slotSema] = std::make_unique<TSema>(m, i, slotSema, "狭ペナ");
  s[slotDai] = std::make_unique<TDai>(m, i, slotDai, "大ペナ");
  s[slotMushi] = std::make_unique<TMushi>(m, i, slotMushi, "無視ペ");
  s[slotHaya] = std::make_unique<THaya>(m, i, slotHaya, "速ペナ");
  s[slotGokyukei] = std::make_unique<TGokyukei>(m, i, slotGokyukei, "ご休憩");
}
