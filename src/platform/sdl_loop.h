// The message loop: SDL events to the game's keys and text boxes, and the
// game's millisecond timer while the window has the focus.
#pragma once
#include <cstdint>

class IHost;
class TSdlDisplay;

// The game's timer: whole milliseconds between ticks, measured on a
// monotonic clock in nanoseconds. What is left of a millisecond carries over
// to the next tick, so the ticks add up to the time that really passed.
class TTickClock {
 public:
  static constexpr int64_t kTickNs = 1'000'000;

  // Starts measuring from now: the time before (focus lost, a dialog open)
  // is not handed to the game.
  void Resume(int64_t nowNs) { last_ = nowNs; }
  // Whole milliseconds since the previous tick, or 0 when less than one has passed.
  int Take(int64_t nowNs);
  // When the next tick is due.
  int64_t NextDueNs() const { return last_ + kTickNs; }

 private:
  int64_t last_ = 0;
};

// Now on the monotonic clock the loop uses.
int64_t MonotonicNowNs();

// Runs until the host is terminated or the window is closed; returns the
// program's exit code.
int RunMessageLoop(IHost& host, TSdlDisplay& display, TTickClock& clock);
