// A small fixed-seed generator (xorshift64*) so every run paints and sounds the same.
#pragma once
#include <cstdint>

class TRandom {
 public:
  explicit TRandom(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

  uint32_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
  }
  // Uniform in [0, 1).
  double Unit() { return Next() / 4294967296.0; }
  // Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  // Uniform integer in [0, n).
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint64_t state_;
};
