// The play-screen renderer: repaints only what the match asked for, straight
// onto the back buffer, once per timer tick.
#pragma once
#include <cstdint>
#include <string>

#include "platform/fonts.h"
#include "platform/image_list.h"
#include "platform/surface.h"

class TMatch;
class TPlayer;
struct TSettings;

class TPlayRenderer {
 public:
  TPlayRenderer(TMatch& match, const TPictureSheet& blocks, TFonts& fonts, TSurface& screen,
                const TSurface& playBackground, const TSurface& layer2, const TSettings& settings)
      : match_(match),
        blocks_(blocks),
        fonts_(fonts),
        screen_(screen),
        background_(playBackground),
        layer2_(layer2),
        settings_(settings) {}

  // Serves player i's redraw requests (and a pending full redraw).
  void RenderPlayer(int i);
  void FullRedraw();

 private:
  // Erase from the play background (status areas) or the second layer
  // (field interiors, next boxes); black when pictures are off.
  void EraseStatus(const TRect& r);
  void EraseField(const TRect& r);
  void Cell(int x, int y, int code) { blocks_.Draw(screen_, x, y, code); }

  void NamesAndLabels(int i);
  void FieldFrame(int i);
  void FieldInterior(int i);
  void FieldCells(int i);
  void Walls(int i);
  void NextBoxFrame(int i);
  void NextBoxInterior(int i);
  void EraseBlock(int i);
  void DrawBlock(int i);
  void LockedCells(int i);
  void LineClearFlash(int i);
  void BlastedCells(int i);
  void ExplosionCells(int i);
  void Counters(int i);
  void PenaltyPanel(int i);
  void PenaltyRow(int i, int slot, bool highlit);
  void Light(int i);  // the dark field's light column
  void Lives(int i);
  void Score(int i);
  void FieldClearBar(int i);
  void YellowText(int x, int y, const std::string& text, int size = 16);

  TMatch& match_;
  const TPictureSheet& blocks_;
  TFonts& fonts_;
  TSurface& screen_;
  const TSurface& background_;
  const TSurface& layer2_;
  const TSettings& settings_;
};
