// Plays a local two-player match with random keys, for the replay test and the
// benchmarks. Every logic frame each seat presses one of its own eight keys
// with a fixed chance. The keys come from the driver's own generator: the
// game's generator is never touched, so the game draws exactly what it would
// draw for a person pressing the same keys on the same frames.
//
// Purely random keys pile every block near the spawn column and no row ever
// fills, so most presses are aimed: they turn and move the block towards a
// good place before dropping it. Rows then fill and clear as in a real match,
// while the plain random presses keep every game different.
#pragma once
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <random>

#include "app/form.h"
#include "app/game_state.h"
#include "frontend/settings.h"
#include "match/match.h"
#include "match/player.h"

class TMatchDriver {
 public:
  // Chance, in percent, that a seat presses a key on a given frame.
  static constexpr uint32_t kKeyChancePercent = 25;
  // Relative chance of each choice: an aimed step, or an action of
  // TKeyAction pressed as it is. An aimed step drops the block once it
  // stands over its place, so a match ends in a few thousand frames.
  static constexpr int kAimedStep = kKeyActions;
  static constexpr std::array<uint32_t, kKeyActions + 1> kChoiceWeights = {
      1,   // keyRight
      1,   // keyLeft
      1,   // keyRotate
      1,   // keyDrop
      1,   // keySlow
      1,   // keySkull
      1,   // keyTake
      1,   // keyLines
      24,  // kAimedStep
  };

  TMatchDriver(TForm1& form, uint32_t keySeed) : form_(form), keys_(keySeed) {}

  // Lives per player for the next match; the fewer, the shorter the match.
  void SetLives(int32_t lives) { form_.settings.LivesOption = lives; }

  // Starts a local two-player match, as the main menu does.
  void StartMatch() {
    form_.StartLocalMatch();
    for (auto& phase : lastPhase_) phase = phFalling;
  }

  // The match is over: the game left play, or a player's match ended.
  bool MatchOver() const {
    if (form_.GameState != gsPlay) return true;
    for (const auto& p : form_.match->Players)
      if (p->phase == phGameOver) return true;
    return false;
  }

  // One logic frame with random keys for both seats.
  void Step() {
    for (int seat = 0; seat <= TMatch::HighestPlayer; ++seat) PressRandomKey(seat);
    form_.PlayFrame();
    ++frames_;
    CountClears();
  }

  // Runs frames until the match is over or maxFrames more frames have run.
  // True when the match ended.
  bool Run(int64_t maxFrames) {
    for (int64_t n = 0; n < maxFrames && !MatchOver(); ++n) Step();
    return MatchOver();
  }

  int64_t Frames() const { return frames_; }
  // Rows removed by line clears on both fields since the driver was made.
  int64_t LinesCleared() const { return linesCleared_; }
  const std::mt19937& KeyGenerator() const { return keys_; }

 private:
  void PressRandomKey(int seat) {
    if (keys_() % 100 >= kKeyChancePercent) return;
    uint32_t total = 0;
    for (uint32_t w : kChoiceWeights) total += w;
    uint32_t pick = keys_() % total;
    int choice = 0;
    while (pick >= kChoiceWeights[choice]) pick -= kChoiceWeights[choice++];
    TPlayer& p = *form_.match->Players[seat];
    int action = choice == kAimedStep ? AimedAction(p) : choice;
    p.PlayerKey = form_.settings.KeyTable[action][seat];
  }

  // The key that brings the block one step nearer the best place found by
  // trying every turn and column: low, few gaps left under it, rows filled.
  int AimedAction(const TPlayer& p) const {
    if (p.phase != phFalling || p.cellLists == nullptr) return keyDrop;
    int bestScore = INT32_MIN, bestRotation = p.rotation, bestX = p.x;
    for (int r = 0; r < kRotations; ++r)
      for (int x = -3; x <= p.width; ++x) {
        int score = 0;
        if (PlaceScore(p, r, x, score) && score > bestScore) {
          bestScore = score;
          bestRotation = r;
          bestX = x;
        }
      }
    if (p.rotation != bestRotation) return keyRotate;
    if (p.x < bestX) return keyRight;
    if (p.x > bestX) return keyLeft;
    return keyDrop;
  }

  static bool Free(const TPlayer& p, int x, int y) {
    return x >= 1 && x <= p.width && y >= 1 && y <= kPlayRows && !p.collision[CellAt(x, y)];
  }

  static bool Fits(const TPlayer& p, const TCellList& cells, int x, int y) {
    for (const TBlockCell& c : cells)
      if (!Free(p, x + c.cx, y + c.cy)) return false;
    return true;
  }

  // Where rotation r dropped in column x would land, and how good that is.
  static bool PlaceScore(const TPlayer& p, int r, int x, int& score) {
    const TCellList& cells = p.CellsOf(r);
    int y = p.y;
    if (!Fits(p, cells, x, y)) return false;
    while (Fits(p, cells, x, y + 1)) ++y;
    score = 0;
    for (const TBlockCell& c : cells) {
      int X = x + c.cx, Y = y + c.cy;
      score += Y;
      bool underIsBlock = false;
      for (const TBlockCell& o : cells) underIsBlock |= o.cx == c.cx && o.cy == c.cy + 1;
      if (!underIsBlock && Free(p, X, Y + 1)) score -= 8;
      int filled = 0;
      for (const TBlockCell& o : cells) filled += o.cy == c.cy ? 1 : 0;
      if (p.rowFill[Y] + filled == p.width) score += 4;
    }
    return true;
  }

  // A clear shows as the step into the line-clear phase, with its rows listed.
  void CountClears() {
    for (int i = 0; i <= TMatch::HighestPlayer; ++i) {
      const TPlayer& p = *form_.match->Players[i];
      if (p.phase == phLineClear && lastPhase_[i] != phLineClear)
        for (int k = 0; k < 4; ++k) linesCleared_ += p.clearedRows[k] >= 0 ? 1 : 0;
      lastPhase_[i] = p.phase;
    }
  }

  TForm1& form_;
  std::mt19937 keys_;
  int64_t frames_ = 0;
  int64_t linesCleared_ = 0;
  std::array<uint8_t, 2> lastPhase_{phFalling, phFalling};
};
