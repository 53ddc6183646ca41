// The "Blocks" sheet: 160 x 80, 10 x 5 patterns of 16 x 16, pure blue as the transparent colour.
#pragma once
#include "image.h"

constexpr int kBlocksSheetWidth = 160, kBlocksSheetHeight = 80;
constexpr int kBlocksPatternCount = 50;

TImage MakeBlocksSheet();
// Pattern n of a sheet laid out like the Blocks sheet.
TImage BlocksPattern(const TImage& sheet, int n);
