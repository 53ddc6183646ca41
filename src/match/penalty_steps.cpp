// The penalties' turn in a player's frame: starting what is pending,
// throwing what is lit, the duration count at every landing, and the
// reset at the start of a life.
#include "match/match.h"
#include "match/penalty.h"
#include "match/player.h"

namespace {
// Slots from here to the end are timed: they count a duration down and can be thrown to the other
// player.
constexpr int kFirstTimedSlot = slotChika;
// Slots 0 up to this one are the instant ones; they are reset without touching duration or
// strength.
constexpr int kLastInstantSlot = slotPochi;
// The number of rows a block must descend to use up one unit of a timed duration.
constexpr int kRowsPerUnit = 10;
}  // namespace

bool TMatch::IsPenaltyActive(int i, int slot) const {
  return Players[i]->Pena(slot).active != 0;
}

// Only arms the slot; PenaltyStartStep runs Start with this strength, cut to 8 bits, on a later
// falling frame.
void TMatch::MarkPenaltyStart(int i, int slot, int strength) {
  TPena& pena = P(i).Pena(slot);
  pena.startPending = 1;
  pena.strength = static_cast<uint8_t>(strength);
}

void TMatch::StartPenalty(int i, int slot, int strength) {
  P(i).Pena(slot).Start(i, strength);
}

void TMatch::FinishPenalty(int i, int slot) {
  P(i).Pena(slot).Finish(i);
}

// Unlike FinishPenalty, no Finish runs here, so whatever Finish would restore on the field stays
// as it is.
void TMatch::DeactivatePenalty(int i, int slot) {
  P(i).Pena(slot).active = 0;
  PenaltyPanelsChanged();
}

void TMatch::PenaltyPanelsChanged() {
  drawInfo.player[0].penaltyPanel = drawInfo.player[1].penaltyPanel = true;
}

// Called at the start of a life; for each timed slot, the opponent's lit mark is cleared as well.
void TMatch::ResetPenalties(int i) {
  TPlayer& p = P(i);
  for (int k = 0; k <= kLastInstantSlot; ++k) {
    TPena& pena = p.Pena(k);
    pena.active = pena.startPending = pena.lit = 0;
  }
  // Forced drops still owed from the last life go with it.
  p.Pochi().dropsLeft = 0;
  for (int k = kFirstTimedSlot; k < kPenaltySlots; ++k) {
    TPena& pena = p.Pena(k);
    pena.active = pena.startPending = pena.duration = pena.strength = 0;
    Opp(i).Pena(k).lit = 0;
  }
  PenaltyPanelsChanged();
}

// Starts at most one pending penalty per call, lowest slot first, and the rest wait for later
// calls. Nothing starts unless the player is alive with a block falling.
void TMatch::PenaltyStartStep(int i) {
  TPlayer& p = P(i);
  if (!p.alive || p.phase != phFalling) return;
  for (int k = 0; k < kPenaltySlots; ++k) {
    TPena& pena = p.Pena(k);
    if (!pena.startPending) continue;
    pena.startPending = 0;
    pena.Start(i, pena.strength);
    // Instant slots have no panel row, so only the other slots need the panels redrawn.
    if (k > kLastInstantSlot) PenaltyPanelsChanged();
    return;
  }
}

// Throws back at most one lit, active timed penalty per call. The opponent must be alive and
// falling, since PassOn hands the penalty into their slot.
void TMatch::PenaltyPassStep(int i) {
  TPlayer& o = Opp(i);
  if (!o.alive || o.phase != phFalling) return;
  for (int k = kFirstTimedSlot; k < kPenaltySlots; ++k) {
    TPena& pena = P(i).Pena(k);
    if (!pena.lit || !pena.active) continue;
    pena.lit = 0;
    pena.PassOn(i);
    PenaltyPanelsChanged();
    return;
  }
}

// Whole units are taken from descentRows and the remainder is kept, so 27 rows give 2 units and
// leave 7. Each active timed slot below Gokyukei loses that many units and finishes once its
// duration no longer exceeds them.
void TMatch::PenaltyLandingHook(int i) {
  TPlayer& p = P(i);
  int units = p.descentRows / kRowsPerUnit;
  p.descentRows %= kRowsPerUnit;
  if (units <= 0) return;
  // The rest break keeps its own count.
  for (int k = kFirstTimedSlot; k < slotGokyukei; ++k) {
    TPena& pena = p.Pena(k);
    if (!pena.active) continue;
    if (pena.duration > units)
      pena.duration = static_cast<uint8_t>(pena.duration - units);
    else
      pena.Finish(i);
  }
  PenaltyPanelsChanged();
}

void TMatch::GokyukeiDescended(int i, int rows) {
  TGokyukei& g = P(i).Gokyukei();
  if (g.active) g.Descended(i, rows);
}

bool TMatch::MushiLetsKeyThrough(int i) {
  return P(i).Mushi().LetsKeyThrough();
}

void TMatch::KuraFrameStep(int i) {
  P(i).Kura().FrameStep(i);
}

void TMatch::KuraPostMove(int i) {
  P(i).Kura().UpdateLightRow(i);
}

void TMatch::PassOchi(int i) {
  P(i).Pena(slotOchi).PassOn(i);
}

void TMatch::PochiAddDrop(int i) {
  TPochi& pochi = P(i).Pochi();
  ++pochi.dropsLeft;
  pochi.startPending = 1;
}
