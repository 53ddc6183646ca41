// One player's field, falling block, timers and counters.
#pragma once
#include <cstdint>

class TPlayer {
 public:
  uint16_t PlayerKey = 0;  // pending key for the next frame, 0 = none
  bool isComputer = false;
};
