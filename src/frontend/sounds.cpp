/*
 * Registers the fixed sound list with the sound device and lets playback happen only while the
 * sound option bit is set. LoadSoundList does nothing until the device is initialised. PlaySound
 * and StopSound look entries up by name on every call, so a file that failed to load only makes
 * its name unplayable. The option word is read through a reference, so switching optSound takes
 * effect on the next call.
 */
#include "frontend/sounds.h"

#include "frontend/settings.h"
#include "platform/files.h"

const std::array<TSoundName, 28> kSoundList = {{
    {"vanish1", false},    {"vanish2", false}, {"vanish3", false},     {"vanish4", false},
    {"fall1", false},      {"fall2", false},   {"define1", false},     {"define2", false},
    {"select1", false},    {"select2", false}, {"kill", false},        {"dead", false},
    {"oneup", false},      {"gameset", true},  {"gamestart", false},   {"clear", false},
    {"opening", false},    {"pinch", true},    {"explosion1", false},  {"flash", false},
    {"explosion2", false}, {"kyu", false},     {"MenuScroll1", false}, {"MenuScroll2", false},
    {"Pena1", false},      {"LScore", false},  {"mainmenu", true},     {"playing", true},
}};

void TGameSounds::LoadSoundList(const std::string& programDir) {
  if (!device_.Initialized()) return;
  for (const auto& s : kSoundList) {
    std::string path = ResolvePath(programDir, std::string("Sounds\\") + s.name + ".wav");
    int index = device_.Add(s.name, path, s.looped);
    // A negative index means the device did not add the entry; it gets no playback or volume
    // settings.
    if (index < 0) continue;
    device_.SetMaxPlayback(index, 1);
    device_.SetVolume(index, -200);
  }
  // Start runs once, after every entry has been tried.
  device_.Start();
}

bool TGameSounds::Usable() const {
  return (optionWord_ & optSound) && device_.Initialized();
}

bool TGameSounds::PlaySound(const std::string& name) {
  if (!Usable()) return false;
  int index = device_.Find(name);
  if (index < 0) return false;
  device_.Play(index);
  return true;
}

void TGameSounds::StopSound(const std::string& name) {
  if (!Usable()) return;
  int index = device_.Find(name);
  if (index >= 0) device_.Stop(index);
}

// Unlike PlaySound and StopSound, this does not check Usable, so it stops sounds even while sound
// is switched off.
void TGameSounds::StopAllSounds() {
  device_.StopAll();
}
