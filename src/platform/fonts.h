// Text drawing on surfaces. Sizes are points on a 96-dpi canvas, as the game
// was designed; the font names the game uses are mapped onto installed fonts.
#pragma once
#include <memory>
#include <string>

#include "platform/surface.h"

enum : uint8_t { fsBold = 1, fsItalic = 2 };

// "ＭＳ Ｐ明朝" is the game's font for all screen text.
inline const char* const kMinchoFont = "ＭＳ Ｐ明朝";
inline const char* const kGothicFont = "ＭＳ ゴシック";

struct TFont {
  std::string name = kMinchoFont;
  int size = 14;
  TColor color = clWhite;
  uint8_t style = 0;
};

class TFonts {
 public:
  TFonts();
  ~TFonts();
  TFonts(const TFonts&) = delete;
  TFonts& operator=(const TFonts&) = delete;

  // Draws UTF-8 text with its top-left at (x, y), antialiased over what is
  // there (a clear brush: no box behind the text).
  void TextOut(TSurface& s, int x, int y, const std::string& text, const TFont& font);
  int TextWidth(const std::string& text, const TFont& font);
  int TextHeight(const std::string& text, const TFont& font);
  // True when a font file was found for the name.
  bool Available(const TFont& font);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A surface's drawing canvas: a font plus text output onto that surface.
class TCanvas {
 public:
  TCanvas(TFonts& fonts, TSurface& surface) : fonts_(fonts), surface_(surface) {}
  TFont Font;
  void TextOut(int x, int y, const std::string& text) { fonts_.TextOut(surface_, x, y, text, Font); }
  int TextWidth(const std::string& text) { return fonts_.TextWidth(text, Font); }
  int TextHeight(const std::string& text) { return fonts_.TextHeight(text, Font); }
  TSurface& Surface() { return surface_; }

 private:
  TFonts& fonts_;
  TSurface& surface_;
};
