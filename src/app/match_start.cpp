// Starting a match from the main menu.
#include "app/form.h"

void TForm1::StartLocalMatch() {
  StopAllSounds();
  GameState = gsPlay;
  match->SetupMatch();
  PlaySound("gamestart");
}
