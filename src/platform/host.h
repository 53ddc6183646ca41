// What the platform's message loop drives: the game's main window.
#pragma once
#include <cstdint>

class TTextBox;

class IHost {
 public:
  virtual ~IHost() = default;
  // The timer: called about every millisecond while the window has the focus,
  // with the milliseconds elapsed since the previous call.
  virtual void TimerTick(int lagMs) = 0;
  // A key pressed in the main window (not in a text box).
  virtual void KeyDown(uint16_t key, uint8_t shift) = 0;
  // The text box that has the keyboard focus, or null.
  virtual TTextBox* FocusedTextBox() = 0;
  // The game asked the program to end.
  virtual bool Terminated() const = 0;
};
