/*
 * Starts SDL and SDL_ttf in a member built before the others and shut down after them, gives the
 * display and dialogs the shared fonts and tick clock, and passes the message loop the display and
 * clock.
 */
#include "platform/sdl_platform.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

TSdlPlatform::TSdlLibraries::TSdlLibraries() {
  // Long input-method compositions arrive whole.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL を開始できません: ") + SDL_GetError());
  // No audio is no error: the sound device then stays closed.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    std::fprintf(stderr, "No audio: %s\n", SDL_GetError());
  if (TTF_Init() != 0) {
    const std::string error = TTF_GetError();
    // The constructor is about to throw, so its destructor will not run; SDL is shut down here
    // instead.
    SDL_Quit();
    throw std::runtime_error("SDL_ttf を開始できません: " + error);
  }
}

TSdlPlatform::TSdlLibraries::~TSdlLibraries() {
  TTF_Quit();
  SDL_Quit();
}

TSdlPlatform::TSdlPlatform() : display_(fonts_), dialogs_(display_, fonts_, clock_) {}

TSdlPlatform::~TSdlPlatform() = default;

uint32_t TSdlPlatform::ClockSeed() {
  using namespace std::chrono;
  const uint64_t wall = static_cast<uint64_t>(
      duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
  // The scaled performance counter is mixed into the wall time, then the high half is folded into
  // the low so both halves sway the 32-bit seed.
  const uint64_t mixed = wall ^ SDL_GetPerformanceCounter() * 0x9E3779B97F4A7C15ull;
  return static_cast<uint32_t>(mixed ^ (mixed >> 32));
}

int TSdlPlatform::Run(IHost& host) {
  return RunMessageLoop(host, display_, clock_);
}
