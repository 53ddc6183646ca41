// The display: a 640 x 480 16-bit back buffer that keeps its contents between
// flips, shown in a window or full screen.
#pragma once
#include "platform/surface.h"

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

class IDisplay {
 public:
  virtual ~IDisplay() = default;
  // Opens the display in the given mode. Returns true when it is ready; the
  // game then runs its display-initialised handler.
  virtual bool Initialize(bool fullScreen) = 0;
  virtual void Finalize() = 0;
  virtual bool Initialized() const = 0;
  // True when frames can be drawn (initialised, surfaces not lost).
  virtual bool CanDraw() const = 0;
  virtual TSurface& BackBuffer() = 0;
  // Shows the back buffer; waits for vertical blank where the display can.
  virtual void Flip() = 0;
  virtual bool FullScreen() const = 0;
};
