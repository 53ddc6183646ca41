// The frame clock: irregular timer ticks become whole logic frames of 50/3 ms,
// then the current state's screen is updated once.
#include "app/form.h"
#include "frontend/menu_screen.h"
#include "match/renderer.h"

// FrameDebt carries time between ticks. Steps are added until it reaches one step, each counted as
// a frame, and then this tick's lag, capped at kMaxLagMs, is taken off, so the frames run now pay
// for earlier lag. Steady 50 ms ticks settle at a debt near -33 ms and three frames each.
void TForm1::DXTimer1Timer(int lagCount) {
  // A frozen game or an undrawable display stops the clock: no catch-up later.
  if (GameState == gsFrozen || !DXDraw1.CanDraw()) return;
  FramesDue = 0;
  while (FrameDebt < kFrameStepMs) {
    FrameDebt += kFrameStepMs;
    ++FramesDue;
  }
  FrameDebt -= std::min(lagCount, kMaxLagMs);
  // When the debt already holds a whole step, no frame runs and nothing is redrawn.
  if (FramesDue == 0) return;

  if (GameState == gsPlay) {
    if (ReplayPlaying) {
      // Replay speeds 1 and 2 add 2 and 30 frames per tick.
      int frames = FramesDue + (ReplaySpeed == 1 ? 2 : ReplaySpeed == 2 ? 30 : 0);
      for (int f = 0; f < frames; ++f) PlayFrame();
    } else {
      for (int f = 0; f < FramesDue; ++f) PlayFrame();
    }
  }
  StateTick();
  if (GameState == gsNetWait) return;
  if (GameState != gsPlay) DispatchMenuKey();
}

void TForm1::PlayFrame() {
  if (settings.Option(optBugMode) && match->BugCountdown >= 0) {
    int8_t before = match->BugCountdown--;
    // The frame that takes the countdown from 1 to 0 freezes the game, which stops the clock from
    // the next tick on.
    if (before == 1) GameState = gsFrozen;
  }
  match->PlayersFrame();
}

void TForm1::StateTick() {
  switch (GameState) {
    case gsMainMenu:
    case gsPlayerSelect:
    case gsOptions:
    case gsKeyConfig:
    case gsTakoMenu:
      menu->Draw();
      break;
    case gsTitle:
      TitleTick();
      break;
    case gsPlay:
    case gsQuitConfirm:
      DrawPlayScreen();
      break;
    case gsToMenu:
      DissolveTick();
      break;
    case gsCredits:
      CreditsTick();
      break;
    default:
      break;
  }
}

void TForm1::DrawPlayScreen() {
  if (!DXDraw1.CanDraw()) return;
  TPlayRenderer renderer(*match, DXImageList1.Find("Blocks"), Fonts, DXDraw1.BackBuffer(),
                         playBackground, backgroundLayer2, settings);
  for (int i = 0; i <= HighestPlayer; ++i) renderer.RenderPlayer(i);
  DrawOverlay();
  if (GameState != gsToMenu) DXDraw1.Flip();
}
