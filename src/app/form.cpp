// Start-up and shut-down of the main window.
#include "app/form.h"

#include "frontend/backgrounds.h"
#include "frontend/menu_screen.h"
#include "match/player.h"

TForm1::TForm1(const TPlatformServices& services)
    : DXDraw1(services.display),
      DXSound1(services.sound),
      Fonts(services.fonts),
      Dialogs(services.dialogs),
      sounds(services.sound, settings.OptionWord),
      services_(services) {
  // The three picture sheets that belong to the window itself.
  const std::string& dir = services.programDir;
  DXImageList1.Add("text1", dir + "text1.bmp", 480, 80, 480, 80, clBlack);
  DXImageList1.Add("Blocks", dir + "Blocks.bmp", 160, 80, 16, 16, clBlue);
  DXImageList1.Add("Chat", dir + "Chat.bmp", 160, 64, 32, 32, clBlue);

  Edit1.SetMaxLength(10);
  Edit1.SetColors(clWhite, clBlack);
  ChatEdit.SetEnabled(false);
  ChatEdit.SetMaxLength(50);
  ChatEdit.SetBounds(Bounds(112, 440, 417, 24));
}

TForm1::~TForm1() {
  FormDestroy();
}

void TForm1::FormCreate() {
  // 1. Settings first: they decide the display mode.
  DXDraw1.Finalize();
  LoadOptions(settings, services_.programDir);
  // 2. Full screen or a window, then the display.
  if (DXDraw1.Initialize(settings.Option(optFullScreen))) DXDraw1Initialize();
  // 3. The title fades in from nothing; every data path hangs off the program folder.
  titleFade = 0;
  programDir = services_.programDir;
  // 4. One generator for all match logic, seeded from the clock.
  rng.seed = services_.clockSeed ? services_.clockSeed() : 0;
  HighestPlayer = 1;
  // 5. Sounds, when there is a device to play them on.
  if (DXSound1.Initialized()) sounds.LoadSoundList(programDir);
  // 6. The players and their default keys: letters for seat 1, the pad for seat 2.
  match = std::make_unique<TMatch>(TMatchHost{rng, settings, sounds, GameState});
  match->onPause = [this] { EnterPause(); };
  match->nameWidth = [this](const std::string& name) {
    TFont f;
    f.size = 16;
    return Fonts.TextWidth(name, f);
  };
  SetKeySet(settings.KeyTable, 0, 0);
  SetKeySet(settings.KeyTable, 0, 1);
  // 7. The menu screen.
  menu = std::make_unique<TMenuScreen>(*this);
  // 8. The title.
  GameState = gsTitle;
  ReplayPlaying = false;
  PlaySound("opening");
}

void TForm1::FormDestroy() {
  // Reverse groups of the start-up; nothing is saved here.
  dissolveTiles.clear();
  menu.reset();
  match.reset();
  spareSurface.SetSize(0, 0);
  playBackground.SetSize(0, 0);
  backgroundLayer2.SetSize(0, 0);
}

void TForm1::DXDraw1Initialize() {
  playBackground.SetSize(kScreenWidth, kScreenHeight);
  backgroundLayer2.SetSize(kScreenWidth, kScreenHeight);
}

TTextBox* TForm1::FocusedTextBox() {
  if (ChatEdit.Focused()) return &ChatEdit;
  if (Edit1.Focused()) return &Edit1;
  return nullptr;
}

void TForm1::LoadBackground(int kind, TSurface& target) {
  ::LoadBackground(kind, target, programDir, settings.Option(optBackground));
}
