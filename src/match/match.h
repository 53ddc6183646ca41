// One match between the two players: their fields, the shared redraw
// requests and the per-match flags. The main window owns one TMatch and runs
// its frames while the game is in play.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "frontend/settings.h"
#include "frontend/sounds.h"
#include "match/random.h"

class TPlayer;

// What the match needs from the main window.
struct TMatchHost {
  TRandom& rng;
  TSettings& settings;
  TGameSounds& sounds;
  uint8_t& gameState;
};

class TMatch {
 public:
  explicit TMatch(TMatchHost host);
  ~TMatch();

  TMatchHost host;
  std::array<std::unique_ptr<TPlayer>, 2> Players;
  static constexpr uint8_t HighestPlayer = 1;

  bool NetGame = false;
  uint8_t gameSetRequest[2] = {0, 0};
  int8_t BugCountdown = -1;
  bool SharedSeedMode = false;

  // The players' part of one logic frame: player 0, then player 1.
  void PlayersFrame();
  // Per-player reset and new fields before the first life.
  void SetupMatch();
  // Ask the renderer to repaint everything of both players.
  void RequestFullRedraw();
};
