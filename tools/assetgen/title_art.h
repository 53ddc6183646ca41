// "text1": the 480 x 80 title lettering "Torquane X", pure black as the transparent colour.
#pragma once
#include "image.h"

constexpr int kTitleWidth = 480, kTitleHeight = 80;

TImage MakeTitleLettering();
