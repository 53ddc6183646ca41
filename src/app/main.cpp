// Torquane X: the program entry. Builds the main window on the SDL platform
// and runs the message loop until the window closes or the game ends.
#include <cstdio>
#include <exception>

#include "app/form.h"
#include "platform/files.h"
#include "platform/sdl_platform.h"

int main() try {
  TSdlPlatform platform;
  TPlatformServices services{platform.Display(), platform.Sound(),
                             platform.Fonts(),   platform.Dialogs(),
                             ExecutableDir(),    [&platform] { return platform.ClockSeed(); }};
  TForm1 form(services);
  platform.Display().SetTextBoxes({&form.Edit1, &form.ChatEdit});
  form.FormCreate();
  return platform.Run(form);
} catch (const std::exception& e) {
  std::fprintf(stderr, "Torquane X cannot start: %s\n", e.what());
  return 1;
}
