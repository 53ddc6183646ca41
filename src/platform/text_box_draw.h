// Drawing of a text entry box over a finished frame: the box, its text, the
// input method's composition underlined after it, and the caret.
#pragma once
#include "platform/fonts.h"
#include "platform/surface.h"
#include "platform/text_box.h"

void DrawTextBox(TSurface& s, const TTextBox& box, TFonts& fonts);
