// The platform components the main window is given: real ones in the game,
// headless ones in tests and the headless runner.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/sound.h"

struct TPlatformServices {
  IDisplay& display;
  ISoundDevice& sound;
  TFonts& fonts;
  IDialogs& dialogs;
  std::string programDir;               // with a trailing '/'
  std::function<uint32_t()> clockSeed;  // seeds the random generator at start-up
};
