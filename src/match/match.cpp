#include "match/match.h"

#include "match/player.h"

TMatch::TMatch(TMatchHost h) : host(h) {
  for (auto& p : Players) p = std::make_unique<TPlayer>();
}

TMatch::~TMatch() = default;

void TMatch::PlayersFrame() {}

void TMatch::SetupMatch() {}

void TMatch::RequestFullRedraw() {}
