// The "Chat" sheet: 160 x 64, 5 x 2 speech-balloon pieces of 32 x 32, pure blue transparent.
#pragma once
#include "image.h"

constexpr int kChatSheetWidth = 160, kChatSheetHeight = 64;

TImage MakeChatSheet();
