// Keys: in play they become the players' pending keys; in every other state
// they wait in PendingKey for the state's own handler.
#include "app/form.h"
#include "frontend/menu_screen.h"
#include "match/player.h"
#include "platform/keys.h"

namespace {
// Keys that belong to no seat but still mean something in play.
bool IsSharedPlayKey(uint16_t key) {
  return key == VK_SPACE || key == '1' || key == VK_SHIFT || key == VK_RETURN;
}
}  // namespace

void TForm1::FormKeyDown(uint16_t key, uint8_t shift) {
  if (key == VK_RETURN && (shift & ssAlt)) {
    ToggleFullScreen();
    return;
  }
  if (GameState != gsPlay) {
    PendingKey = key;
    PendingShift = shift;
    return;
  }
  RouteKeyInPlay(key, shift);
}

void TForm1::RouteKeyInPlay(uint16_t key, uint8_t) {
  if (key == VK_ESCAPE) {
    GameState = gsQuitConfirm;
    return;
  }
  if (ReplayPlaying) {
    if (key == VK_SHIFT) ReplaySpeed = ReplaySpeed == 0 ? 2 : ReplaySpeed == 2 ? 1 : 0;
    if (key == VK_SPACE) ReplaySkip = true;
    return;
  }
  auto& players = match->Players;
  bool bound = false;
  for (int i = 0; i <= HighestPlayer; ++i) {
    if (players[i]->isComputer) continue;
    if (IsSeatKey(settings.KeyTable, i, key)) {
      players[i]->PlayerKey = key;
      bound = true;
    }
  }
  if (!bound && IsSharedPlayKey(key)) players[0]->PlayerKey = key;
}

void TForm1::DispatchMenuKey() {
  if (PendingKey == 0) return;
  uint16_t key = PendingKey;
  PendingKey = 0;
  switch (GameState) {
    case gsTitle:
      if (key == VK_RETURN || key == VK_SPACE) {
        ResetMenuChoices();
        OpenMainMenu(0, true);
      }
      break;
    case gsMainMenu:
      MainMenuKey(key);
      break;
    case gsGameSet:
      if (key == VK_SPACE || key == VK_RETURN) {
        StopAllSounds();
        StartDissolve();
      }
      break;
    case gsPause:
      if (key == VK_SPACE) ResumePlay();
      break;
    case gsQuitConfirm:
      if (key == VK_ESCAPE)
        StartDissolve();
      else
        ResumePlay();
      break;
    case gsCredits:
      if (key == VK_SPACE || key == VK_RETURN || key == VK_ESCAPE) GameState = gsOptions;
      break;
    default:
      break;  // states without a handler drop the key
  }
}

void TForm1::ResumePlay() {
  GameState = gsPlay;
  match->RequestFullRedraw();
}
