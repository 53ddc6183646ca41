// Background pictures by kind, loaded from "DIB/" when the background option is on.
#pragma once
#include <string>

#include "platform/surface.h"

enum TBackgroundKind {
  bgMenu = 0,
  bgPlay1 = 1,
  bgPlay2 = 2,  // the second layer: field interiors and next boxes
  bgRecord = 3,
  bgTitle = 4,
  bgPlay3 = 5,  // the play picture when the alternative background is chosen
};

// Loads the picture of that kind into target (file names matched without
// regard to case); fills it black when pictures are off or the file is
// missing or unreadable. Returns true when a picture was loaded.
bool LoadBackground(int kind, TSurface& target, const std::string& programDir, bool picturesOn);
