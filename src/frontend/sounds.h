// The game's 28 named sound effects and tunes, played by name when the sound
// option is on.
#pragma once
#include <array>
#include <string>

#include "platform/sound.h"

struct TSoundName {
  const char* name;
  bool looped;
};
// Loaded in this order; a missing file is skipped and later entries move up.
extern const std::array<TSoundName, 28> kSoundList;

class TGameSounds {
 public:
  TGameSounds(ISoundDevice& device, const uint16_t& optionWord)
      : device_(device), optionWord_(optionWord) {}
  // Loads "Sounds/<name>.wav" for every entry; one playback each at -2 dB.
  void LoadSoundList(const std::string& programDir);
  // False (and nothing happens) when sound is off, the device is not
  // initialised, or no entry has that name (matched without regard to case).
  bool PlaySound(const std::string& name);
  void StopSound(const std::string& name);
  void StopAllSounds();
  ISoundDevice& Device() { return device_; }

 private:
  bool Usable() const;
  ISoundDevice& device_;
  const uint16_t& optionWord_;
};
