// The main menu, the hub every other screen returns to.
#include "app/form.h"
#include "frontend/menu_screen.h"
#include "platform/keys.h"

namespace {
enum TMainMenuItem {
  miPlayerSelect,
  miRecords,
  miRanking,
  miStartMatch,
  miRegistry,
  miOptions,
  miQuit,
};
}  // namespace

void TForm1::OpenMainMenu(int cursor, bool withSound) {
  if (withSound) {
    StopAllSounds();
    PlaySound("mainmenu");
  }
  GameState = gsMainMenu;
  menu->Setup("トルカネ・メニュー", false, 16, cursor, 6,
              {"プレイヤー選択", "対戦成績", "トルカネランキング", "試合開始",
               "プレイヤーの登録削除", "オプション", "トルカネや～めた"},
              220);
}

void TForm1::ResetMenuChoices() {}

void TForm1::MainMenuKey(uint16_t key) {
  if (key == VK_ESCAPE) {
    Terminate();
    return;
  }
  if (key == '1') return;  // marks the current replay file once replays exist
  menu->Navigate(key);
  if (menu->decidedSeat != 0) return;
  switch (menu->cursor[0]) {
    case miStartMatch:
      StartLocalMatch();
      break;
    case miQuit:
      Terminate();
      break;
    default:
      // Screens that are not there yet: take the decision back.
      menu->Undecide(0);
      break;
  }
}
