/*
 * Tests how key presses reach the game by state: in menu states FormKeyDown keeps one pending key
 * and its shift state, in play it writes the key into the owning human seat's PlayerKey, and
 * Alt+Enter toggles full screen only in a fixed set of states. Each test gets a new headless game
 * on a fresh program directory. Checks that need the game to act, such as leaving a state, call
 * Tick after the key so frames run. The defaults of a fresh installation (full screen, options,
 * lives, the opening sound) are checked here too.
 */
#include <gtest/gtest.h>

#include "app/headless_game.h"
#include "match/player.h"
#include "platform/keys.h"
#include "test_support.h"

namespace {
class KeyRouting : public ::testing::Test {
 protected:
  THeadlessGame game{MakeProgramDir(), 1};
  // These references are bound after game is built, because members are initialised in declaration
  // order.
  TForm1& form = *game.form;
  TPlayer& p0 = *form.match->Players[0];
  TPlayer& p1 = *form.match->Players[1];
};
}  // namespace

TEST_F(KeyRouting, MenuStatesKeepThePendingKey) {
  ASSERT_EQ(form.GameState, gsTitle);
  form.FormKeyDown('Q', ssShift);
  EXPECT_EQ(form.PendingKey, 'Q');
  EXPECT_EQ(form.PendingShift, ssShift);
  form.FormKeyDown(VK_DOWN, 0);  // a later key replaces the earlier one
  EXPECT_EQ(form.PendingKey, VK_DOWN);
  // Outside play the seats receive nothing.
  EXPECT_EQ(p0.PlayerKey, 0);
}

TEST_F(KeyRouting, PlayKeysGoToTheSeatThatOwnsThem) {
  // The state is set directly, so no match is started and the players stay as constructed.
  form.GameState = gsPlay;
  form.FormKeyDown('D', 0);
  EXPECT_EQ(p0.PlayerKey, 'D');
  form.FormKeyDown('A', 0);  // same frame: the later key wins
  EXPECT_EQ(p0.PlayerKey, 'A');
  form.FormKeyDown(102, 0);  // pad 6 belongs to seat 2
  EXPECT_EQ(p1.PlayerKey, 102);
  EXPECT_EQ(p0.PlayerKey, 'A');
  form.FormKeyDown(VK_SPACE, 0);  // unbound shared keys go to player 0
  EXPECT_EQ(p0.PlayerKey, VK_SPACE);
  form.FormKeyDown('K', 0);  // anything else is dropped
  EXPECT_EQ(p0.PlayerKey, VK_SPACE);
  EXPECT_EQ(p1.PlayerKey, 102);
  // Play keys never fill the pending key.
  EXPECT_EQ(form.PendingKey, 0);
}

TEST_F(KeyRouting, ComputerSeatsIgnoreTheKeyboard) {
  form.GameState = gsPlay;
  p1.isComputer = true;
  form.FormKeyDown(102, 0);
  // Even pad 6, which belongs to seat 2, is refused once that seat is a computer.
  EXPECT_EQ(p1.PlayerKey, 0);
}

TEST_F(KeyRouting, EscapeInPlayAsksForConfirmation) {
  form.StartLocalMatch();
  form.FormKeyDown(VK_ESCAPE, 0);
  EXPECT_EQ(form.GameState, gsQuitConfirm);
  // Any key but Escape resumes.
  form.FormKeyDown('Z', 0);
  // Frames run before the state is checked.
  game.Tick(40, 1);
  EXPECT_EQ(form.GameState, gsPlay);
}

TEST_F(KeyRouting, AltEnterSwitchesModeOnlyInItsStates) {
  const uint8_t allowed[] = {gsPlay,    gsCredits,      gsMainMenu, gsPlayerSelect,
                             gsOptions, gsTakoMenu,     gsPause,    gsQuitConfirm,
                             gsTitle,   gsDisconnected, gsNetMenu};
  // Every state index is tried, and only the eleven listed ones may toggle.
  for (int s = 0; s < kGameStateCount; ++s) {
    bool expectToggle = std::find(std::begin(allowed), std::end(allowed), s) != std::end(allowed);
    form.GameState = static_cast<uint8_t>(s);
    bool before = game.display.FullScreen();
    form.FormKeyDown(VK_RETURN, ssAlt);
    EXPECT_EQ(game.display.FullScreen() != before, expectToggle) << GameStateName(s);
    EXPECT_EQ(form.GameState, s) << "Alt+Enter does nothing else";
    // Alt+Enter is never left behind as a pending key.
    EXPECT_EQ(form.PendingKey, 0);
  }
}

TEST_F(KeyRouting, FreshInstallationStartsFullScreenOnTheTitleWithTheOpening) {
  EXPECT_TRUE(game.display.FullScreen());
  // Fresh defaults: this option word and three lives.
  EXPECT_EQ(form.settings.OptionWord, 0xB6);
  EXPECT_EQ(form.settings.LivesOption, 3);
  EXPECT_EQ(form.GameState, gsTitle);
  auto played = game.sound.TakePlayed();
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.front(), "opening");
}

// Ticks between keys let each key act before the next one.
TEST_F(KeyRouting, EnterOnTheTitleOpensTheMainMenu) {
  game.Tick(20, 1);
  form.FormKeyDown(VK_RETURN, 0);
  game.Tick(20, 1);
  EXPECT_EQ(form.GameState, gsMainMenu);
  form.FormKeyDown(VK_ESCAPE, 0);
  game.Tick(20, 1);
  // Escape on the main menu ends the program.
  EXPECT_TRUE(form.Terminated());
}
