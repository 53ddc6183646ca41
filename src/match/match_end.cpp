// The end of a player's match. For now the player's frames stop and the game
// waits for a key on the game-set screen.
#include "app/game_state.h"
#include "match/match.h"
#include "match/player.h"

void TMatch::EndPlayerMatch(int i) {
  P(i).phase = phGameOver;
  host.gameState = gsGameSet;
}
