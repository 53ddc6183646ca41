// Where a network match mirrors the remote player. It arrives with network
// play; until then every player is local.
#include "match/match.h"

bool TMatch::IsRemotePlayer(int) const {
  return false;
}
void TMatch::RemotePlayerStep(int) {}
