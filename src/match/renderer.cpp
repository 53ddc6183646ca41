/*
 * Paints both players' screens from the dirty flags the match leaves in drawInfo. Each flag asks
 * for one part to be repainted and is cleared once that part is drawn, so a part is only redrawn
 * when the game logic marks it. RenderPlayer draws one player's parts in a fixed order, while
 * FullRedraw repaints everything for both players at once. Cells are 16 pixels square, placed from
 * the player's field origin. While the dark field penalty is active, the stack is painted black
 * and the light strip kept in TKura is drawn over it.
 */
#include "match/renderer.h"

#include <cmath>

#include "frontend/settings.h"
#include "match/match.h"
#include "match/penalty_slots.h"
#include "match/player.h"

namespace {
constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kRed = 255;  // colour value 255: pure red
constexpr int kLifeHeart = 8, kOneUpHeart = 25, kFiveLivesHeart = 40;
constexpr int kBarLeft = 41, kBarMiddle = 42, kBarRight = 43;
constexpr int kPanelRowWidth = 95;
}  // namespace

// Restores a status area from background_, while EraseField uses layer2_; without the background
// option both fill black.
void TPlayRenderer::EraseStatus(const TRect& r) {
  if (settings_.Option(optBackground))
    screen_.Draw(r.left, r.top, background_, r, false);
  else
    screen_.FillRect(r, clBlack);
}

void TPlayRenderer::EraseField(const TRect& r) {
  if (settings_.Option(optBackground))
    screen_.Draw(r.left, r.top, layer2_, r, false);
  else
    screen_.FillRect(r, clBlack);
}

void TPlayRenderer::YellowText(int x, int y, const std::string& text, int size) {
  TFont f;
  f.size = size;
  f.color = kYellow;
  fonts_.TextOut(screen_, x, y, text, f);
}

// The interior and the cells come before the block so they do not cover it, and locked cells,
// flashes and explosions are painted after it, over the field. Each flag is read and cleared as
// its part is drawn.
void TPlayRenderer::RenderPlayer(int i) {
  TPlayer& p = match_.P(i);
  TPlayerDrawInfo& d = match_.drawInfo.player[i];
  const bool dark = match_.IsPenaltyActive(i, slotKura);
  // A dark field's light is drawn between the block's erase and its draw:
  // the erase must not cut the beam, and the beam must not cover the block.
  bool light = dark && (d.light || d.fieldCells || d.eraseBlock || d.drawBlock);
  d.light = false;
  // FullRedraw paints both players and clears fullRedraw, so the other player's call does not
  // repeat it; it already draws the next box, so that flag is dropped.
  if (match_.drawInfo.fullRedraw) {
    FullRedraw();
    d.nextBox = false;
  } else if (d.nextBox) {
    NextBoxInterior(i);
    d.nextBox = false;
  }
  if (d.fieldInterior) FieldInterior(i), d.fieldInterior = false;
  if (d.fieldCells) FieldCells(i), d.fieldCells = false;
  if (d.walls) Walls(i), d.walls = false;
  if (d.eraseBlock) EraseBlock(i), d.eraseBlock = false;
  if (light) Light(i);
  if (d.drawBlock) DrawBlock(i), d.drawBlock = false;
  LockedCells(i);
  if (p.phase == phLineClear) LineClearFlash(i);
  if (d.explosionCells) ExplosionCells(i), d.explosionCells = false;
  BlastedCells(i);
  if (d.counters) Counters(i), d.counters = false;
  if (d.penaltyPanel) PenaltyPanel(i), d.penaltyPanel = false;
  // When both flags are set, the highlit row is drawn last and stays.
  for (int k = 0; k < kPenaltySlots; ++k) {
    if (d.penaltyRow[k]) PenaltyRow(i, k, false);
    if (d.penaltyRowHighlit[k]) PenaltyRow(i, k, true);
    d.penaltyRow[k] = d.penaltyRowHighlit[k] = false;
  }
  // Redraws the whole field without the falling block; a dark field gets its light back on top.
  if (d.wholeField) {
    FieldInterior(i);
    FieldCells(i);
    Walls(i);
    if (dark) Light(i);
    d.wholeField = false;
  }
  if (d.lives) Lives(i), d.lives = false;
  if (d.walls) Walls(i), d.walls = false;
  Score(i);
  if (p.phase == phFieldClear) FieldClearBar(i);
  d.chatBubble = false;
}

void TPlayRenderer::FullRedraw() {
  if (settings_.Option(optBackground))
    screen_.Draw(0, 0, background_, false);
  else
    screen_.Fill(clBlack);
  for (int i = 0; i < 2; ++i) NamesAndLabels(i);
  for (int i = 0; i < 2; ++i) {
    FieldFrame(i);
    FieldInterior(i);
    FieldCells(i);
    NextBoxFrame(i);
    NextBoxInterior(i);
    Walls(i);
    Lives(i);
    Counters(i);
    PenaltyPanel(i);
    if (match_.P(i).phase == phFalling || match_.P(i).phase == phSlide) DrawBlock(i);
    if (match_.IsPenaltyActive(i, slotKura)) Light(i);
  }
  match_.drawInfo.fullRedraw = false;
}

void TPlayRenderer::NamesAndLabels(int i) {
  TPlayer& p = match_.P(i);
  YellowText(p.nameX, p.nameY, p.playerName);
  // The numbers stand at fixed offsets after the labels; the stand-in font is
  // wider than the one the panel was laid out for, so a label shrinks until
  // it leaves its number room.
  const struct {
    const char* text;
    int numberAt, dy;
  } labels[] = {{"Tetris", 52, 180}, {"Triple", 54, 200}, {"Lines", 48, 220}};
  for (const auto& l : labels) {
    TFont f;
    f.color = kYellow;
    // Shrinks one point at a time to no less than 10; the text is moved down by the points lost,
    // so a 13-point label lands 3 pixels lower.
    for (f.size = 16; f.size > 10 && fonts_.TextWidth(l.text, f) > l.numberAt - 3; --f.size) {
    }
    fonts_.TextOut(screen_, p.panelX, p.panelY + l.dy + (16 - f.size), l.text, f);
  }
}

void TPlayRenderer::FieldFrame(int i) {
  TPlayer& p = match_.P(i);
  const int ox = p.fieldOriginX, oy = p.fieldOriginY;
  // The right wall follows the narrow field: with width 7 it is column 8, 128 pixels from the left
  // wall.
  for (int x = 0; x <= p.width + 1; ++x) {
    Cell(ox + 16 * x, oy, p.display[CellAt(x, 0)]);
    Cell(ox + 16 * x, oy + 16 * 24, p.display[CellAt(x, 24)]);
  }
  for (int y = 0; y <= 24; ++y) {
    Cell(ox, oy + 16 * y, p.display[CellAt(0, y)]);
    Cell(ox + 16 * (p.width + 1), oy + 16 * y, p.display[CellAt(p.width + 1, y)]);
  }
}

void TPlayRenderer::FieldInterior(int i) {
  TPlayer& p = match_.P(i);
  TRect r{p.fieldOriginX + 16, p.fieldOriginY + 16, p.fieldOriginX + 16 + 16 * p.width,
          p.fieldOriginY + 16 + 16 * kPlayRows};
  // While dying, the interior is filled red when dyingBlink is on and erased otherwise, so it
  // blinks.
  if (p.phase == phDying && p.dyingBlink)
    screen_.FillRect(r, kRed);
  else
    EraseField(r);
}

void TPlayRenderer::FieldCells(int i) {
  TPlayer& p = match_.P(i);
  // A dark field hides the stack: the interior is painted black and only the frame is drawn again.
  if (match_.IsPenaltyActive(i, slotKura)) {
    screen_.FillRect(
        TRect{p.fieldOriginX + 16, p.fieldOriginY + 16, p.fieldOriginX + 16 + 16 * p.width,
              p.fieldOriginY + 16 + 16 * kPlayRows},
        clBlack);
    FieldFrame(i);
    return;
  }
  // Every occupied cell that has a code is drawn; the loops cover the whole 12 x 25 grid, frame
  // included.
  for (int x = 0; x < kFieldCols; ++x)
    for (int y = 0; y < kFieldRows; ++y)
      if (p.collision[CellAt(x, y)] == 1 && p.display[CellAt(x, y)] != cellEmpty)
        Cell(p.fieldOriginX + 16 * x, p.fieldOriginY + 16 * y, p.display[CellAt(x, y)]);
}

void TPlayRenderer::Walls(int i) {
  TPlayer& p = match_.P(i);
  for (int y = 0; y <= 23; ++y) {
    int sy = p.fieldOriginY + 16 * y;
    bool dollar = y < 24 && p.dollarRows[y];
    // A row carrying a dollar mark shows it on both walls in place of the wall cells.
    Cell(p.fieldOriginX, sy, dollar ? int{cellDollar} : p.display[CellAt(0, y)]);
    Cell(p.fieldOriginX + 16 * (p.width + 1), sy,
         dollar ? int{cellDollar} : p.display[CellAt(p.width + 1, y)]);
  }
}

void TPlayRenderer::NextBoxFrame(int i) {
  TPlayer& p = match_.P(i);
  // The four edges of the 6 x 6 box; an offset of 80 pixels is the fifth cell, the far edge.
  for (int k = 0; k < kNextBoxSize; ++k) {
    Cell(p.nextOriginX + 16 * k, p.nextOriginY, p.nextBox[BoxAt(k, 0)]);
    Cell(p.nextOriginX + 16 * k, p.nextOriginY + 80, p.nextBox[BoxAt(k, 5)]);
    Cell(p.nextOriginX, p.nextOriginY + 16 * k, p.nextBox[BoxAt(0, k)]);
    Cell(p.nextOriginX + 80, p.nextOriginY + 16 * k, p.nextBox[BoxAt(5, k)]);
  }
}

void TPlayRenderer::NextBoxInterior(int i) {
  TPlayer& p = match_.P(i);
  EraseField(TRect{p.nextOriginX + 16, p.nextOriginY + 16, p.nextOriginX + 80, p.nextOriginY + 80});
  for (int a = 1; a <= 4; ++a)
    for (int b = 1; b <= 4; ++b) {
      uint8_t code = p.nextBox[BoxAt(a, b)];
      if (code != cellEmpty) Cell(p.nextOriginX + 16 * a, p.nextOriginY + 16 * b, code);
    }
}

void TPlayRenderer::EraseBlock(int i) {
  TPlayer& p = match_.P(i);
  TPlayerDrawInfo& d = match_.drawInfo.player[i];
  // The saved kind, position and rotation are those DrawBlock last painted, so the erase removes
  // exactly the old picture; a kind outside the table leaves nothing to erase.
  if (d.lastKind >= kBlockKinds) return;
  bool dark = match_.IsPenaltyActive(i, slotKura);
  int bx = p.fieldOriginX + static_cast<int>(std::lround(static_cast<double>(d.lastPixelX)));
  int by = p.fieldOriginY + static_cast<int>(std::lround(static_cast<double>(d.lastPixelY)));
  for (const auto& c : match_.blocks.Cells(d.lastKind)[d.lastRotation]) {
    TRect r = Bounds(bx + 16 * c.cx, by + 16 * c.cy, 16, 16);
    // On a dark field the interior is black, so the cells are filled black instead of restoring
    // the picture.
    if (dark)
      screen_.FillRect(r, clBlack);
    else
      EraseField(r);
  }
}

void TPlayRenderer::DrawBlock(int i) {
  TPlayer& p = match_.P(i);
  TPlayerDrawInfo& d = match_.drawInfo.player[i];
  if (!p.cellLists) return;
  bool dark = match_.IsPenaltyActive(i, slotKura);
  // The position is rounded to whole pixels, and EraseBlock rounds the saved copy the same way, so
  // both touch the same cells.
  int bx = p.fieldOriginX + static_cast<int>(std::lround(static_cast<double>(p.pixelX)));
  int by = p.fieldOriginY + static_cast<int>(std::lround(static_cast<double>(p.pixelY)));
  for (const auto& c : p.Cells())
    Cell(bx + 16 * c.cx, by + 16 * c.cy, dark ? int{cellDarkBlock} : c.code);
  d.lastPixelX = p.pixelX;
  d.lastPixelY = p.pixelY;
  d.lastKind = static_cast<uint8_t>(p.kind);
  d.lastRotation = static_cast<uint8_t>(p.rotation);
}

void TPlayRenderer::LockedCells(int i) {
  TPlayer& p = match_.P(i);
  TPlayerDrawInfo& d = match_.drawInfo.player[i];
  // When suppressed, the cells are not painted, but the list is still emptied and the suppression
  // lasts only this call.
  if (!d.lockedCellsSuppressed)
    for (const auto& c : d.lockedCells)
      Cell(p.fieldOriginX + 16 * c.x, p.fieldOriginY + 16 * c.y, c.code);
  d.lockedCells.clear();
  d.lockedCellsSuppressed = false;
}

void TPlayRenderer::LineClearFlash(int i) {
  TPlayer& p = match_.P(i);
  // Each recorded row is flashed white across the playing width; rows of -1 are skipped.
  for (int k = 0; k < 4; ++k) {
    int row = p.clearedRows[k];
    if (row <= 0) continue;
    screen_.FillRect(TRect{p.fieldOriginX + 16, p.fieldOriginY + 16 * row,
                           p.fieldOriginX + 16 + 16 * p.width, p.fieldOriginY + 16 * row + 16},
                     clWhite);
  }
}

void TPlayRenderer::BlastedCells(int i) {
  TPlayer& p = match_.P(i);
  auto& list = match_.drawInfo.player[i].blastedCells;
  // Each cell is erased before the blasted picture is drawn on it, and the list is consumed.
  for (const auto& c : list) {
    int sx = p.fieldOriginX + 16 * c.x, sy = p.fieldOriginY + 16 * c.y;
    EraseField(Bounds(sx, sy, 16, 16));
    Cell(sx, sy, cellBlasted);
  }
  list.clear();
}

void TPlayRenderer::ExplosionCells(int i) {
  TPlayer& p = match_.P(i);
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y)
      if (p.blastedGrid[AreaAt(x, y)]) {
        int sx = p.fieldOriginX + 16 * x, sy = p.fieldOriginY + 16 * y;
        EraseField(Bounds(sx, sy, 16, 16));
        Cell(sx, sy, p.explosion.fireFrame);
      }
}

void TPlayRenderer::Counters(int i) {
  TPlayer& p = match_.P(i);
  const struct {
    int dx, dy, value;
  } numbers[] = {{52, 180, p.tetrisStock}, {54, 200, p.tripleCount}, {48, 220, p.lineQuota}};
  for (const auto& n : numbers) {
    EraseStatus(Bounds(p.panelX + n.dx, p.panelY + n.dy, 40, 21));
    YellowText(p.panelX + n.dx, p.panelY + n.dy, std::to_string(n.value));
  }
}

void TPlayRenderer::PenaltyPanel(int i) {
  // Instant slots have no row; the rows start at slotOchi.
  TPlayer& p = match_.P(i);
  // A penalty lit for throwing back stands out in red until it goes.
  for (int k = slotOchi; k < kPenaltySlots; ++k) PenaltyRow(i, k, p.Pena(k).lit != 0);
}

void TPlayRenderer::PenaltyRow(int i, int slot, bool highlit) {
  TPlayer& p = match_.P(i);
  const TPena& pena = p.Pena(slot);
  // Rows are 20 pixels apart starting from slotOchi: Ochi is at panelY, Gokyukei at panelY + 140.
  const int x = p.panelX, y = p.panelY + 20 * slot - 100;
  EraseStatus(Bounds(x, y, kPanelRowWidth, 21));
  if (!pena.active) return;
  std::string text = pena.name;
  if (slot != slotOchi) {
    text.push_back(' ');
    text.append(std::to_string(pena.duration));
  }
  TFont f;
  f.color = highlit ? kRed : kYellow;
  // The row is erased 95 pixels wide: a name with a three-digit count must
  // fit, or its tail would stay on the screen.
  for (f.size = 16; f.size > 10 && fonts_.TextWidth(text, f) > kPanelRowWidth; --f.size) {
  }
  fonts_.TextOut(screen_, x, y + (16 - f.size), text, f);
}

void TPlayRenderer::Light(int i) {
  TPlayer& p = match_.P(i);
  TKura& kura = p.Kura();
  const int ox = p.fieldOriginX, oy = p.fieldOriginY;
  // Covers rows 1 down to row in one column. With a column top of 18 the light row is 17, so rows
  // 1..17 light up, stopping just above the stack.
  auto strip = [&](int column, int row) {
    return TRect{ox + 16 * column, oy + 16, ox + 16 * column + 16, oy + 16 + 16 * row};
  };
  // The old strip is blacked out first, then the new one is drawn white; a column outside 1..width
  // or a row of 0 is not painted.
  if (kura.prevColumn >= 1 && kura.prevColumn <= p.width && kura.prevRow > 0)
    screen_.FillRect(strip(kura.prevColumn, kura.prevRow), clBlack);
  if (kura.lightColumn >= 1 && kura.lightColumn <= p.width && kura.lightRow > 0)
    screen_.FillRect(strip(kura.lightColumn, kura.lightRow), clWhite);
  // Kept so the next call can erase this strip, and so UpdateLightRow can tell when the beam has
  // moved.
  kura.prevColumn = kura.lightColumn;
  kura.prevRow = kura.lightRow;
}

void TPlayRenderer::Lives(int i) {
  TPlayer& p = match_.P(i);
  EraseStatus(Bounds(p.livesX, p.livesY, 80, 16));
  if (!p.livesVisible) return;
  // Lives are split into five-life icons and single hearts, so 12 gives two fives and two singles.
  // With oneUpMarker set, the same number of icons is shown as one-up hearts.
  int s = p.shownLives, q = s / 5, r = s % 5;
  int x = p.livesX;
  if (p.oneUpMarker) {
    for (int k = 0; k < q + r; ++k, x += 16) Cell(x, p.livesY, kOneUpHeart);
    return;
  }
  for (int k = 0; k < q; ++k, x += 16) Cell(x, p.livesY, kFiveLivesHeart);
  for (int k = 0; k < r; ++k, x += 16) Cell(x, p.livesY, kLifeHeart);
}

void TPlayRenderer::Score(int i) {
  TPlayer& p = match_.P(i);
  std::string text = std::to_string(p.score);
  TFont f;
  f.size = 16;
  f.color = kYellow;
  // Player 0's score ends at scoreX and player 1's starts there; each sits in an 80-pixel area
  // that is erased first.
  if (i == 0) {
    EraseStatus(TRect{p.scoreX - 80, p.scoreY, p.scoreX, p.scoreY + 21});
    fonts_.TextOut(screen_, p.scoreX - fonts_.TextWidth(text, f), p.scoreY, text, f);
  } else {
    EraseStatus(TRect{p.scoreX, p.scoreY, p.scoreX + 80, p.scoreY + 21});
    fonts_.TextOut(screen_, p.scoreX, p.scoreY, text, f);
  }
}

void TPlayRenderer::FieldClearBar(int i) {
  TPlayer& p = match_.P(i);
  int s = p.fieldClearSteps;
  // Steps 1..21 only. The bar stands on row 23 - s: step 1 draws it on row 22 and clears rows
  // 1..22, while step 21 draws it on row 2.
  if (s <= 0 || s >= 22) return;
  const int ox = p.fieldOriginX, oy = p.fieldOriginY;
  // The bar sweeps down and wipes the field behind it, its own row included:
  // the bar picture does not cover the whole row.
  EraseField(TRect{ox + 16, oy + 16, ox + 16 + 16 * p.width, oy + 368 - 16 * s + 16});
  int y = oy + 368 - 16 * s;
  Cell(ox + 16, y, kBarLeft);
  for (int x = 2; x <= p.width - 1; ++x) Cell(ox + 16 * x, y, kBarMiddle);
  Cell(ox + 16 * p.width, y, kBarRight);
}
