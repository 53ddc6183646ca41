/*
 * Runs the main window on headless devices. The constructor hands them to a TForm1 and calls
 * FormCreate; after that Tick drives the timer handler, Key and Type feed input, and StateJson
 * prints selected form and match fields as JSON. RunCommand parses one script line into these
 * calls. The form is declared after the devices it refers to, so it is destroyed before them.
 */
#include "app/headless_game.h"

#include <cctype>
#include <map>
#include <ostream>
#include <sstream>

#include "app/json_writer.h"
#include "match/player.h"
#include "platform/keys.h"

THeadlessGame::THeadlessGame(const std::string& programDir, uint32_t seed) {
  std::string dir = programDir;
  // The form appends file names straight onto this folder, so a slash is added: "/tmp/g" becomes
  // "/tmp/g/", and an empty folder stays empty.
  if (!dir.empty() && dir.back() != '/') dir += '/';
  // The clock seed is the fixed seed, so equal seeds give equal generator seeds.
  TPlatformServices services{display, sound, fonts, dialogs, dir, [seed] { return seed; }};
  form = std::make_unique<TForm1>(services);
  form->FormCreate();
}

THeadlessGame::~THeadlessGame() = default;

void THeadlessGame::Tick(int n, int lagMs) {
  // Stops early once the form has terminated.
  for (int i = 0; i < n && !form->Terminated(); ++i) form->DXTimer1Timer(lagMs);
}

void THeadlessGame::Key(uint16_t code, uint8_t shift) {
  // A focused text box takes every key, Alt+Enter included, and the form never sees it; Backspace
  // edits the box before the box's own handler runs.
  if (TTextBox* box = form->FocusedTextBox()) {
    if (code == VK_BACK) box->Backspace();
    if (box->OnKeyDown) box->OnKeyDown(code, shift);
    return;
  }
  form->FormKeyDown(code, shift);
}

void THeadlessGame::Type(const std::string& text) {
  if (TTextBox* box = form->FocusedTextBox()) box->Insert(text);
}

bool THeadlessGame::SavePng(const std::string& path) {
  return display.BackBuffer().SavePNG(path);
}

std::string THeadlessGame::StateJson() {
  TForm1& f = *form;
  TJsonWriter w;
  w.BeginObject();
  w.Value("gameState", static_cast<long long>(f.GameState));
  w.Value("gameStateName", GameStateName(f.GameState));
  w.Value("optionWord", static_cast<long long>(f.settings.OptionWord));
  w.Value("livesOption", static_cast<long long>(f.settings.LivesOption));
  w.Value("fullScreen", display.FullScreen());
  w.Value("flips", static_cast<long long>(display.Flips()));
  w.Value("frameDebt", static_cast<double>(f.FrameDebt));
  w.Value("pendingKey", static_cast<long long>(f.PendingKey));
  w.Value("seed", static_cast<long long>(f.rng.seed));
  w.Value("terminated", f.Terminated());
  w.BeginArray("sounds");
  for (const auto& name : sound.TakePlayed()) w.Value(nullptr, name);
  w.EndArray();
  AppendMatchJson(w, *f.match);
  w.EndObject();
  return w.Text();
}

uint16_t ParseKeyName(const std::string& raw) {
  std::string name;
  for (char c : raw) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (name.empty()) return 0;
  // A name of two or more characters that starts with a digit is a code, so "65" gives 65, while a
  // lone "5" falls through and gives the character '5'.
  if (std::isdigit(static_cast<unsigned char>(name[0])) && name.size() > 1) {
    try {
      return static_cast<uint16_t>(std::stoi(name));
    } catch (...) {
      return 0;
    }
  }
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return name[0];
  static const std::map<std::string, uint16_t> kNames = {
      {"RETURN", VK_RETURN}, {"ENTER", VK_RETURN}, {"ESCAPE", VK_ESCAPE}, {"ESC", VK_ESCAPE},
      {"SPACE", VK_SPACE},   {"SHIFT", VK_SHIFT},  {"ALT", VK_MENU},      {"LEFT", VK_LEFT},
      {"RIGHT", VK_RIGHT},   {"UP", VK_UP},        {"DOWN", VK_DOWN},     {"BACK", VK_BACK},
      {"HOME", VK_HOME},     {"END", VK_END},      {"PRIOR", VK_PRIOR},   {"NEXT", VK_NEXT},
      {"CLEAR", VK_CLEAR},   {"INSERT", VK_INSERT}};
  auto it = kNames.find(name);
  if (it != kNames.end()) return it->second;
  // Case was folded above, so "numpad5" also gives VK_NUMPAD0 + 5.
  if (name.rfind("NUMPAD", 0) == 0 && name.size() == 7 &&
      std::isdigit(static_cast<unsigned char>(name[6])))
    return static_cast<uint16_t>(VK_NUMPAD0 + (name[6] - '0'));
  return 0;
}

bool THeadlessGame::RunCommand(const std::string& line, std::ostream& out, std::string& error) {
  std::istringstream in(line);
  std::string cmd;
  // Blank lines and lines starting with # succeed without effect.
  if (!(in >> cmd) || cmd[0] == '#') return true;
  if (cmd == "tick") {
    // "tick" alone is one tick of 1 ms; "tick 10 16" is ten ticks of 16 ms.
    int n = 1, lag = 1;
    in >> n;
    if (!(in >> lag)) lag = 1;
    Tick(n, lag);
  } else if (cmd == "key") {
    std::string name, mod;
    in >> name;
    uint16_t code = ParseKeyName(name);
    if (code == 0) {
      error = "unknown key: " + name;
      return false;
    }
    uint8_t shift = 0;
    // Modifiers are case-insensitive and unknown words are ignored, so "key a Shift" sends 'A'
    // with ssShift.
    while (in >> mod) {
      for (auto& c : mod) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (mod == "shift") shift |= ssShift;
      if (mod == "alt") shift |= ssAlt;
      if (mod == "ctrl") shift |= ssCtrl;
    }
    Key(code, shift);
  } else if (cmd == "type") {
    std::string rest;
    // Takes the rest of the line, with inner spaces kept.
    std::getline(in >> std::ws, rest);
    Type(rest);
  } else if (cmd == "png") {
    std::string path;
    in >> path;
    if (!SavePng(path)) {
      error = "cannot write " + path;
      return false;
    }
  } else if (cmd == "state") {
    out << StateJson() << "\n";
  } else if (cmd == "lost") {
    // "lost" alone marks the display lost; "lost 0" restores it.
    int lost = 1;
    in >> lost;
    display.SetLost(lost != 0);
  } else if (cmd == "file") {
    std::getline(in >> std::ws, dialogs.nextFile);
  } else {
    error = "unknown command: " + cmd;
    return false;
  }
  return true;
}
