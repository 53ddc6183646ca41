// Keys reach the game as Windows virtual-key codes, the codes its key table
// and files store.
#pragma once
#include <cstdint>

enum : uint16_t {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_CLEAR = 12,  // numeric pad 5 with NumLock off
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,  // Alt
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_PRIOR = 33,
  VK_NEXT = 34,
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_INSERT = 45,
  VK_DELETE = 46,
  VK_NUMPAD0 = 96,
  VK_NUMPAD9 = 105,
  VK_MULTIPLY = 106,
  VK_ADD = 107,
  VK_SUBTRACT = 109,
  VK_DECIMAL = 110,
  VK_DIVIDE = 111,
  VK_F1 = 112,
  VK_OEM_1 = 186,       // US ';'   JP ':'
  VK_OEM_PLUS = 187,    // US '='   JP ';'
  VK_OEM_COMMA = 188,
  VK_OEM_MINUS = 189,
  VK_OEM_PERIOD = 190,
  VK_OEM_2 = 191,       // '/'
  VK_OEM_3 = 192,       // US '`'   JP '@'
  VK_OEM_4 = 219,       // '['
  VK_OEM_5 = 220,       // '\' (JP yen)
  VK_OEM_6 = 221,       // ']'
  VK_OEM_7 = 222,       // US '\''  JP '^'
  VK_OEM_102 = 226,     // JP '\' (ro) / ISO '<>'
  VK_ABNT_C1 = 193,     // the JP ro key as some layouts report it
};

// The shift state that comes with a key.
enum : uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
