// A match with no window: the engine driven directly, with recorded sounds
// and helpers to lay out fields and blocks for the match tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "match/match.h"
#include "match/player.h"
#include "platform/headless.h"
#include "test_support.h"

class MatchRig : public ::testing::Test {
 protected:
  MatchRig() {
    // Every sound of the game, as an empty file the recording device accepts.
    std::string dir = MakeProgramDir();
    std::filesystem::remove(dir + "Sounds");
    std::filesystem::create_directories(dir + "Sounds");
    for (const auto& s : kSoundList) std::ofstream(dir + "Sounds/" + s.name + ".wav") << "RIFF";
    sounds.LoadSoundList(dir);
    settings.OptionWord = kDefaultOptionWord;
    settings.LivesOption = 3;
    SetKeySet(settings.KeyTable, 0, 0);
    SetKeySet(settings.KeyTable, 0, 1);
    rng.seed = 12345;
    match.SetupMatch();
    device.TakePlayed();
  }

  TPlayer& P(int i) { return match.P(i); }

  // Puts a block of the given kind and rotation with its box at (x, y).
  void Place(int i, int kind, int rot, int x, int y) {
    TPlayer& p = P(i);
    p.kind = kind;
    p.rotation = rot;
    p.shape = match.blocks.Shape(kind);
    p.cellLists = &match.blocks.Cells(kind);
    p.x = x;
    p.y = y;
    p.pixelX = 16.0L * x;
    p.pixelY = 16.0L * y;
    p.phase = phFalling;
  }

  // Fills rows of the playing area from text, one string per row starting at
  // row `top`: '#' an occupied cell (code 3), '.' empty, a digit its own code.
  void Rows(int i, int top, const std::vector<std::string>& rows) {
    TPlayer& p = P(i);
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) {
        int x = static_cast<int>(c) + 1, y = top + static_cast<int>(r);
        char ch = rows[r][c];
        bool full = ch != '.';
        p.collision[CellAt(x, y)] = full ? 1 : 0;
        p.display[CellAt(x, y)] = !full       ? cellEmpty
                                  : ch == '#' ? 3
                                              : static_cast<uint8_t>(ch - '0');
      }
    match.RecomputeSummaries(i);
  }

  // Row y of the playing area, columns 1..10, in the notation of Rows
  // (every occupied cell shown as '#').
  std::string Row(int i, int y) {
    std::string s;
    for (int x = 1; x <= kPlayCols; ++x) s += P(i).collision[CellAt(x, y)] ? '#' : '.';
    return s;
  }

  bool Played(const std::string& name) {
    auto v = device.TakePlayed();
    return std::find(v.begin(), v.end(), name) != v.end();
  }

  // The generator's seed after n more draws from `seed`.
  static uint32_t After(uint32_t seed, int n) {
    for (int k = 0; k < n; ++k) seed = seed * 134775813u + 1u;
    return seed;
  }

  TRecordingSound device;
  TSettings settings;
  TRandom rng;
  uint8_t gameState = gsPlay;
  TGameSounds sounds{device, settings.OptionWord};
  TMatch match{TMatchHost{rng, settings, sounds, gameState}};
};
