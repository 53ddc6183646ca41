// The credits screen, reached from the options.
#include "app/form.h"
#include "frontend/backgrounds.h"
#include "frontend/menu_screen.h"
#include "frontend/text.h"

namespace {
const char* const kCreditLines[6] = {
    "Torquane X  version 1.1032",
    "ゲームデザイン・プログラム　トルカネX開発チーム",
    "グラフィック・効果音・音楽　自動生成ツール「assetgen」",
    "コンピュータ対戦相手　dorov",
    "テストプレイ　二人で一つのキーボードを囲んだみなさん",
    "遊んでくれてありがとう！",
};
}  // namespace

void TForm1::ShowCredits() {
  GameState = gsCredits;
  if (!DXDraw1.CanDraw()) return;
  TSurface& back = DXDraw1.BackBuffer();
  back.Fill(clBlack);
  LoadBackground(bgRecord, playBackground);
  back.Draw(0, 0, playBackground, false);
  DrawCentredText(Fonts, back, 320, 50, "クレジット", kTitleSize);
  for (int i = 0; i < 6; ++i)
    DrawCentredText(Fonts, back, 320, 130 + 50 * i, kCreditLines[i], kBodySize);
}

void TForm1::CreditsTick() {
  // Only the pulsing "back" bar changes from frame to frame.
  TSurface& back = DXDraw1.BackBuffer();
  // Only the bar and its label are repainted, 150 pixels wide and centred on x 320; the rest of
  // the page is left as ShowCredits drew it.
  menu->AdvancePulse();
  back.FillRect(TRect{245, 420, 395, 445}, menu->PulseColor());
  DrawCentredText(Fonts, back, 320, 420, "戻る", kBodySize);
  DXDraw1.Flip();
}
