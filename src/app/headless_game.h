// The whole game with no window and no audio hardware: a virtual clock,
// synthetic keys, a back buffer that can be saved, and a JSON state print.
#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "app/form.h"
#include "platform/fonts.h"
#include "platform/headless.h"

class THeadlessGame {
 public:
  THeadlessGame(const std::string& programDir, uint32_t seed);
  ~THeadlessGame();

  // n timer ticks of lagMs milliseconds each.
  void Tick(int n, int lagMs);
  void Key(uint16_t code, uint8_t shift);
  void Type(const std::string& text);
  bool SavePng(const std::string& path);
  std::string StateJson();
  // Runs one script command; false on a command it does not know.
  bool RunCommand(const std::string& line, std::ostream& out, std::string& error);

  THeadlessDisplay display;
  TRecordingSound sound;
  TFonts fonts;
  TScriptedDialogs dialogs;
  std::unique_ptr<TForm1> form;
};

class TJsonWriter;
class TMatch;
// The players part of the state print.
void AppendMatchJson(TJsonWriter& w, TMatch& match);

// Parses a key name ("RETURN", "A", "NUMPAD5", "65") into a virtual-key code; 0 if unknown.
uint16_t ParseKeyName(const std::string& name);
