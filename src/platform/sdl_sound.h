// The sound device on SDL2_mixer. Every entry plays on a mixer channel of its
// own, so an entry has one playback at a time and playing it again restarts
// it. Without an audio device the game runs silent: the list is still kept,
// and playing does nothing.
#pragma once
#include <string>
#include <vector>

#include "platform/sound.h"

struct Mix_Chunk;

class TSdlSound : public ISoundDevice {
 public:
  // Opens the audio device (SDL's audio subsystem must be initialised).
  TSdlSound();
  ~TSdlSound() override;
  TSdlSound(const TSdlSound&) = delete;
  TSdlSound& operator=(const TSdlSound&) = delete;

  bool Initialized() const override { return open_; }
  int Add(const std::string& name, const std::string& path, bool looped) override;
  int Find(const std::string& name) const override;
  int Count() const override { return static_cast<int>(entries_.size()); }
  std::string Name(int index) const override;
  void SetVolume(int index, int hundredthsDb) override;
  void SetMaxPlayback(int index, int count) override;
  void Start() override;
  void Play(int index) override;
  void Stop(int index) override;
  void StopAll() override;

  // The mixer volume (0..128) of a volume in hundredths of a decibel.
  static int MixerVolume(int hundredthsDb);

 private:
  struct TEntry {
    std::string name;
    Mix_Chunk* chunk = nullptr;  // null when running silent
    bool looped = false;
    int volume = 128;
  };
  bool Valid(int index) const { return index >= 0 && index < Count(); }

  bool open_ = false;
  std::vector<TEntry> entries_;
};
