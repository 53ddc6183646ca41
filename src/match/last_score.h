// One player's statistics of the current match, read by the results screen
// and the records.
#pragma once
#include <cstdint>

struct TLastScore {
  int32_t explosions = 0;     // explosions started on this field
  int32_t leftoverStock = 0;  // Tetrises left unspent at life starts
  int32_t forcedDrops = 0;    // forced drops this player's attacks caused
  int32_t negativeLives = 0;  // revivals from below zero lives
  int32_t keystrokes = 0;     // keys handled while not dying
  int32_t clears = 0;         // field clears
  int32_t deaths = 0;
  long double playSeconds = 0.0L;  // time spent with a block falling
  uint8_t perfect = 1;             // no life lost

  void Clear() { *this = TLastScore{}; }
};
