// Where bombs touch and explode. They arrive with the bombs; until then no
// bomb neighbourhood is ever marked, so no contact happens.
#include "match/match.h"

bool TMatch::BombContact(int, int, int) {
  return false;
}
void TMatch::LocateBombHit(int) {}
void TMatch::MarkBombNeighbours(int, int, int) {}
void TMatch::StartExplosion(int) {}
void TMatch::ExplosionStep(int) {}
void TMatch::RebuildBombMaps(int) {}
void TMatch::StartTouchingBombs(int) {}
