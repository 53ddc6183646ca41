#include "platform/sdl_keys.h"

#include <SDL.h>

#include "platform/keys.h"

namespace {

// The punctuation keys by position. Windows gives the US codes on a US
// keyboard; on a Japanese keyboard several positions carry other symbols and
// codes: ';' where US has ';' is VK_OEM_PLUS, ':' where US has '\'' is
// VK_OEM_1, '^' left of Backspace is VK_OEM_7, '@' right of P is VK_OEM_3,
// then '[' (VK_OEM_4) and ']' below it (VK_OEM_6).
uint16_t OemKey(int sc, bool jp) {
  switch (sc) {
    case SDL_SCANCODE_MINUS:
      return VK_OEM_MINUS;
    case SDL_SCANCODE_COMMA:
      return VK_OEM_COMMA;
    case SDL_SCANCODE_PERIOD:
      return VK_OEM_PERIOD;
    case SDL_SCANCODE_SLASH:
      return VK_OEM_2;
    case SDL_SCANCODE_SEMICOLON:
      return jp ? VK_OEM_PLUS : VK_OEM_1;
    case SDL_SCANCODE_APOSTROPHE:
      return jp ? VK_OEM_1 : VK_OEM_7;
    case SDL_SCANCODE_EQUALS:
      return jp ? VK_OEM_7 : VK_OEM_PLUS;
    case SDL_SCANCODE_LEFTBRACKET:
      return jp ? VK_OEM_3 : VK_OEM_4;
    case SDL_SCANCODE_RIGHTBRACKET:
      return jp ? VK_OEM_4 : VK_OEM_6;
    // The key left of Enter's lower half: '\' on US, ']' on JP (X11 reports
    // it as BACKSLASH, other systems as NONUSHASH).
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSHASH:
      return jp ? VK_OEM_6 : VK_OEM_5;
    // '`' on US; on JP this position is the half/full-width key, which
    // belongs to the input method.
    case SDL_SCANCODE_GRAVE:
      return jp ? 0 : VK_OEM_3;
    case SDL_SCANCODE_NONUSBACKSLASH:
      return VK_OEM_102;  // ISO '<>' left of Z
    case SDL_SCANCODE_INTERNATIONAL1:
      return VK_ABNT_C1;  // JP "ro" ('\' '_')
    case SDL_SCANCODE_INTERNATIONAL3:
      return VK_OEM_5;  // JP yen
    default:
      return 0;
  }
}

// The numeric pad. With NumLock on it types digits; with it off the keys
// act as the navigation block, 5 becoming VK_CLEAR. The operators do not
// depend on NumLock.
uint16_t KeypadKey(int sc, bool numLock) {
  switch (sc) {
    case SDL_SCANCODE_KP_DIVIDE:
      return VK_DIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY:
      return VK_MULTIPLY;
    case SDL_SCANCODE_KP_MINUS:
      return VK_SUBTRACT;
    case SDL_SCANCODE_KP_PLUS:
      return VK_ADD;
    case SDL_SCANCODE_KP_ENTER:
      return VK_RETURN;
    default:
      break;
  }
  if (sc == SDL_SCANCODE_KP_PERIOD) return numLock ? VK_DECIMAL : VK_DELETE;
  if (sc < SDL_SCANCODE_KP_1 || sc > SDL_SCANCODE_KP_0) return 0;
  // SDL numbers the pad 1..9 then 0.
  const int digit = sc == SDL_SCANCODE_KP_0 ? 0 : sc - SDL_SCANCODE_KP_1 + 1;
  if (numLock) return static_cast<uint16_t>(VK_NUMPAD0 + digit);
  static constexpr uint16_t kNavigation[10] = {VK_INSERT, VK_END,   VK_DOWN, VK_NEXT, VK_LEFT,
                                               VK_CLEAR,  VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR};
  return kNavigation[digit];
}

}  // namespace

uint16_t VirtualKeyFromScancode(int sc, bool numLock, bool japaneseLayout) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
    return static_cast<uint16_t>('A' + (sc - SDL_SCANCODE_A));
  // SDL numbers the digit row 1..9 then 0.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
    return static_cast<uint16_t>('1' + (sc - SDL_SCANCODE_1));
  if (sc == SDL_SCANCODE_0) return '0';
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
    return static_cast<uint16_t>(VK_F1 + (sc - SDL_SCANCODE_F1));
  if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F24)
    return static_cast<uint16_t>(VK_F1 + 12 + (sc - SDL_SCANCODE_F13));
  if (const uint16_t k = KeypadKey(sc, numLock)) return k;
  if (const uint16_t k = OemKey(sc, japaneseLayout)) return k;
  switch (sc) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
      return VK_RETURN;
    case SDL_SCANCODE_ESCAPE:
      return VK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE:
      return VK_BACK;
    case SDL_SCANCODE_TAB:
      return VK_TAB;
    case SDL_SCANCODE_SPACE:
      return VK_SPACE;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return VK_SHIFT;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return VK_CONTROL;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
      return VK_MENU;
    case SDL_SCANCODE_LEFT:
      return VK_LEFT;
    case SDL_SCANCODE_UP:
      return VK_UP;
    case SDL_SCANCODE_RIGHT:
      return VK_RIGHT;
    case SDL_SCANCODE_DOWN:
      return VK_DOWN;
    case SDL_SCANCODE_HOME:
      return VK_HOME;
    case SDL_SCANCODE_END:
      return VK_END;
    case SDL_SCANCODE_PAGEUP:
      return VK_PRIOR;
    case SDL_SCANCODE_PAGEDOWN:
      return VK_NEXT;
    case SDL_SCANCODE_INSERT:
      return VK_INSERT;
    case SDL_SCANCODE_DELETE:
      return VK_DELETE;
    // The rest of the keyboard, with their Windows codes.
    case SDL_SCANCODE_PAUSE:
      return 19;
    case SDL_SCANCODE_CAPSLOCK:
      return 20;
    case SDL_SCANCODE_PRINTSCREEN:
      return 44;
    case SDL_SCANCODE_LGUI:
      return 91;
    case SDL_SCANCODE_RGUI:
      return 92;
    case SDL_SCANCODE_APPLICATION:
      return 93;
    case SDL_SCANCODE_NUMLOCKCLEAR:
      return 144;
    case SDL_SCANCODE_SCROLLLOCK:
      return 145;
    case SDL_SCANCODE_INTERNATIONAL4:
      return 28;  // JP henkan (VK_CONVERT)
    case SDL_SCANCODE_INTERNATIONAL5:
      return 29;  // JP muhenkan (VK_NONCONVERT)
    default:
      return 0;
  }
}

uint8_t ShiftStateFromModifiers(int mod) {
  uint8_t s = 0;
  if (mod & KMOD_SHIFT) s |= ssShift;
  if (mod & KMOD_ALT) s |= ssAlt;
  if (mod & KMOD_CTRL) s |= ssCtrl;
  return s;
}

bool JapaneseLayoutActive() {
  return SDL_GetKeyFromScancode(SDL_SCANCODE_APOSTROPHE) == SDLK_COLON ||
         SDL_GetKeyFromScancode(SDL_SCANCODE_LEFTBRACKET) == SDLK_AT;
}
