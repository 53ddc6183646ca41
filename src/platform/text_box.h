// A single-line text entry box placed over the display (the name box and the
// chat box). The box keeps the text; the platform feeds it typed text and the
// input method's composition, and draws it over the frame while it is shown.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/color.h"
#include "platform/surface.h"

class TTextBox {
 public:
  // Key-down events while the box has the focus: virtual-key code and shift state.
  std::function<void(uint16_t key, uint8_t shift)> OnKeyDown;

  void Show() { visible_ = true; }
  void Hide() { visible_ = false; composition_.clear(); }
  bool Visible() const { return visible_; }
  void SetEnabled(bool on) { enabled_ = on; }
  bool Enabled() const { return enabled_; }
  // Only a visible, enabled box takes keys and text.
  bool Focused() const { return visible_ && enabled_; }

  void SetBounds(const TRect& r) { bounds_ = r; }
  const TRect& Bounds() const { return bounds_; }
  void SetColors(TColor text, TColor background) { textColor_ = text, backColor_ = background; }
  TColor TextColor() const { return textColor_; }
  TColor BackColor() const { return backColor_; }
  // The input method (for Japanese) is on for the chat box, off elsewhere.
  void SetImeOpen(bool on) { imeOpen_ = on; }
  bool ImeOpen() const { return imeOpen_; }

  // Limit in characters (not bytes); 0 = no limit.
  void SetMaxLength(int n) { maxLength_ = n; }
  int MaxLength() const { return maxLength_; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& t);
  // Typed UTF-8 text, cut where the length limit is reached.
  void Insert(const std::string& utf8);
  void Backspace();
  // The input method's text that is being composed, shown but not yet typed.
  void SetComposition(const std::string& utf8) { composition_ = utf8; }
  const std::string& Composition() const { return composition_; }

  static int CharCount(const std::string& utf8);

 private:
  bool visible_ = false, enabled_ = true, imeOpen_ = false;
  TRect bounds_{};
  TColor textColor_ = clWhite, backColor_ = clBlack;
  int maxLength_ = 0;
  std::string text_, composition_;
};
