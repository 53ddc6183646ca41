/*
 * Turns a state byte into its name for the state print, and lists the states in which the window
 * mode may change.
 */
#include "app/game_state.h"

const char* GameStateName(uint8_t state) {
  // Indexed by the state's value, so the order must follow the enum; any byte from kGameStateCount
  // up gives "?".
  static const char* const kNames[kGameStateCount] = {
      "gsMainMenu",     "gsPlayerSelect", "gsRecords",    "gsRegistry", "gsTitle",    "gsPlay",
      "gsOptions",      "gsKeyConfig",    "gsToMenu",     "gsGameSet",  "gsRanking",  "gsFrozen",
      "gsPause",        "gsQuitConfirm",  "gsNetSession", "gsCredits",  "gsTakoMenu", "gsEffect",
      "gsDisconnected", "gsNetMenu",      "gsNetWait"};
  return state < kGameStateCount ? kNames[state] : "?";
}

bool FullScreenToggleAllowed(uint8_t state) {
  switch (state) {
    case gsPlay:
    case gsCredits:
    case gsMainMenu:
    case gsPlayerSelect:
    case gsOptions:
    case gsTakoMenu:
    case gsPause:
    case gsQuitConfirm:
    case gsTitle:
    case gsDisconnected:
    case gsNetMenu:
      return true;
    default:
      return false;
  }
}
