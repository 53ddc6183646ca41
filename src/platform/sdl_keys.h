// Keyboard translation: SDL key events become the Windows virtual-key codes
// and shift state the game works with. The physical key (scancode) decides
// the code, so the game's key table works the same whatever the layout,
// except for the punctuation keys, whose codes follow the US or Japanese
// layout as Windows reports them.
#pragma once
#include <cstdint>

// The virtual-key code of the key at an SDL scancode (a USB HID usage id);
// 0 for keys the game never sees. numLock selects digits or navigation on the
// numeric pad; japaneseLayout selects the JP codes for the punctuation keys.
uint16_t VirtualKeyFromScancode(int sdlScancode, bool numLock, bool japaneseLayout);

// ssShift / ssAlt / ssCtrl from SDL's modifier bits (SDL_Keymod).
uint8_t ShiftStateFromModifiers(int sdlModifiers);

// True when the current keyboard layout is Japanese: the key right of ';'
// types ':' and the key right of 'P' types '@'. Needs SDL's video subsystem.
bool JapaneseLayoutActive();
