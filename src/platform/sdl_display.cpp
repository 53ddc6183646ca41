/*
 * Shows the memory back buffer through an SDL window, renderer and streaming RGB565 texture.
 * Initialize creates the window once and on later calls only switches its mode, then rebuilds the
 * renderer and texture; Finalize drops those but keeps the window. Flip and Repaint both go
 * through Present, which draws the visible text boxes over a copy of the back buffer. Present
 * skips the upload when the frame equals the last one shown, unless it is forced or an earlier
 * present was put off while the window could not draw.
 */
#include "platform/sdl_display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/text_box_draw.h"

namespace {
constexpr const char* kCaption = "Torquane X";
}

TSdlDisplay::TSdlDisplay(TFonts& fonts) : fonts_(fonts) {}

TSdlDisplay::~TSdlDisplay() {
  DestroyRenderer();
  if (window_) SDL_DestroyWindow(window_);
}

bool TSdlDisplay::Initialize(bool fullScreen) {
  // A second Initialize (a mode switch) first releases the renderer and texture, so CreateRenderer
  // below does not create them over live ones.
  if (initialized_) Finalize();
  const Uint32 modeFlag = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  if (!window_) {
    window_ = SDL_CreateWindow(kCaption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidth, kScreenHeight, modeFlag);
    if (!window_) {
      std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
      return false;
    }
  } else {
    // Switching mode on the window that is already there.
    if (SDL_SetWindowFullscreen(window_, modeFlag) != 0)
      std::fprintf(stderr, "SDL_SetWindowFullscreen: %s\n", SDL_GetError());
    // Leaving full screen puts the window back to the picture's own size, centred.
    if (!fullScreen) {
      SDL_SetWindowSize(window_, kScreenWidth, kScreenHeight);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
  }
  if (!CreateRenderer()) return false;
  SDL_ShowCursor(fullScreen ? SDL_DISABLE : SDL_ENABLE);
  fullScreen_ = fullScreen;
  initialized_ = true;
  // The back buffer kept its picture: show it in the new mode at once.
  Present(true);
  return true;
}

bool TSdlDisplay::CreateRenderer() {
  // Smooth scaling for the full-screen picture.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Falls back to the software renderer when no accelerated renderer with vsync can be made.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
    return false;
  }
  // The picture keeps its 4:3 shape in any window size: black bars fill the rest.
  SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                               kScreenWidth, kScreenHeight);
  if (!texture_) {
    std::fprintf(stderr, "SDL_CreateTexture: %s\n", SDL_GetError());
    // Dropping the renderer too keeps renderer_ and texture_ either both set or both null.
    DestroyRenderer();
    return false;
  }
  return true;
}

void TSdlDisplay::DestroyRenderer() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

void TSdlDisplay::Finalize() {
  DestroyRenderer();
  initialized_ = false;
  // The window itself stays for the next Initialize (a mode switch), so the
  // desktop does not see it vanish and come back; the platform closes it.
}

bool TSdlDisplay::CanDraw() const {
  if (!initialized_ || !window_) return false;
  // A minimised or hidden window cannot draw; Present then only marks the frame as needed.
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

TRect TSdlDisplay::ToWindow(const TRect& r) const {
  if (!renderer_) return r;
  int left, top, right, bottom;
  // Both corners go through the renderer's letterbox scaling; with no renderer the rectangle comes
  // back unchanged.
  SDL_RenderLogicalToWindow(renderer_, static_cast<float>(r.left), static_cast<float>(r.top), &left,
                            &top);
  SDL_RenderLogicalToWindow(renderer_, static_cast<float>(r.right), static_cast<float>(r.bottom),
                            &right, &bottom);
  return TRect{left, top, right, bottom};
}

void TSdlDisplay::Flip() {
  Present(false);
}

void TSdlDisplay::Repaint() {
  Present(true);
}

void TSdlDisplay::Present(bool always) {
  if (!CanDraw()) {
    presentNeeded_ = true;  // shown in full once the window is back
    return;
  }
  const TSurface* shown = &back_;
  if (!textBoxesSuppressed_) {
    bool any = false;
    for (const TTextBox* box : textBoxes_) {
      if (!box || !box->Visible()) continue;
      // The copy into composed_ happens only at the first visible box, so a frame without boxes
      // shows back_ directly with no copy.
      if (!any) composed_ = back_;
      any = true;
      DrawTextBox(composed_, *box, fonts_);
    }
    if (any) shown = &composed_;
  }
  const size_t n = static_cast<size_t>(shown->Width()) * shown->Height();
  // The whole frame is compared pixel by pixel, e.g. 640 x 480 = 307200 values.
  const bool same =
      onScreen_.size() == n && std::equal(onScreen_.begin(), onScreen_.end(), shown->Pixels());
  if (same && !always && !presentNeeded_) return;
  if (!same) onScreen_.assign(shown->Pixels(), shown->Pixels() + n);
  presentNeeded_ = false;
  SDL_UpdateTexture(texture_, nullptr, shown->Pixels(),
                    shown->Width() * static_cast<int>(sizeof(uint16_t)));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clearing first paints the letterbox bars black.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}
