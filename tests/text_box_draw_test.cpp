// Text boxes drawn over a frame: inside their bounds only, framed, the text
// kept in view with the caret at its end, the composition after the text.
#include "platform/text_box_draw.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor kGround = MakeColor(0, 80, 0);

class TTextBoxDraw : public ::testing::Test {
 protected:
  TTextBoxDraw() : s_(200, 60) {
    s_.Fill(kGround);
    box_.Show();
    box_.SetBounds(Bounds(20, 20, 120, 20));
    box_.SetColors(clWhite, clBlack);
  }
  // Columns of the box's inside that hold text-coloured pixels.
  std::vector<int> InkColumns() const {
    std::vector<int> columns;
    const uint16_t ink = TSurface::ColorMatch(clWhite);
    for (int x = 21; x < 139; ++x) {
      for (int y = 21; y < 39; ++y) {
        if (s_.Pixel(x, y) == ink) {
          columns.push_back(x);
          break;
        }
      }
    }
    return columns;
  }

  TFonts fonts_;
  TSurface s_;
  TTextBox box_;
};

TEST_F(TTextBoxDraw, DrawsOnlyInsideItsBoundsWithAFrame) {
  box_.SetText("name");
  DrawTextBox(s_, box_, fonts_);
  const uint16_t ground = TSurface::ColorMatch(kGround);
  const uint16_t frame = TSurface::ColorMatch(clWhite);
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      const bool inside = x >= 20 && x < 140 && y >= 20 && y < 40;
      if (!inside) {
        ASSERT_EQ(s_.Pixel(x, y), ground) << x << "," << y;
      }
    }
  }
  for (int x = 20; x < 140; ++x) {
    EXPECT_EQ(s_.Pixel(x, 20), frame);
    EXPECT_EQ(s_.Pixel(x, 39), frame);
  }
  EXPECT_EQ(s_.Pixel(100, 30), TSurface::ColorMatch(clBlack));  // background past the text
}

TEST_F(TTextBoxDraw, LongTextKeepsItsEndAndCaretInView) {
  box_.SetText("a name much too long for this little box");
  DrawTextBox(s_, box_, fonts_);
  const std::vector<int> ink = InkColumns();
  ASSERT_FALSE(ink.empty());
  EXPECT_LE(ink.front(), 25);  // the text fills the box from the left...
  EXPECT_GE(ink.back(), 130);  // ...to the caret at the right
}

TEST_F(TTextBoxDraw, CaretOnlyWhenTheBoxTakesKeys) {
  DrawTextBox(s_, box_, fonts_);
  EXPECT_FALSE(InkColumns().empty());  // an empty focused box shows its caret
  s_.Fill(kGround);
  box_.SetEnabled(false);
  DrawTextBox(s_, box_, fonts_);
  EXPECT_TRUE(InkColumns().empty());
}

TEST_F(TTextBoxDraw, CompositionFollowsTheText) {
  box_.SetText("ab");
  DrawTextBox(s_, box_, fonts_);
  const int textEnd = InkColumns().back();  // the caret after "ab"
  s_.Fill(kGround);
  box_.SetComposition("にほん");
  DrawTextBox(s_, box_, fonts_);
  const std::vector<int> ink = InkColumns();
  EXPECT_GT(ink.back(), textEnd + 20);  // composed text and caret further right
}

}  // namespace
