#include "platform/text_box_draw.h"

#include <algorithm>

namespace {

constexpr int kTextBoxFontSize = 12;
constexpr int kPadding = 3;  // between the frame and the text

void FrameRect(TSurface& s, const TRect& r, TColor c) {
  s.FillRect(TRect{r.left, r.top, r.right, r.top + 1}, c);
  s.FillRect(TRect{r.left, r.bottom - 1, r.right, r.bottom}, c);
  s.FillRect(TRect{r.left, r.top, r.left + 1, r.bottom}, c);
  s.FillRect(TRect{r.right - 1, r.top, r.right, r.bottom}, c);
}

}  // namespace

void DrawTextBox(TSurface& s, const TTextBox& box, TFonts& fonts) {
  const TRect& r = box.Bounds();
  if (r.Width() <= 2 * kPadding || r.Height() <= 2) return;
  // The box is drawn on its own little surface so that long text is clipped
  // to it; the end of the text (where the caret is) always stays in view.
  TSurface area(r.Width(), r.Height());
  area.Fill(box.BackColor());

  TFont font;
  font.name = kGothicFont;
  font.size = kTextBoxFontSize;
  font.color = box.TextColor();
  const std::string& text = box.Text();
  const std::string& composition = box.Composition();
  const int textWidth = text.empty() ? 0 : fonts.TextWidth(text, font);
  const int compositionWidth = composition.empty() ? 0 : fonts.TextWidth(composition, font);
  const int lineHeight = std::max(1, fonts.TextHeight("Ag", font));
  const int y = (r.Height() - lineHeight) / 2;
  const int room = r.Width() - 2 * kPadding - 1;  // one pixel for the caret
  const int x = kPadding - std::max(0, textWidth + compositionWidth - room);

  if (!text.empty()) fonts.TextOut(area, x, y, text, font);
  if (!composition.empty()) {
    const int cx = x + textWidth;
    fonts.TextOut(area, cx, y, composition, font);
    const int underline = std::min(r.Height() - 2, y + lineHeight);
    area.FillRect(TRect{cx, underline, cx + compositionWidth, underline + 1}, box.TextColor());
  }
  if (box.Focused()) {
    const int caret = x + textWidth + compositionWidth;
    area.FillRect(TRect{caret, y, caret + 1, y + lineHeight}, box.TextColor());
  }
  FrameRect(area, TRect{0, 0, r.Width(), r.Height()}, box.TextColor());
  s.Draw(r.left, r.top, area, false);
}
