#include <gtest/gtest.h>

#include <algorithm>

#include "app/headless_game.h"
#include "frontend/menu_screen.h"
#include "platform/keys.h"
#include "test_support.h"

namespace {
class Screens : public ::testing::Test {
 protected:
  THeadlessGame game{MakeProgramDir(), 7};
  TForm1& form = *game.form;
  // Runs timer ticks until one logic frame (and so one state tick) has run.
  void Frame() {
    int flips = game.display.Flips();
    for (int t = 0; t < 40 && game.display.Flips() == flips; ++t) game.Tick(1, 1);
  }
};
}  // namespace

TEST_F(Screens, DissolveReplacesSixTilesPerFrameThenOpensTheMainMenu) {
  form.StartLocalMatch();
  game.Tick(50, 1);
  form.StartDissolve();
  ASSERT_EQ(form.GameState, gsToMenu);
  for (int frame = 1; frame <= 31; ++frame) {
    Frame();
    ASSERT_EQ(std::count(form.dissolveTiles.begin(), form.dissolveTiles.end(), 1), 6 * frame);
    ASSERT_EQ(form.GameState, gsToMenu);
  }
  Frame();  // the 32nd frame places the last six tiles
  EXPECT_EQ(form.GameState, gsMainMenu);
  EXPECT_TRUE(form.dissolveTiles.empty());
  // The screen now shows the menu picture the dissolve rendered off screen.
  EXPECT_EQ(form.menu->cursor[0], 3);
}

TEST_F(Screens, PauseShowsTheKeysAndSpaceResumes) {
  form.StartLocalMatch();
  game.Tick(50, 1);
  game.Key(VK_SPACE, 0);
  game.Tick(40, 1);
  ASSERT_EQ(form.GameState, gsPause);
  // The grey overlay colour fills the corners.
  EXPECT_EQ(game.display.BackBuffer().Pixel(2, 2), TSurface::ColorMatch(MakeColor(80, 80, 80)));
  int flips = game.display.Flips();
  game.Tick(200, 1);
  EXPECT_EQ(game.display.Flips(), flips) << "nothing is drawn while paused";
  game.Key(VK_SPACE, 0);
  game.Tick(40, 1);
  EXPECT_EQ(form.GameState, gsPlay);
}

TEST_F(Screens, CreditsShowTheirTextAndReturnToTheOptions) {
  form.ShowCredits();
  ASSERT_EQ(form.GameState, gsCredits);
  game.Tick(100, 1);
  // The "back" bar pulses green under its text.
  const TSurface& s = game.display.BackBuffer();
  TColor bar = TSurface::PixelColor(s.Pixel(250, 443));
  EXPECT_GT(ColorG(bar), 0);
  EXPECT_EQ(ColorR(bar), 0);
  // Text was drawn: the title row is no longer plain background.
  int differing = 0;
  for (int x = 250; x < 390; ++x)
    for (int y = 50; y < 80; ++y) differing += s.Pixel(x, y) != form.playBackground.Pixel(x, y);
  EXPECT_GT(differing, 50);
  for (uint16_t key : {VK_ESCAPE, VK_RETURN, VK_SPACE}) {
    form.ShowCredits();
    game.Key(key, 0);
    game.Tick(40, 1);
    EXPECT_EQ(form.GameState, gsOptions);
  }
}

TEST_F(Screens, MainMenuWrapsAndEscapeQuits) {
  form.OpenMainMenu(0, true);
  auto played = game.sound.TakePlayed();
  EXPECT_NE(std::find(played.begin(), played.end(), "mainmenu"), played.end());
  game.Key(VK_UP, 0);
  game.Tick(40, 1);
  EXPECT_EQ(form.menu->cursor[0], 6);
  game.Key(VK_DOWN, 0);
  game.Tick(40, 1);
  EXPECT_EQ(form.menu->cursor[0], 0);
  // An item whose screen is not there yet takes its decision back.
  game.Key(VK_RETURN, 0);
  game.Tick(40, 1);
  EXPECT_EQ(form.GameState, gsMainMenu);
  EXPECT_EQ(form.menu->decided[0], 0);
  game.Key(VK_ESCAPE, 0);
  game.Tick(40, 1);
  EXPECT_TRUE(form.Terminated());
}

TEST_F(Screens, MenuRowsStartHigherWithMoreItems) {
  form.menu->Setup("t", false, 14, 0, 2, {"a", "b", "c"}, 100);
  EXPECT_EQ(form.menu->top, 220);
  form.menu->Setup("t", false, 14, 0, 6, {"a", "b", "c", "d", "e", "f", "g"}, 100);
  EXPECT_EQ(form.menu->top, 120);
}
