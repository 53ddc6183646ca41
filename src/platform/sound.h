// The sound device and its list of named waves.
#pragma once
#include <string>

class ISoundDevice {
 public:
  virtual ~ISoundDevice() = default;
  // Clear when no audio device could be opened: the game then runs silent.
  virtual bool Initialized() const = 0;
  // Loads a wave file as a new entry; returns its index, or -1 when the file
  // is missing or unreadable (nothing is added).
  virtual int Add(const std::string& name, const std::string& path, bool looped) = 0;
  // Index of the entry with that name, matched without regard to case; -1 when absent.
  virtual int Find(const std::string& name) const = 0;
  virtual int Count() const = 0;
  virtual std::string Name(int index) const = 0;
  // Volume in hundredths of a decibel (0 = full, -200 = 2 dB quieter).
  virtual void SetVolume(int index, int hundredthsDb) = 0;
  // Each entry has at most this many playbacks at a time (the game uses 1).
  virtual void SetMaxPlayback(int index, int count) = 0;
  // Starts the device once the list is loaded.
  virtual void Start() = 0;
  // Starts the entry without waiting; a running playback of it restarts.
  virtual void Play(int index) = 0;
  virtual void Stop(int index) = 0;
  virtual void StopAll() = 0;
};
