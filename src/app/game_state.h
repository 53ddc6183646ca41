// What the game is doing: one byte, and every screen change is a store into it.
#pragma once
#include <cstdint>

enum TGameState : uint8_t {
  gsMainMenu = 0,
  gsPlayerSelect = 1,
  gsRecords = 2,
  gsRegistry = 3,
  gsTitle = 4,
  gsPlay = 5,
  gsOptions = 6,
  gsKeyConfig = 7,
  gsToMenu = 8,
  gsGameSet = 9,
  gsRanking = 10,
  gsFrozen = 11,
  gsPause = 12,
  gsQuitConfirm = 13,
  gsNetSession = 14,
  gsCredits = 15,
  gsTakoMenu = 16,
  gsEffect = 17,
  gsDisconnected = 18,
  gsNetMenu = 19,
  gsNetWait = 20,
};
constexpr int kGameStateCount = 21;

const char* GameStateName(uint8_t state);
// States in which Alt+Enter may switch between window and full screen.
bool FullScreenToggleAllowed(uint8_t state);
