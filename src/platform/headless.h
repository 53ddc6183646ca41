// A display and a sound device with no window and no audio hardware: the
// back buffer is drawn as usual, flips are counted, and started sounds are
// logged, so the whole game can run in tests and in the headless runner.
#pragma once
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/sound.h"

class THeadlessDisplay : public IDisplay {
 public:
  THeadlessDisplay() : back_(kScreenWidth, kScreenHeight) {}
  bool Initialize(bool fullScreen) override;
  void Finalize() override { initialized_ = false; }
  bool Initialized() const override { return initialized_; }
  bool CanDraw() const override { return initialized_ && !lost_; }
  TSurface& BackBuffer() override { return back_; }
  void Flip() override { ++flips_; }
  bool FullScreen() const override { return fullScreen_; }

  // Simulates a lost surface (a minimised full-screen window).
  void SetLost(bool lost) { lost_ = lost; }
  int Flips() const { return flips_; }
  int Initializations() const { return initializations_; }

 private:
  TSurface back_;
  bool initialized_ = false, fullScreen_ = false, lost_ = false;
  int flips_ = 0, initializations_ = 0;
};

// Behaves like an opened device (so the game loads and plays its waves) but
// only records what was started and stopped.
class TRecordingSound : public ISoundDevice {
 public:
  explicit TRecordingSound(bool initialized = true) : initialized_(initialized) {}
  bool Initialized() const override { return initialized_; }
  int Add(const std::string& name, const std::string& path, bool looped) override;
  int Find(const std::string& name) const override;
  int Count() const override { return static_cast<int>(entries_.size()); }
  std::string Name(int index) const override;
  void SetVolume(int index, int hundredthsDb) override;
  void SetMaxPlayback(int index, int count) override;
  void Start() override { started_ = true; }
  void Play(int index) override;
  void Stop(int index) override;
  void StopAll() override;

  struct Entry {
    std::string name;
    bool looped = false;
    bool playing = false;
    int volume = 0, maxPlayback = 0;
  };
  const std::vector<Entry>& Entries() const { return entries_; }
  bool DeviceStarted() const { return started_; }
  // Names started since the last call, in order; the log is emptied.
  std::vector<std::string> TakePlayed();

 private:
  bool initialized_, started_ = false;
  std::vector<Entry> entries_;
  std::vector<std::string> played_;
};

// Answers dialogs without showing anything: messages are kept, and the file
// dialog returns a path set beforehand (or is cancelled).
class TScriptedDialogs : public IDialogs {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  bool OpenFile(const std::string& initialDir, const std::string& filter,
                std::string& path) override;
  std::vector<std::string> messages;
  std::string nextFile;  // empty = cancel
};
