// Places notes and drum hits on a beat grid inside a loop buffer. Everything that sounds past
// the end wraps round to the start, so the loop repeats without a seam.
#pragma once
#include <functional>
#include <vector>

#include "instruments.h"
#include "synth.h"

struct TNote {
  double beat = 0, length = 1;  // in beats
  int midi = 60;
  double velocity = 1.0;
};

// Turns (frequency, held seconds, velocity) into a sound.
using TVoice = std::function<TSignal(double hz, double held, double velocity)>;
TVoice FmVoice(const TFmPatch& patch);
TVoice PluckVoice(double duty);

class TLoopTrack {
 public:
  // bpm must divide 22050 * 60 so a beat is a whole number of samples.
  TLoopTrack(int bpm, int beats);

  int BeatSamples() const { return beatSamples_; }
  double BeatSeconds() const { return static_cast<double>(beatSamples_) / kSampleRate; }
  void Add(const TSignal& sound, double beat, double gain = 1.0);
  void Play(const TVoice& voice, const std::vector<TNote>& notes, double gain = 1.0,
            int transpose = 0);
  // Mixes another finished bus (for instance one with its own echo) into this one.
  void AddBus(const TSignal& bus, double gain = 1.0);
  TSignal& Signal() { return loop_; }

 private:
  int beatSamples_;
  TSignal loop_;
};

// Writes melody lines compactly: each step is (midi or -1 for a rest, length in beats).
std::vector<TNote> Phrase(double startBeat, std::initializer_list<std::pair<int, double>> steps,
                          double velocity = 1.0);
// A chord of the given notes held from beat for length beats.
std::vector<TNote> Chord(double beat, double length, std::initializer_list<int> notes,
                         double velocity = 1.0);
void Append(std::vector<TNote>& to, const std::vector<TNote>& more);
