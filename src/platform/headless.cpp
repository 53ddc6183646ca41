/*
 * Implements the headless display, the recording sound device and the scripted dialogs: state
 * changes are only stored and counted, so tests can read them back.
 */
#include "platform/headless.h"

#include <cctype>

#include "platform/files.h"

bool THeadlessDisplay::Initialize(bool fullScreen) {
  fullScreen_ = fullScreen;
  initialized_ = true;
  ++initializations_;
  return true;
}

int TRecordingSound::Add(const std::string& name, const std::string& path, bool looped) {
  // Refused with -1 when the device is not initialised or the file is missing, so each index
  // equals the entry's position in entries_.
  if (!initialized_ || !FileExists(path)) return -1;
  entries_.push_back(Entry{name, looped, false, 0, 0});
  return static_cast<int>(entries_.size()) - 1;
}

int TRecordingSound::Find(const std::string& name) const {
  // With repeated names the first case-insensitive match wins.
  for (size_t i = 0; i < entries_.size(); ++i)
    if (SameTextNoCase(entries_[i].name, name)) return static_cast<int>(i);
  return -1;
}

std::string TRecordingSound::Name(int index) const {
  return index >= 0 && index < Count() ? entries_[index].name : std::string();
}

void TRecordingSound::SetVolume(int index, int hundredthsDb) {
  if (index >= 0 && index < Count()) entries_[index].volume = hundredthsDb;
}

void TRecordingSound::SetMaxPlayback(int index, int count) {
  if (index >= 0 && index < Count()) entries_[index].maxPlayback = count;
}

void TRecordingSound::Play(int index) {
  if (index < 0 || index >= Count()) return;
  entries_[index].playing = true;
  // Every Play is logged, even for an entry already playing.
  played_.push_back(entries_[index].name);
}

void TRecordingSound::Stop(int index) {
  if (index >= 0 && index < Count()) entries_[index].playing = false;
}

void TRecordingSound::StopAll() {
  for (auto& e : entries_) e.playing = false;
}

std::vector<std::string> TRecordingSound::TakePlayed() {
  std::vector<std::string> out;
  // Swapping hands over the log and leaves it empty for the next call.
  out.swap(played_);
  return out;
}

bool TScriptedDialogs::OpenFile(const std::string&, const std::string&, std::string& path) {
  if (nextFile.empty()) return false;
  path = nextFile;
  // One answer only: the next call cancels unless nextFile is set again.
  nextFile.clear();
  return true;
}
