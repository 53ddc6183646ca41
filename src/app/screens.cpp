// The title, the dissolve back to a menu, the pause and quit overlays and the
// switch between window and full screen.
#include <algorithm>

#include "app/form.h"
#include "frontend/backgrounds.h"
#include "frontend/menu_screen.h"
#include "frontend/text.h"
#include "match/player.h"

namespace {
constexpr int kDissolveTiles = 192;  // 16 x 12 tiles of 40 x 40 pixels
// At six tiles a tick, a full dissolve takes 32 ticks.
constexpr int kDissolveTilesPerTick = 6;
}  // namespace

void TForm1::TitleTick() {
  TSurface& back = DXDraw1.BackBuffer();
  LoadBackground(bgTitle, back);
  // The background is reloaded each tick. The title's alpha rises by 10 per tick from 0 and
  // reaches 255 on the 26th tick.
  titleFade = std::min(255, titleFade + 10);
  DXImageList1.Find("text1").StretchDraw(back, TRect{80, 200, 560, 280}, 0, titleFade);
  DXDraw1.Flip();
}

void TForm1::StartDissolve() {
  ReplayPlaying = false;
  // Render the menu the player returns to onto the spare surface; the tiles
  // of that picture then replace the screen a few at a time.
  spareSurface.SetSize(kScreenWidth, kScreenHeight);
  // offscreen is set only for this one Draw, and the menu is opened at entry 3 without its sound.
  menu->offscreen = true;
  OpenMainMenu(3, false);
  menu->Draw();
  menu->offscreen = false;
  dissolveTiles.assign(kDissolveTiles, 0);
  // The state changes last, so DissolveTick starts on the next tick with all 192 tiles pending.
  GameState = gsToMenu;
}

void TForm1::DissolveTick() {
  if (dissolveTiles.empty()) return;
  int done = static_cast<int>(std::count(dissolveTiles.begin(), dissolveTiles.end(), 1));
  TSurface& back = DXDraw1.BackBuffer();
  for (int n = 0; n < kDissolveTilesPerTick && done < kDissolveTiles; ++n) {
    int tile;
    // Random undone tiles are picked by retrying; done below 192 ensures one exists, so the loop
    // ends.
    do tile = static_cast<int>(rng.Random(kDissolveTiles));
    while (dissolveTiles[tile]);
    dissolveTiles[tile] = 1;
    ++done;
    // For example, tile 37 lies at x = 5 * 40 = 200, y = 2 * 40 = 80.
    int x = (tile % 16) * 40, y = (tile / 16) * 40;
    back.Draw(x, y, spareSurface, Bounds(x, y, 40, 40), false);
  }
  // On the last tile the spare surface is freed and the main menu takes over; the final flip below
  // still shows that last tile.
  if (done == kDissolveTiles) {
    dissolveTiles.clear();
    spareSurface.SetSize(0, 0);
    ResetMenuChoices();
    GameState = gsMainMenu;
  }
  DXDraw1.Flip();
}

void TForm1::EnterPause() {
  // The state is set even when nothing can be drawn. StateTick does not redraw gsPause, so this
  // grey screen with its overlay is drawn only here.
  GameState = gsPause;
  if (!DXDraw1.CanDraw()) return;
  DXDraw1.BackBuffer().Fill(MakeColor(80, 80, 80));
  DrawOverlay();
  DXDraw1.Flip();
}

void TForm1::DrawOverlay() {
  TSurface& back = DXDraw1.BackBuffer();
  switch (GameState) {
    case gsPause: {
      DrawText(Fonts, back, 288, 220, "Pause", 16, clYellow);
      // Labels, actions and rows are parallel arrays of eight; the gap between rows 240 and 320
      // leaves room for the heading at 280.
      static const char* const kLabels[] = {
          "右:",           "左:",         "回転:",         "落下:",
          "ゆっくり落下:", "どくろ送る:", "ブロック取る:", "＄ライン増やす:"};
      static const TKeyAction kActions[] = {keyRight, keyLeft,  keyRotate, keyDrop,
                                            keySlow,  keySkull, keyTake,   keyLines};
      static const int kRows[] = {160, 180, 200, 220, 240, 320, 340, 360};
      for (int p = 0; p <= HighestPlayer; ++p) {
        int x = p == 0 ? 120 : 330;
        DrawText(Fonts, back, x, 120, std::to_string(p + 1) + " Player キー操作", 12, clYellow);
        DrawText(Fonts, back, x, 280, "↓↓Tetris消費↓↓", 12, clYellow);
        for (int k = 0; k < 8; ++k)
          DrawText(Fonts, back, x, kRows[k],
                   kLabels[k] + KeyName(settings.KeyTable[kActions[k]][p]), 12, clYellow);
      }
      break;
    }
    case gsQuitConfirm:
      DrawText(Fonts, back, 122, 240, "もう一度Escapeを押すとゲームを終了します", 16, clYellow);
      break;
    case gsDisconnected:
      DrawText(Fonts, back, 122, 240, "相手プレーヤーが切断したようです。ESCを押してください。", 16,
               clYellow);
      break;
    default:
      break;
  }
}

void TForm1::ToggleFullScreen() {
  // The window mode flips and, on success, the play surfaces are resized. With pictures on, each
  // state's background is then reloaded, and the second layer is reloaded in every state.
  if (!FullScreenToggleAllowed(GameState)) return;
  bool full = !DXDraw1.FullScreen();
  DXDraw1.Finalize();
  if (!DXDraw1.Initialize(full)) return;
  DXDraw1Initialize();
  if (settings.Option(optBackground)) {
    if (GameState == gsPlay) {
      LoadBackground(settings.Option(optLayout2) ? bgPlay3 : bgPlay1, playBackground);
      match->RequestFullRedraw();
    } else if (GameState == gsCredits) {
      ShowCredits();
    } else {
      LoadBackground(bgMenu, DXDraw1.BackBuffer());
      LoadBackground(bgMenu, playBackground);
    }
    LoadBackground(bgPlay2, backgroundLayer2);
  }
}
