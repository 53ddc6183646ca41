// The one list screen every menu of the game is built from: a title, up to
// 17 items with a pulsing green bar under the current one, a message line and
// an optional second text per row. Keys move the cursor and decide; what a
// decision does belongs to the screen's own key handler.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"

class TForm1;

class TMenuScreen {
 public:
  explicit TMenuScreen(TForm1& owner) : owner(owner) {}

  TForm1& owner;
  int32_t cursor[2] = {0, 0};
  int32_t pulse = 0;
  uint8_t decided[2] = {0, 0};
  uint8_t twoCursor = 0;
  int32_t pulseStep = 1792;
  int32_t count = 0;
  int32_t rowStep = 50;
  int32_t columnLimit = 8;
  int32_t top = 0;
  uint8_t offscreen = 0;
  uint8_t titlesAtCursors = 0;
  uint8_t showSeat[2] = {1, 1};
  std::string title;
  int32_t barWidth = 0;
  std::array<std::string, 17> items;
  std::array<std::string, 100> sideText;
  std::string message;
  int32_t decidedSeat = -1;
  int32_t fontSize = 14;

  void Setup(const std::string& title, bool twoCursor, int fontSize, int firstCursor, int lastIndex,
             const std::vector<std::string>& items, int barWidth);
  void Navigate(uint16_t key);
  void Draw();
  void RestoreBackground();
  void Undecide(int seat) { decided[seat] = 0; }

  // The highlight: V steps each frame and turns round outside 1280..64000.
  void AdvancePulse();
  TColor PulseColor() const { return MakeColor(0, pulse / 256, 0); }
  // Row r's centre x and y in the single-cursor layout.
  int ColumnX(int row) const;
  int RowY(int row) const;

 private:
  void DrawBar(int cx, int y, int height, TColor color);
};
