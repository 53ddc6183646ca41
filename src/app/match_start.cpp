// Starting a match from the main menu.
#include "app/form.h"
#include "frontend/backgrounds.h"
#include "match/player.h"

void TForm1::StartLocalMatch() {
  StopAllSounds();
  GameState = gsPlay;
  match->NetGame = false;
  for (auto& p : match->Players) {
    p->isComputer = false;
    if (p->playerName.empty()) p->playerName = "GUEST";
  }
  match->SetupMatch();
  // Play starts on freshly loaded pictures.
  LoadBackground(settings.Option(optLayout2) ? bgPlay3 : bgPlay1, playBackground);
  LoadBackground(bgPlay2, backgroundLayer2);
  match->RequestFullRedraw();
  PlaySound("gamestart");
}
