// Starting a match from the main menu.
#include "app/form.h"
#include "platform/fonts.h"

void TForm1::StartLocalMatch() {
  StopAllSounds();
  GameState = gsPlay;
  match->onPause = [this] { EnterPause(); };
  match->nameWidth = [this](const std::string& name) {
    TFont font;
    font.size = 16;
    return Fonts.TextWidth(name, font);
  };
  match->SetupMatch();
  PlaySound("gamestart");
}
