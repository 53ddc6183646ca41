// The 640 x 480 background pictures, saved as bitmaps in the DIB folder.
#pragma once
#include "image.h"

constexpr int kBackgroundWidth = 640, kBackgroundHeight = 480;

TImage MakeMenuBackground();     // DIB/Menu.DIB: calm and dark, menus of white text on it
TImage MakeFieldLayer();         // DIB/Back2.dib: the dark pattern behind the blocks
TImage MakeRecordBackground();   // DIB/Record.DIB: statistics, ranking and credits
TImage MakeTitleBackground();    // DIB/title.DIB: night sky over the sea
TImage MakePlayBackground();     // DIB/Back1.DIB: city skyline at dusk
TImage MakeAltPlayBackground();  // DIB/back3.DIB: under the sea
