/*
 * Wraps SDL2_mixer so that each entry plays on the mixer channel whose number equals its index,
 * which lets Play restart one entry and Stop halt only that one. The constructor tries two sample
 * rates and leaves the device closed if neither opens. While closed, Add only checks that the file
 * exists, so indices match those of a sounding run. Each entry keeps its own mixer volume, which
 * is pushed to its channel on Add, SetVolume and Play.
 */
#include "platform/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/files.h"

namespace {

constexpr int kMinChannels = 16;

}  // namespace

TSdlSound::TSdlSound() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
  // Falls back to 22050 Hz when 44100 Hz cannot be opened.
  for (int rate : {44100, 22050}) {
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 1024) == 0) {
      open_ = true;
      break;
    }
  }
  if (!open_) {
    std::fprintf(stderr, "No sound: %s\n", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kMinChannels);
}

TSdlSound::~TSdlSound() {
  if (open_) Mix_HaltChannel(-1);
  for (TEntry& e : entries_) {
    if (e.chunk) Mix_FreeChunk(e.chunk);
  }
  if (open_) Mix_CloseAudio();
}

int TSdlSound::Add(const std::string& name, const std::string& path, bool looped) {
  TEntry e;
  e.name = name;
  e.looped = looped;
  if (open_) {
    e.chunk = Mix_LoadWAV(path.c_str());
    if (!e.chunk) return -1;
  } else {
    // Silent: keep the list as it would be, entries for the files that exist.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return -1;
  }
  entries_.push_back(e);
  const int index = Count() - 1;
  if (open_) {
    // A count of -1 only queries the channels; they grow to twice the entry count, at least 16, so
    // every index has a channel, e.g. the 17th entry raises 16 channels to 34.
    if (Mix_AllocateChannels(-1) < Count())
      Mix_AllocateChannels(std::max(kMinChannels, Count() * 2));
    Mix_Volume(index, e.volume);
  }
  return index;
}

int TSdlSound::Find(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    if (SameTextNoCase(entries_[i].name, name)) return i;
  }
  return -1;
}

std::string TSdlSound::Name(int index) const {
  return Valid(index) ? entries_[index].name : "";
}

int TSdlSound::MixerVolume(int hundredthsDb) {
  // v hundredths of a decibel scale the amplitude by 10^(v / 2000).
  const double gain = std::pow(10.0, std::min(hundredthsDb, 0) / 2000.0);
  return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

void TSdlSound::SetVolume(int index, int hundredthsDb) {
  if (!Valid(index)) return;
  entries_[index].volume = MixerVolume(hundredthsDb);
  if (open_) Mix_Volume(index, entries_[index].volume);
}

// One channel per entry gives every entry exactly one playback, which is all
// the game asks for.
void TSdlSound::SetMaxPlayback(int, int) {}

void TSdlSound::Start() {
  if (open_) Mix_Resume(-1);
}

void TSdlSound::Play(int index) {
  if (!open_ || !Valid(index) || !entries_[index].chunk) return;
  const TEntry& e = entries_[index];
  Mix_Volume(index, e.volume);
  // Looped entries pass -1 loops, so they play until halted; starting a busy channel replaces what
  // plays there.
  Mix_PlayChannel(index, e.chunk, e.looped ? -1 : 0);
}

void TSdlSound::Stop(int index) {
  if (open_ && Valid(index)) Mix_HaltChannel(index);
}

void TSdlSound::StopAll() {
  if (open_) Mix_HaltChannel(-1);
}
