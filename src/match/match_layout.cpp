// Match start: the shared-seed roll, where each player's screen items go,
// and the private seeds.
#include "match/match.h"
#include "match/player.h"

namespace {
struct TLayout {
  int fieldX, fieldY, nextX, nextY, livesX, livesY, scoreX, scoreY, panelX, panelY, nameX, nameY;
};
// [layout][player]; player 1's name x in layout 2 is 424 minus the name's width.
constexpr TLayout kLayouts[2][2] = {
    {{110, 50, 10, 80, 214, 30, 200, 26, 13, 200, 10, 26},
     {338, 50, 534, 80, 378, 30, 450, 26, 540, 200, 530, 26}},
    {{10, 50, 214, 80, 214, 30, 180, 26, 220, 200, 218, 50},
     {438, 50, 330, 80, 378, 30, 470, 26, 340, 200, 424, 50}},
};
}  // namespace

void TMatch::StartMatchLayout() {
  SharedSeedMode = host.rng.Random(100) < 10;
  int layout = host.settings.Option(optLayout2) ? 1 : 0;
  for (int i = 0; i <= HighestPlayer; ++i) {
    TPlayer& p = P(i);
    const TLayout& l = kLayouts[layout][i];
    p.fieldOriginX = p.fieldOriginX2 = l.fieldX;
    p.fieldOriginY = l.fieldY;
    p.nextOriginX = l.nextX;
    p.nextOriginY = l.nextY;
    p.livesX = l.livesX;
    p.livesY = l.livesY;
    p.scoreX = l.scoreX;
    p.scoreY = l.scoreY;
    p.panelX = l.panelX;
    p.panelY = l.panelY;
    p.nameX = l.nameX;
    p.nameY = l.nameY;
    if (layout == 1 && i == 1 && nameWidth) p.nameX -= nameWidth(p.playerName);
  }
  for (auto& p : Players) p->privateSeed = host.rng.seed;
}
