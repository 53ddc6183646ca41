/*
 * Loads one background picture by kind into a surface. An empty surface gets the screen size
 * first, and plain black is the fallback.
 */
#include "frontend/backgrounds.h"

#include "platform/display.h"
#include "platform/files.h"

namespace {
// Indexed by TBackgroundKind, so the order must follow the enum; its six entries match the kind <
// 6 check.
const char* const kFiles[] = {"DIB\\Menu.DIB",   "DIB\\Back1.DIB", "DIB\\Back2.dib",
                              "DIB\\Record.DIB", "DIB\\title.DIB", "DIB\\back3.DIB"};
}

bool LoadBackground(int kind, TSurface& target, const std::string& programDir, bool picturesOn) {
  if (picturesOn && kind >= 0 && kind < 6) {
    TSurface picture;
    if (picture.LoadFromBMP(ResolvePath(programDir, kFiles[kind]))) {
      // Pictures of another size are drawn from the top-left on black.
      if (target.Width() == 0) target.SetSize(kScreenWidth, kScreenHeight);
      if (picture.Width() != target.Width() || picture.Height() != target.Height())
        target.Fill(clBlack);
      target.Draw(0, 0, picture, false);
      return true;
    }
  }
  if (target.Width() == 0) target.SetSize(kScreenWidth, kScreenHeight);
  target.Fill(clBlack);
  return false;
}
