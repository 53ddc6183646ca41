// The game's 28 sounds by file name, and the final mastering into 16-bit wave data.
#pragma once
#include <string>
#include <vector>

#include "synth.h"
#include "wav_writer.h"

struct TSoundEntry {
  std::string name;  // file name without ".wav"
  bool looped;
};

// The sounds in the order the game loads them.
const std::vector<TSoundEntry>& SoundList();
// Synthesises the sound of that name (an empty signal for an unknown name).
TSignal SynthesiseSound(const std::string& name);

// Peak level every sound is mastered to: -3 dBFS.
constexpr double kMasterPeak = 0.7071;
// One-shot sounds: DC removed, short fades so they start and end in silence, peak at -3 dBFS.
TPcmSound MasterEffect(TSignal signal);
// Loops: DC removed and peak at -3 dBFS, with no fades so the end joins the start.
TPcmSound MasterLoop(TSignal signal);
