// The one random generator of all match logic. Replays restore only its
// seed, so every draw must go through it, in program order.
#pragma once
#include <cstdint>

struct TRandom {
  uint32_t seed = 0;

  // 0 <= result < n; the high half of the 64-bit product of the new seed and n.
  uint32_t Random(uint32_t n) {
    seed = seed * 134775813u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(seed) * n) >> 32);
  }
};
