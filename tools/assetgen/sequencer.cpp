/*
 * Builds looping music. FmVoice and PluckVoice wrap an instrument call as a TVoice. TLoopTrack
 * turns notes placed in beats into sample offsets and mixes each rendered sound into a
 * fixed-length buffer that wraps. Phrase, Chord and Append build the note lists that Play
 * consumes.
 */
#include "sequencer.h"

TVoice FmVoice(const TFmPatch& patch) {
  return [patch](double hz, double held, double velocity) {
    return PlayFm(patch, hz, held, velocity);
  };
}

TVoice PluckVoice(double duty) {
  return [duty](double hz, double held, double velocity) {
    return PlayPluck(hz, held, duty, velocity);
  };
}

// The buffer holds exactly `beats` whole beats, and integer division drops any remainder of a
// beat; 120 bpm, for instance, gives kSampleRate / 2 samples a beat.
TLoopTrack::TLoopTrack(int bpm, int beats)
    : beatSamples_(kSampleRate * 60 / bpm), loop_(static_cast<size_t>(beatSamples_) * beats, 0.0) {}

void TLoopTrack::Add(const TSignal& sound, double beat, double gain) {
  // The beat position is rounded to the nearest sample.
  MixWrapped(loop_, sound, static_cast<int>(beat * beatSamples_ + 0.5), gain);
}

void TLoopTrack::Play(const TVoice& voice, const std::vector<TNote>& notes, double gain,
                      int transpose) {
  // The note's length in beats becomes held seconds, and transpose shifts the pitch in semitones.
  for (const TNote& n : notes)
    Add(voice(MidiHz(n.midi + transpose), n.length * BeatSeconds(), n.velocity), n.beat, gain);
}

void TLoopTrack::AddBus(const TSignal& bus, double gain) {
  MixWrapped(loop_, bus, 0, gain);
}

std::vector<TNote> Phrase(double startBeat, std::initializer_list<std::pair<int, double>> steps,
                          double velocity) {
  std::vector<TNote> notes;
  double beat = startBeat;
  for (const auto& [midi, length] : steps) {
    // Each note sounds for 92% of its step so repeated notes stay separate, and a negative midi
    // only advances the beat; {{60,1},{-1,0.5},{62,0.5}} from beat 0 gives notes at beats 0 and
    // 1.5 lasting 0.92 and 0.46.
    if (midi >= 0) notes.push_back({beat, length * 0.92, midi, velocity});
    beat += length;
  }
  return notes;
}

std::vector<TNote> Chord(double beat, double length, std::initializer_list<int> notes,
                         double velocity) {
  std::vector<TNote> chord;
  for (int midi : notes) chord.push_back({beat, length, midi, velocity});
  return chord;
}

void Append(std::vector<TNote>& to, const std::vector<TNote>& more) {
  to.insert(to.end(), more.begin(), more.end());
}
