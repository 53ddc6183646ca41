// The painters of the individual 16 x 16 patterns of the "Blocks" sheet.
#pragma once
#include "image.h"

// Plain cells.
TImage PaintColourBlock(TRgb base);
TImage PaintFlatRed();
TImage PaintGreyedBlock();
TImage PaintDarkBlock();
TImage PaintCrossBlock(TRgb base);

// Field frame and the field-clear capsule.
enum class TFramePiece {
  fpTopLeft,
  fpTopRight,
  fpBottomLeft,
  fpBottomRight,
  fpHorizontal,
  fpVertical
};
TImage PaintFramePiece(TFramePiece piece);
enum class TCapsulePiece { cpLeft, cpMiddle, cpRight };
TImage PaintCapsulePiece(TCapsulePiece piece);

// Icons and special cells.
enum class THeartStyle { hsRed, hsWhite, hsBlack, hsFive };
TImage PaintHeart(THeartStyle style);
TImage PaintSkull();
TImage PaintMoneyBag();
TImage PaintBomb();
TImage PaintFire();
TImage PaintCrown();
TImage PaintOctopus();

// Animation frames, 0 = first.
TImage PaintDust(int frame);   // 5 frames
TImage PaintBlast(int frame);  // 5 frames
