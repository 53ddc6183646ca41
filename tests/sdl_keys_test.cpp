// The keyboard translation: physical keys to the Windows key codes the game's
// key table stores, with the numeric pad following NumLock and the
// punctuation keys following the US or Japanese layout.
#include "platform/sdl_keys.h"

#include <gtest/gtest.h>

#include "platform/keys.h"

namespace {

// SDL scancodes are the USB HID keyboard usage ids; the tests name the few
// they use here so that they need no SDL header.
enum : int {
  scA = 4,
  scZ = 29,
  sc1 = 30,
  sc9 = 38,
  sc0 = 39,
  scReturn = 40,
  scEscape = 41,
  scBackspace = 42,
  scTab = 43,
  scSpace = 44,
  scMinus = 45,
  scEquals = 46,
  scLeftBracket = 47,
  scRightBracket = 48,
  scBackslash = 49,
  scSemicolon = 51,
  scApostrophe = 52,
  scGrave = 53,
  scComma = 54,
  scPeriod = 55,
  scSlash = 56,
  scF1 = 58,
  scF12 = 69,
  scInsert = 73,
  scHome = 74,
  scPageUp = 75,
  scDelete = 76,
  scEnd = 77,
  scPageDown = 78,
  scRight = 79,
  scLeft = 80,
  scDown = 81,
  scUp = 82,
  scKpDivide = 84,
  scKpMultiply = 85,
  scKpMinus = 86,
  scKpPlus = 87,
  scKpEnter = 88,
  scKp1 = 89,
  scKp9 = 97,
  scKp0 = 98,
  scKpPeriod = 99,
  scNonUsBackslash = 100,
  scInternational1 = 135,
  scInternational3 = 137,
  scLeftCtrl = 224,
  scLeftShift = 225,
  scLeftAlt = 226,
  scRightCtrl = 228,
  scRightShift = 229,
  scRightAlt = 230,
};

struct TKeyCase {
  int scancode;
  uint16_t expected;
};

// Keys whose code depends neither on NumLock nor on the layout.
TEST(SdlKeys, FixedKeys) {
  const TKeyCase cases[] = {
      {scA, 'A'},
      {scA + 7, 'H'},
      {scZ, 'Z'},
      {sc1, '1'},
      {sc1 + 4, '5'},
      {sc9, '9'},
      {sc0, '0'},
      {scReturn, VK_RETURN},
      {scKpEnter, VK_RETURN},
      {scEscape, VK_ESCAPE},
      {scBackspace, VK_BACK},
      {scTab, VK_TAB},
      {scSpace, VK_SPACE},
      {scLeft, VK_LEFT},
      {scUp, VK_UP},
      {scRight, VK_RIGHT},
      {scDown, VK_DOWN},
      {scHome, VK_HOME},
      {scEnd, VK_END},
      {scPageUp, VK_PRIOR},
      {scPageDown, VK_NEXT},
      {scInsert, VK_INSERT},
      {scDelete, VK_DELETE},
      {scF1, 112},
      {scF1 + 4, 116},
      {scF12, 123},
      {scLeftShift, VK_SHIFT},
      {scRightShift, VK_SHIFT},
      {scLeftCtrl, VK_CONTROL},
      {scRightCtrl, VK_CONTROL},
      {scLeftAlt, VK_MENU},
      {scRightAlt, VK_MENU},
      {scKpDivide, VK_DIVIDE},
      {scKpMultiply, VK_MULTIPLY},
      {scKpMinus, VK_SUBTRACT},
      {scKpPlus, VK_ADD},
      {0, 0},
  };
  for (const auto& c : cases) {
    for (bool numLock : {false, true}) {
      for (bool jp : {false, true}) {
        EXPECT_EQ(VirtualKeyFromScancode(c.scancode, numLock, jp), c.expected)
            << "scancode " << c.scancode << " numLock " << numLock << " jp " << jp;
      }
    }
  }
}

// The numeric pad: digits with NumLock on, the navigation keys with it off.
TEST(SdlKeys, NumericPadFollowsNumLock) {
  struct TPadCase {
    int scancode;
    uint16_t numLockOn, numLockOff;
  };
  const TPadCase cases[] = {
      {scKp0, 96, VK_INSERT},
      {scKp1, 97, VK_END},
      {scKp1 + 1, 98, VK_DOWN},
      {scKp1 + 2, 99, VK_NEXT},
      {scKp1 + 3, 100, VK_LEFT},
      {scKp1 + 4, 101, VK_CLEAR},
      {scKp1 + 5, 102, VK_RIGHT},
      {scKp1 + 6, 103, VK_HOME},
      {scKp1 + 7, 104, VK_UP},
      {scKp9, 105, VK_PRIOR},
      {scKpPeriod, VK_DECIMAL, VK_DELETE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VirtualKeyFromScancode(c.scancode, true, false), c.numLockOn) << c.scancode;
    EXPECT_EQ(VirtualKeyFromScancode(c.scancode, false, false), c.numLockOff) << c.scancode;
  }
}

// The punctuation keys by position, as Windows codes them on a US and on a
// Japanese keyboard.
TEST(SdlKeys, PunctuationFollowsLayout) {
  struct TOemCase {
    int scancode;
    uint16_t us, jp;
  };
  const TOemCase cases[] = {
      {scSemicolon, 186, 187},       // US ';'  JP ';'
      {scApostrophe, 222, 186},      // US '\'' JP ':'
      {scEquals, 187, 222},          // US '='  JP '^'
      {scMinus, 189, 189},           // '-'
      {scComma, 188, 188},           // ','
      {scPeriod, 190, 190},          // '.'
      {scSlash, 191, 191},           // '/'
      {scGrave, 192, 0},             // US '`'  JP half/full width (input method)
      {scLeftBracket, 219, 192},     // US '['  JP '@'
      {scRightBracket, 221, 219},    // US ']'  JP '['
      {scBackslash, 220, 221},       // US '\'  JP ']'
      {scNonUsBackslash, 226, 226},  // the extra key left of Z
      {scInternational1, 193, 193},  // JP "ro"
      {scInternational3, 220, 220},  // JP yen
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VirtualKeyFromScancode(c.scancode, true, false), c.us) << c.scancode;
    EXPECT_EQ(VirtualKeyFromScancode(c.scancode, true, true), c.jp) << c.scancode;
  }
}

}  // namespace
