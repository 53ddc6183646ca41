// The main window: the single owner of every piece of game state. The
// platform's message loop drives it through its timer and key handlers.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/platform_services.h"
#include "frontend/settings.h"
#include "frontend/sounds.h"
#include "match/match.h"
#include "match/random.h"
#include "platform/host.h"
#include "platform/image_list.h"
#include "platform/text_box.h"

class TMenuScreen;

// A stall is never paid back with more than this much catch-up.
inline constexpr int kMaxLagMs = 100;

class TForm1 : public IHost {
 public:
  explicit TForm1(const TPlatformServices& services);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The window's handlers.
  void FormCreate();
  void FormDestroy();
  void FormKeyDown(uint16_t key, uint8_t shift);
  void DXTimer1Timer(int lagCount);
  void DXDraw1Initialize();

  void PlayFrame();
  void DrawPlayScreen();
  void DispatchMenuKey();

  // IHost
  void TimerTick(int lagMs) override { DXTimer1Timer(lagMs); }
  void KeyDown(uint16_t key, uint8_t shift) override { FormKeyDown(key, shift); }
  TTextBox* FocusedTextBox() override;
  bool Terminated() const override { return terminated_; }
  void Terminate() { terminated_ = true; }

  // Sounds by name, honouring the sound option.
  bool PlaySound(const std::string& name) { return sounds.PlaySound(name); }
  void StopSound(const std::string& name) { sounds.StopSound(name); }
  void StopAllSounds() { sounds.StopAllSounds(); }
  void LoadBackground(int kind, TSurface& target);

  // Screens.
  void OpenMainMenu(int cursor, bool withSound);
  void MainMenuKey(uint16_t key);
  void StartLocalMatch();
  void ResetMenuChoices();
  void EnterPause();
  void ToggleFullScreen();
  void StartDissolve();
  void ShowCredits();

  // Platform components.
  IDisplay& DXDraw1;
  ISoundDevice& DXSound1;
  TFonts& Fonts;
  IDialogs& Dialogs;
  TTextBox Edit1, ChatEdit;
  TImageList DXImageList1;
  TGameSounds sounds;

  // Global game state.
  uint8_t GameState = gsTitle;
  uint8_t HighestPlayer = 1;
  long double FrameDebt = 0.0L;
  int32_t FramesDue = 0;
  uint16_t PendingKey = 0;
  uint8_t PendingShift = 0;
  bool ReplayPlaying = false;
  uint8_t ReplaySpeed = 0;
  bool ReplaySkip = false;
  TSettings settings;
  TRandom rng;
  std::string programDir;
  int titleFade = 0;

  // The play background, the second background layer and the spare surface
  // the dissolve renders its target menu onto.
  TSurface playBackground, backgroundLayer2, spareSurface;
  std::vector<uint8_t> dissolveTiles;  // 192 entries while dissolving, 1 = done

  std::unique_ptr<TMatch> match;
  std::unique_ptr<TMenuScreen> menu;

 private:
  void StateTick();
  void TitleTick();
  void DissolveTick();
  void CreditsTick();
  void DrawOverlay();
  void RouteKeyInPlay(uint16_t key, uint8_t shift);
  void ResumePlay();

  TPlatformServices services_;
  bool terminated_ = false;
  bool creditsDrawn_ = false;
  bool pauseDrawn_ = false;
};
