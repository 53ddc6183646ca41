// The display on SDL2: a 640 x 480 window, or the whole screen with the
// picture scaled and letterboxed. The back buffer is memory, so its picture
// survives flips and mode switches.
#pragma once
#include <vector>

#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/text_box.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

class TSdlDisplay : public IDisplay {
 public:
  explicit TSdlDisplay(TFonts& fonts);
  ~TSdlDisplay() override;
  TSdlDisplay(const TSdlDisplay&) = delete;
  TSdlDisplay& operator=(const TSdlDisplay&) = delete;

  bool Initialize(bool fullScreen) override;
  void Finalize() override;
  bool Initialized() const override { return initialized_; }
  bool CanDraw() const override;
  TSurface& BackBuffer() override { return back_; }
  // Shows the back buffer (with the text boxes). A frame equal to the one
  // on screen is not presented again, so a still screen costs almost nothing.
  void Flip() override;
  // Presents the current frame even if it did not change (the desktop lost
  // the window's picture).
  void Repaint();
  bool FullScreen() const override { return fullScreen_; }

  // The text boxes drawn over every shown frame while they are visible.
  void SetTextBoxes(std::vector<const TTextBox*> boxes) { textBoxes_ = std::move(boxes); }
  // Leaves the text boxes out of the frames while a dialog is shown.
  void SetTextBoxesSuppressed(bool on) { textBoxesSuppressed_ = on; }

  // The window, or null before the first Initialize.
  SDL_Window* Window() const { return window_; }
  // A rectangle of the 640 x 480 picture in window coordinates (for the
  // input method's candidate window).
  TRect ToWindow(const TRect& r) const;

 private:
  bool CreateRenderer();
  void Present(bool always);
  void DestroyRenderer();

  TFonts& fonts_;
  TSurface back_{kScreenWidth, kScreenHeight};
  TSurface composed_;               // the back buffer with the text boxes drawn over it
  std::vector<uint16_t> onScreen_;  // the picture last presented
  bool presentNeeded_ = true;
  std::vector<const TTextBox*> textBoxes_;
  bool textBoxesSuppressed_ = false;
  bool initialized_ = false, fullScreen_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};
