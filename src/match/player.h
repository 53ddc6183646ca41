// One player's field, falling block, timers and counters. Two of them live
// for the whole run of the program and are reset at every match and life.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "match/blocks.h"
#include "match/penalty.h"
#include "match/penalty_slots.h"

// What a player is doing right now.
enum TPlayerPhase : uint8_t {
  phFalling = 0,     // a block falls and keys act
  phLineClear = 1,   // full rows are being removed
  phDying = 2,       // the field died
  phFieldClear = 3,  // the 25-row quota was reached
  phGameOver = 4,    // the match is over for this player
  phSlide = 5,       // a drop or a slide is being animated
};

// The field: 12 x 25 cells with the frame, stored column by column.
constexpr int kFieldCols = 12;  // x = 0..11; 0 and 11 are the walls
constexpr int kFieldRows = 25;  // y = 0..24; 0 is the top frame, 24 the floor
constexpr int kFieldCells = kFieldCols * kFieldRows;
constexpr int kPlayCols = 10;  // playing area x = 1..10
constexpr int kPlayRows = 23;  // playing area y = 1..23
constexpr int kNextBoxSize = 6;
constexpr int kPenaltySlots = 13;
constexpr uint8_t kNoDrawnKind = 100;

// Index of field cell (x, y) in a 12 x 25 layer.
constexpr int CellAt(int x, int y) {
  return x * kFieldRows + y;
}
// Index of playing-area cell (x, y), x = 1..10, y = 1..23, in a 10 x 23 layer.
constexpr int AreaAt(int x, int y) {
  return (x - 1) * kPlayRows + (y - 1);
}
// Index of next-box cell (i, j), i, j = 0..5.
constexpr int BoxAt(int i, int j) {
  return i * kNextBoxSize + j;
}

// A running explosion on the field.
struct TExplosion {
  uint8_t active = 0;
  uint8_t phase = 0;  // 0 spreading, 1 ending
  int32_t centreX = 0, centreY = 0;
  long double timer = 0.0L;  // ms
  uint8_t blastsLeft = 0;
  int32_t bombAX = 0, bombAY = 0;
  int32_t bombBX = 0, bombBY = 0;
  int32_t fireFrame = 35;  // pattern of the ending fire, 35..39
};

class TPlayer {
 public:
  // Screen layout in pixels, set at match start.
  int32_t fieldOriginX = 0, fieldOriginX2 = 0, fieldOriginY = 0;  // cell (0,0) of the field
  int32_t nextOriginX = 0, nextOriginY = 0;                       // cell (0,0) of the next box
  int32_t livesY = 0, livesX = 0;                                 // the lives row
  int32_t scoreY = 0, scoreX = 0;  // score anchor: player 0 right end, player 1 left end
  int32_t panelX = 0, panelY = 0;  // side panel origin
  int32_t nameY = 0, nameX = 0;    // player name

  // Motion: the block box in pixels relative to the field origin.
  long double pixelX = 0.0L, pixelY = 0.0L;
  uint8_t slideActive = 0, hardDropSlide = 0, dropRequested = 0;
  int8_t slideDx = 0, slideDy = 0;             // cells moved when a plain slide ends
  long double slideVX = 0.0L, slideVY = 0.0L;  // pixels per frame
  int8_t slideSteps = 0;
  uint8_t hardDropDistance = 0;

  // The falling block and the next one.
  int32_t spawnColumn = 3, spawnRow = 4;
  int32_t width = kPlayCols;
  int32_t x = 0, y = 0;
  int32_t kind = 0, rotation = 0;
  int32_t nextKind = 0, nextRotation = 0;
  int32_t fallTimer = 3000, fallInterval = 3000;  // ms

  // Lines.
  int32_t clearedRows[5] = {-1, -1, -1, -1, -1};  // largest row first, -1 = empty
  int32_t dollarRowCount = 1;
  uint8_t dollarRows[24] = {};     // 1 where row y carries a `$` mark
  int32_t dollarShuffleTimer = 0;  // ms
  long double lineClearTimer = 0.0L;
  long double fieldClearTimer = 0.0L;
  int32_t fieldClearSteps = 0;
  long double dyingTimer = 0.0L, dyingBlinkTimer = 0.0L;
  uint8_t dyingBlink = 0;

  // Match.
  int32_t lives = 0;
  int32_t score = 0;
  int32_t tetrisStock = 0;
  int32_t tripleCount = 0;
  int32_t lineQuota = 25;
  int32_t pendingIgnitions = 0;
  int32_t descentRows = 0;
  uint8_t phase = phFalling;

  // Layers of the field, index CellAt(x, y).
  uint8_t display[kFieldCells] = {};                  // cell codes
  uint8_t collision[kFieldCells] = {};                // 1 = occupied (every frame cell)
  uint8_t bombGrid[kFieldCells] = {};                 // 1 where a bomb cell lies
  uint8_t nextBox[kNextBoxSize * kNextBoxSize] = {};  // index BoxAt(i, j)

  // Copy of the falling kind's table entry and its cell lists.
  TBlockShape shape{};
  const TKindCellLists* cellLists = nullptr;

  // Playing-area layers, index AreaAt(x, y).
  uint8_t bombNeighbourMap[kPlayCols * kPlayRows] = {};
  uint8_t blastedGrid[kPlayCols * kPlayRows] = {};

  // Maintained summaries, indexed by column x = 1..10 or row y = 1..23.
  uint8_t columnTop[kFieldCols] = {};  // smallest occupied y, 24 when empty
  uint8_t bombTop[kFieldCols] = {};    // 24 when none
  uint8_t skullCount[kFieldRows] = {};
  uint8_t rowFill[kFieldRows] = {};  // occupied cells within x = 1..width

  // The player and the match statistics kept here.
  std::string playerName;
  int32_t tetrisCount = 0, suicides = 0, oneUps = 0, skullKills = 0, pendingSuicides = 0;
  TExplosion explosion;

  // The lives display.
  uint8_t livesBlinking = 0;
  uint8_t livesVisible = 1;
  uint8_t shownLives = 0;
  uint8_t savedLives = 0;
  uint8_t oneUpMarker = 0;
  uint8_t blinkCounter = 0;
  long double blinkTimer = 0.0L;

  // Input.
  uint16_t PlayerKey = 0;  // pending key for the next frame, 0 = none
  uint8_t alive = 0;
  uint8_t pinchOn = 0;  // the "pinch" sound is playing for this player
  bool isComputer = false;

  uint32_t privateSeed = 0;  // the generator's seed at match start

  // One object of each penalty kind, in slot order; made with the match.
  std::array<std::unique_ptr<TPena>, kPenaltySlots> penaltySlots;
  TPena& Pena(int slot) const { return *penaltySlots[slot]; }
  template <class T>
  T& PenaAs(int slot) const {
    return static_cast<T&>(*penaltySlots[slot]);
  }
  TPenaMove& PenaMove() const { return PenaAs<TPenaMove>(slotMove); }
  TPochi& Pochi() const { return PenaAs<TPochi>(slotPochi); }
  TKura& Kura() const { return PenaAs<TKura>(slotKura); }
  TMushi& Mushi() const { return PenaAs<TMushi>(slotMushi); }
  TGokyukei& Gokyukei() const { return PenaAs<TGokyukei>(slotGokyukei); }

  // The falling block's cells in its current rotation, or in rotation rot.
  const TCellList& Cells() const { return (*cellLists)[rotation]; }
  const TCellList& CellsOf(int rot) const { return (*cellLists)[rot]; }
};
