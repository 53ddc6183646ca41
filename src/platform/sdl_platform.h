// The SDL2 platform as the program uses it: SDL started, one font set, the
// display, the sound device, the dialogs and the message loop.
//   TSdlPlatform platform;
//   platform.Display().SetTextBoxes({&nameBox, &chatBox});
//   platform.Display().Initialize(fullScreen);
//   return platform.Run(game);
#pragma once
#include <cstdint>

#include "platform/fonts.h"
#include "platform/host.h"
#include "platform/sdl_dialogs.h"
#include "platform/sdl_display.h"
#include "platform/sdl_loop.h"
#include "platform/sdl_sound.h"

class TSdlPlatform {
 public:
  // Starts SDL (throws std::runtime_error when its video cannot start) and
  // opens the audio device; without one the game runs silent.
  TSdlPlatform();
  ~TSdlPlatform();
  TSdlPlatform(const TSdlPlatform&) = delete;
  TSdlPlatform& operator=(const TSdlPlatform&) = delete;

  TSdlDisplay& Display() { return display_; }
  TSdlSound& Sound() { return sound_; }
  TSdlDialogs& Dialogs() { return dialogs_; }
  TFonts& Fonts() { return fonts_; }
  // A time-based seed for the game's random generator.
  uint32_t ClockSeed();
  // The message loop: runs until the host is terminated or the window is
  // closed, and returns the exit code.
  int Run(IHost& host);

 private:
  // SDL and SDL_ttf, started first and shut down last.
  struct TSdlLibraries {
    TSdlLibraries();
    ~TSdlLibraries();
  };

  TSdlLibraries libraries_;
  TFonts fonts_;
  TTickClock clock_;
  TSdlDisplay display_;
  TSdlSound sound_;
  TSdlDialogs dialogs_;
};
