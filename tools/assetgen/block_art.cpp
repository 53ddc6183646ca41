/*
 * Paints each numbered pattern as its own cell and pastes them onto a key-blue sheet, ten per row.
 * BlocksPattern cuts a cell back out with the same layout. Numbers the switch does not name either
 * fall into the two five-frame animation ranges or stay plain key blue.
 */
#include "block_art.h"

#include "block_patterns.h"
#include "sprite_kit.h"

namespace {

TImage PaintPattern(int n) {
  switch (n) {
    case 0:
      return PaintColourBlock(Rgb(40, 88, 236));
    case 1:
      return PaintColourBlock(Rgb(226, 40, 44));
    case 2:
      return PaintColourBlock(Rgb(244, 204, 28));
    case 3:
      return PaintColourBlock(Rgb(44, 186, 60));
    case 4:
      return PaintColourBlock(Rgb(240, 96, 196));
    case 5:
      return PaintColourBlock(Rgb(150, 152, 162));
    case 6:
      return PaintFlatRed();
    case 7:
      return PaintGreyedBlock();
    case 8:
      return PaintHeart(THeartStyle::hsRed);
    case 9:
      return PaintSkull();
    case 10:
      return PaintMoneyBag();
    case 11:
      return PaintFramePiece(TFramePiece::fpTopLeft);
    case 12:
      return PaintFramePiece(TFramePiece::fpTopRight);
    case 13:
      return PaintFramePiece(TFramePiece::fpBottomLeft);
    case 14:
      return PaintFramePiece(TFramePiece::fpBottomRight);
    case 15:
      return PaintFramePiece(TFramePiece::fpHorizontal);
    case 16:
      return PaintFramePiece(TFramePiece::fpVertical);
    case 17:
      return PaintBomb();
    case 18:
      return PaintFire();
    case 19:
      return PaintCrown();
    case 20:
      return PaintOctopus();
    case 21:
      return PaintCrossBlock(Rgb(244, 204, 28));
    case 22:
      return PaintCrossBlock(Rgb(240, 96, 196));
    case 23:
      return PaintCrossBlock(Rgb(226, 40, 44));
    case 24:
      return PaintCrossBlock(Rgb(44, 186, 60));
    case 25:
      return PaintHeart(THeartStyle::hsWhite);
    case 26:
      return PaintColourBlock(Rgb(64, 206, 232));
    case 32:
      return PaintHeart(THeartStyle::hsBlack);
    case 33:
      return PaintCrossBlock(Rgb(40, 88, 236));
    case 34:
      return PaintDarkBlock();
    case 40:
      return PaintHeart(THeartStyle::hsFive);
    case 41:
      return PaintCapsulePiece(TCapsulePiece::cpLeft);
    case 42:
      return PaintCapsulePiece(TCapsulePiece::cpMiddle);
    case 43:
      return PaintCapsulePiece(TCapsulePiece::cpRight);
    default:
      break;
  }
  // Numbers 27..31 are the five dust frames and 35..39 the five blast frames; each is passed to
  // its painter as frame 0..4.
  if (n >= 27 && n <= 31) return PaintDust(n - 27);
  if (n >= 35 && n <= 39) return PaintBlast(n - 35);
  // With 50 patterns, the numbers that reach here are 44 to 49.
  return TImage(kCell, kCell, kKeyBlue);  // unused slots stay transparent
}

}  // namespace

TImage MakeBlocksSheet() {
  TImage sheet(kBlocksSheetWidth, kBlocksSheetHeight, kKeyBlue);
  // Pattern n goes to column n % 10 and row n / 10. For example, n = 23 lands three cells across
  // and two rows down, at pixel (48, 32) with 16-pixel cells.
  for (int n = 0; n < kBlocksPatternCount; ++n)
    sheet.Paste(PaintPattern(n), (n % 10) * kCell, (n / 10) * kCell);
  MakeKeySafe(sheet, kKeyBlue);
  return sheet;
}

TImage BlocksPattern(const TImage& sheet, int n) {
  // No range check is made, so n must lie in 0..49 to fall inside a 160 x 80 sheet.
  return sheet.Crop((n % 10) * kCell, (n / 10) * kCell, kCell, kCell);
}
