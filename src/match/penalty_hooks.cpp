// Where the penalties act on a field. They arrive with the penalty family;
// until then no penalty is ever active and these do nothing.
#include "match/match.h"

void TMatch::ResetPenalties(int) {}
bool TMatch::IsPenaltyActive(int, int) const {
  return false;
}
void TMatch::MarkPenaltyStart(int, int, int) {}
void TMatch::StartPenalty(int, int, int) {}
void TMatch::FinishPenalty(int, int) {}
void TMatch::DeactivatePenalty(int, int) {}
void TMatch::PenaltyLandingHook(int) {}
void TMatch::PenaltyPassStep(int) {}
void TMatch::PenaltyStartStep(int) {}
void TMatch::GokyukeiDescended(int, int) {}
bool TMatch::MushiLetsKeyThrough(int) {
  return true;
}
void TMatch::KuraFrameStep(int) {}
void TMatch::KuraPostMove(int) {}
void TMatch::PassOchi(int) {}
void TMatch::PochiAddDrop(int) {}
