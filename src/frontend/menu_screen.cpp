/*
 * Lays out, moves through and draws the shared list menu. Setup resets every per-screen field,
 * works out the top row from the item count and paints the menu background once into
 * playBackground. Navigate turns one key into cursor moves or decisions and reports in decidedSeat
 * which seat decided. Draw then repaints each frame from that saved background, bars first and
 * text over them, and flips unless offscreen is set. The pulse value shared by AdvancePulse,
 * PulseColor and Draw gives the current row its throbbing green.
 */
#include "frontend/menu_screen.h"

#include <cmath>

#include "app/form.h"
#include "frontend/backgrounds.h"
#include "frontend/text.h"
#include "platform/keys.h"

void TMenuScreen::Setup(const std::string& newTitle, bool two, int size, int firstCursor,
                        int lastIndex, const std::vector<std::string>& newItems, int bar) {
  title = newTitle;
  twoCursor = two;
  fontSize = size;
  cursor[0] = firstCursor;
  cursor[1] = 0;
  decided[0] = decided[1] = 0;
  showSeat[0] = showSeat[1] = 1;
  rowStep = 50;
  columnLimit = 8;
  titlesAtCursors = 0;
  message.clear();
  // count is lastIndex + 1, capped at the 17 item slots; the main menu passes 6 for its seven
  // items, so count is 7.
  count = std::min(lastIndex + 1, static_cast<int>(items.size()));
  for (auto& s : items) s.clear();
  for (int i = 0; i < count && i < static_cast<int>(newItems.size()); ++i) items[i] = newItems[i];
  for (auto& s : sideText) s.clear();
  barWidth = bar;
  pulse = 0;
  pulseStep = 1792;
  // Example: count 7 is not above columnLimit 8, so top = 270 - 3 * 50 = 120 and the rows sit at
  // 120 to 420; with 12 items the count / 4 branch gives 270 - 3 * 50 = 120 as well.
  top = count > columnLimit ? 270 - (count / 4) * rowStep : 270 - (count / 2) * rowStep;

  owner.LoadBackground(bgMenu, owner.playBackground);
  if (owner.GameState == gsPlayerSelect) {
    DrawDecoratedText(owner.Fonts, owner.playBackground, 190, 410, 50, 20, 72, "Player 1");
    DrawDecoratedText(owner.Fonts, owner.playBackground, 510, 410, 50, 20, 72, "Player 2");
  }
  // The offscreen flag picks spareSurface over the back buffer; RestoreBackground, DrawBar and
  // Draw make the same choice, so one screen never mixes the two targets.
  TSurface& target = offscreen ? owner.spareSurface : owner.DXDraw1.BackBuffer();
  target.Draw(0, 0, owner.playBackground, false);
}

void TMenuScreen::RestoreBackground() {
  TSurface& target = offscreen ? owner.spareSurface : owner.DXDraw1.BackBuffer();
  target.Draw(0, 0, owner.playBackground, TRect{0, 0, 640, 480}, false);
}

void TMenuScreen::Navigate(uint16_t key) {
  // Reset on every call, so a caller sees a seat only when this very key decided it.
  decidedSeat = -1;
  // A cursor that leaves either end comes back at the other: -1 becomes count - 1, and count
  // becomes 0.
  auto wrap = [this](int32_t& c) {
    if (c < 0) c = count - 1;
    if (c > count - 1) c = 0;
  };
  if (!twoCursor) {
    if (key == VK_SPACE || key == VK_RETURN) {
      decided[0] = 1;
      owner.PlaySound("define1");
      decidedSeat = 0;
    } else if ((key == VK_UP || key == VK_DOWN) && !decided[0]) {
      cursor[0] += key == VK_UP ? -1 : 1;
      owner.PlaySound("select1");
    }
    wrap(cursor[0]);
    return;
  }
  const TKeyTable& keys = owner.settings.KeyTable;
  // Each seat's rotate key toggles its own decision, and its take and drop keys move up and down;
  // the background is restored so old bar positions disappear.
  for (int s = 0; s < 2; ++s) {
    if (key == keys[keyRotate][s]) {
      decided[s] = !decided[s];
      if (decided[s]) {
        owner.PlaySound(s == 0 ? "define1" : "define2");
        decidedSeat = s;
      }
      RestoreBackground();
    } else if ((key == keys[keyTake][s] || key == keys[keyDrop][s]) && !decided[s]) {
      cursor[s] += key == keys[keyTake][s] ? -1 : 1;
      owner.PlaySound(s == 0 ? "select1" : "select2");
      RestoreBackground();
    }
    wrap(cursor[s]);
  }
  // Return also toggles seat 2's decision and sets seat 2's keys back to set 1.
  if (key == VK_RETURN) {
    decided[1] = !decided[1];
    if (decided[1]) {
      owner.PlaySound("define2");
      decidedSeat = 1;
    }
    SetKeySet(owner.settings.KeyTable, 1, 1);
  }
}

void TMenuScreen::AdvancePulse() {
  pulse += pulseStep;
  // Example: from 0 with step 1792, pulse climbs to 64512 (36 steps) and the step turns negative;
  // it falls back to 0 and turns again, so PulseColor's green runs from 0 to 252.
  if (pulse < 1280 || pulse > 64000) pulseStep = -pulseStep;
}

int TMenuScreen::ColumnX(int row) const {
  // Two columns only when count - 1 exceeds columnLimit, i.e. ten items or more: rows 0 to 7 at x
  // 160, the rest at 480.
  if (columnLimit < count - 1) return row < columnLimit ? 160 : 480;
  return 320;
}

int TMenuScreen::RowY(int row) const {
  // Right-column rows start again at top: row 9 is drawn like row 1.
  if (columnLimit < count - 1 && row >= columnLimit) row -= columnLimit;
  return top + row * rowStep;
}

void TMenuScreen::DrawBar(int cx, int y, int height, TColor color) {
  TSurface& target = offscreen ? owner.spareSurface : owner.DXDraw1.BackBuffer();
  // Half the bar width, rounded; barWidth 220 at cx 320 spans x 210 to 430.
  int h = static_cast<int>(std::lround(barWidth / 2.0));
  target.FillRect(TRect{cx - h, y, cx + h, y + height}, color);
}

void TMenuScreen::Draw() {
  // Offscreen drawing goes ahead even when the device cannot draw, since it never touches the back
  // buffer.
  if (!offscreen && !owner.DXDraw1.CanDraw()) return;
  TSurface& target = offscreen ? owner.spareSurface : owner.DXDraw1.BackBuffer();
  TFonts& fonts = owner.Fonts;
  AdvancePulse();
  // Start every frame from the clean background, so antialiased text is not
  // drawn over itself and changed texts leave nothing behind.
  RestoreBackground();

  if (twoCursor) {
    // Rows closer than 25 pixels get 20-pixel bars so that neighbouring bars do not touch.
    int height = rowStep < 25 ? 20 : 25;
    for (int s = 0; s < 2; ++s) {
      if (!showSeat[s]) continue;
      for (int r = 0; r < count; ++r) {
        TColor c = clBlack;
        // A decided seat's row shows a steady green instead of the pulse.
        if (r == cursor[s]) c = decided[s] ? MakeColor(0, 250, 0) : PulseColor();
        DrawBar(160 + 320 * s, top + r * rowStep, height, c);
      }
    }
  } else {
    // Pins the single cursor's bar at full brightness (64000 / 256 = 250) once it is decided.
    if (decided[0]) pulse = 64000;
    for (int r = 0; r < count; ++r)
      DrawBar(ColumnX(r), RowY(r), 25, r == cursor[0] ? PulseColor() : clBlack);
  }

  DrawCentredText(fonts, target, 320, 50, title, kTitleSize);
  DrawCentredText(fonts, target, 320, 100, message, 16);

  if (owner.GameState == gsPlayerSelect) {
    const TKeyTable& keys = owner.settings.KeyTable;
    for (int s = 0; s < 2; ++s) {
      std::string hint = "上:" + KeyName(keys[keyTake][s]) + " " +
                         "下:" + KeyName(keys[keyDrop][s]) + " " +
                         "決定:" + KeyName(keys[keyRotate][s]);
      DrawCentredText(fonts, target, s == 0 ? 160 : 480, 450, hint, fontSize);
    }
  }

  // With titlesAtCursors set, only the side texts of the rows under the two cursors are shown;
  // otherwise the first eight side texts are drawn in the centre column.
  if (titlesAtCursors) {
    for (int s = 0; s < 2; ++s) {
      int r = cursor[s];
      if (r >= 0 && r < static_cast<int>(sideText.size()))
        DrawCentredText(fonts, target, 320, top + r * rowStep, sideText[r], fontSize);
    }
  } else {
    for (int r = 0; r < 8; ++r)
      DrawCentredText(fonts, target, 320, top + r * rowStep, sideText[r], fontSize);
  }

  for (int r = 0; r < count; ++r) {
    if (twoCursor) {
      for (int s = 0; s < 2; ++s)
        if (showSeat[s])
          DrawCentredText(fonts, target, 160 + 320 * s, top + r * rowStep, items[r], fontSize);
    } else {
      DrawCentredText(fonts, target, ColumnX(r), RowY(r), items[r], fontSize);
    }
  }
  // Offscreen frames are left on spareSurface for the caller to use.
  if (!offscreen) owner.DXDraw1.Flip();
}
