// The game's music. Each loop is an exact number of bars at a tempo whose beat is a whole
// number of samples; notes and echoes that ring past the end wrap round to the start.
#include "music.h"

#include <cmath>
#include <string_view>

#include "sequencer.h"

namespace {

// Drum pattern for one bar of 16 steps: 'X' loud, 'x' soft, 'o' open hi-hat, '.' rest.
struct TDrumBar {
  // One character per sixteenth-note step. Steps past the end of a string are silent, and
  // characters past the sixteenth are ignored.
  std::string_view kick, snare, hat;
};

// Each drum hit is rendered once per call and reused for every step. Step k of bar b falls on beat
// b * 4 + k / 4, so step 6 of bar 1 lands on beat 5.5.
void PlayDrums(TLoopTrack& track, int bar, const TDrumBar& pattern, double gain) {
  const TSignal kick = Kick(), snare = Snare(), closed = HiHat(false), open = HiHat(true);
  for (int step = 0; step < 16; ++step) {
    const double beat = bar * 4 + step * 0.25;
    // Any character other than X, x or o counts as a rest. An o in the kick or snare line plays at
    // 0.8.
    auto level = [](char c) { return c == 'X' ? 1.0 : c == 'x' ? 0.55 : c == 'o' ? 0.8 : 0.0; };
    if (step < static_cast<int>(pattern.kick.size()) && level(pattern.kick[step]) > 0)
      track.Add(kick, beat, gain * level(pattern.kick[step]));
    if (step < static_cast<int>(pattern.snare.size()) && level(pattern.snare[step]) > 0)
      track.Add(snare, beat, gain * 0.7 * level(pattern.snare[step]));
    if (step < static_cast<int>(pattern.hat.size())) {
      const char h = pattern.hat[step];
      // On the hat line, o switches to the open-hat sample at a fixed 0.3 instead of scaling by
      // level.
      if (h == 'o')
        track.Add(open, beat, gain * 0.3);
      else if (level(h) > 0)
        track.Add(closed, beat, gain * 0.32 * level(h));
    }
  }
}

// Renders notes on their own bus with a wrapping echo, then mixes the bus in.
void PlayWithEcho(TLoopTrack& track, const TVoice& voice, const std::vector<TNote>& notes,
                  double gain, double echoBeats, double feedback, double wet) {
  // The tempo is recovered from the beat length in samples and the beat count from the signal
  // length, so the bus spans the same loop as the track.
  TLoopTrack bus(60 * kSampleRate / track.BeatSamples(),
                 static_cast<int>(track.Signal().size() / track.BeatSamples()));
  bus.Play(voice, notes, gain);
  // The echo delay is converted from beats to seconds, so 0.75 beats at 126 bpm is about 0.357 s.
  // Only these notes are echoed; everything played straight onto the track stays dry.
  ProcessLooped(bus.Signal(), MakeEcho(echoBeats * track.BeatSeconds(), feedback, wet), 2);
  track.AddBus(bus.Signal());
}

// Bass line: per bar a root, played in the given 8-step rhythm ('R' root, 'O' octave up,
// 'F' fifth, '.' rest).
std::vector<TNote> BassLine(const std::vector<int>& roots, std::string_view rhythm,
                            double velocity = 1.0) {
  // Each step is an eighth note (0.5 beat), so an 8-character rhythm fills a 4-beat bar; a longer
  // one spills into the next bar. Notes last 0.42 beats, shorter than a step, so they stay
  // separate. Example: root 41 with F at step 6 gives MIDI 48 at beat bar * 4 + 3. Octaves and
  // fifths play at 80% of the velocity.
  std::vector<TNote> notes;
  for (size_t bar = 0; bar < roots.size(); ++bar)
    for (size_t step = 0; step < rhythm.size(); ++step) {
      const char c = rhythm[step];
      if (c == '.') continue;
      const int midi = roots[bar] + (c == 'O' ? 12 : c == 'F' ? 7 : 0);
      notes.push_back({bar * 4.0 + step * 0.5, 0.42, midi, c == 'R' ? velocity : velocity * 0.8});
    }
  return notes;
}

// Sixteenth-note arpeggio over each bar's chord.
std::vector<TNote> Arpeggio(const std::vector<std::vector<int>>& chords, double velocity) {
  std::vector<TNote> notes;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const std::vector<int>& c = chords[bar];
    // Goes up through four chord tones and back down, repeating every 6 steps, so the figure
    // drifts against the 16-step bar. Taking the index modulo the chord size makes shorter chords
    // wrap.
    static constexpr int kOrder[] = {0, 1, 2, 3, 2, 1};
    for (int step = 0; step < 16; ++step) {
      const int midi = c[kOrder[step % 6] % c.size()];
      // The first sixteenth of each beat is accented at full velocity; the others play at 70%.
      notes.push_back({bar * 4.0 + step * 0.25, 0.2, midi, velocity * (step % 4 == 0 ? 1.0 : 0.7)});
    }
  }
  return notes;
}

std::vector<TNote> PadChords(const std::vector<std::vector<int>>& chords, double velocity) {
  std::vector<TNote> notes;
  for (size_t bar = 0; bar < chords.size(); ++bar)
    for (int midi : chords[bar]) notes.push_back({bar * 4.0, 3.9, midi, velocity});
  return notes;
}

}  // namespace

TSignal ComposeMainMenu() {
  // F - G - Em - Am - Dm - Em - F - G in C major: bright and friendly.
  TLoopTrack track(126, 32);
  const std::vector<std::vector<int>> chords = {
      {53, 57, 60, 64}, {55, 59, 62, 67}, {52, 55, 59, 62}, {57, 60, 64, 67},
      {50, 53, 57, 60}, {52, 55, 59, 62}, {53, 57, 60, 64}, {55, 59, 62, 65}};
  track.Play(FmVoice(PadPatch()), PadChords(chords, 0.5), 0.11);
  // Electric piano stabs on the off-beats.
  std::vector<TNote> stabs;
  // Four stabs per bar, an octave above the chord; the last one is pushed to beat 3.25 for
  // syncopation.
  for (int bar = 0; bar < 8; ++bar)
    for (double off : {0.5, 1.5, 2.5, 3.25})
      for (int midi : chords[bar]) stabs.push_back({bar * 4 + off, 0.3, midi + 12, 0.55});
  track.Play(FmVoice(PianoPatch()), stabs, 0.07);
  track.Play(FmVoice(BassPatch()), BassLine({41, 43, 40, 45, 38, 40, 41, 43}, "R.RO.RFO"), 0.3);
  std::vector<TNote> melody;
  // Phrase starts step by 4 beats, one per bar. In every phrase of this file the second values add
  // up to 4, so each phrase fills exactly its bar.
  Append(melody, Phrase(0, {{76, 1.5}, {77, 0.5}, {76, 1}, {72, 1}}));
  Append(melody, Phrase(4, {{74, 1.5}, {76, 0.5}, {74, 1}, {71, 1}}));
  Append(melody, Phrase(8, {{67, 1}, {71, 1}, {76, 1}, {79, 1}}));
  Append(melody, Phrase(12, {{76, 2.5}, {74, 0.5}, {72, 1}}));
  Append(melody, Phrase(16, {{74, 1}, {77, 1}, {81, 1.5}, {79, 0.5}}));
  Append(melody, Phrase(20, {{79, 1}, {76, 1}, {71, 1}, {74, 1}}));
  Append(melody, Phrase(24, {{72, 1.5}, {76, 0.5}, {81, 1}, {79, 1}}));
  Append(melody, Phrase(28, {{79, 2}, {77, 0.5}, {76, 0.5}, {74, 1}}));
  PlayWithEcho(track, FmVoice(LeadPatch()), melody, 0.32, 0.75, 0.3, 0.3);
  const TDrumBar groove{"X.....x.X.......", "....X.......X...", "x.x.x.x.x.x.x.x."};
  const TDrumBar turn{"X.....x.X.x.....", "....X.......X.xx", "x.x.x.x.x.x.x.o."};
  // Bars 3 and 7 use the turnaround pattern.
  for (int bar = 0; bar < 8; ++bar) PlayDrums(track, bar, bar % 4 == 3 ? turn : groove, 0.45);
  return track.Signal();
}

TSignal ComposePlaying() {
  // Am - F - G - Em - Am - F - G - E: driving minor-key tune.
  TLoopTrack track(150, 32);
  const std::vector<std::vector<int>> chords = {
      {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}, {52, 55, 59, 64},
      {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}, {52, 56, 59, 62}};
  track.Play(FmVoice(PadPatch()), PadChords(chords, 0.5), 0.07);
  track.Play(PluckVoice(0.25), Arpeggio(chords, 0.7), 0.09, 12);
  track.Play(FmVoice(BassPatch()), BassLine({45, 41, 43, 40, 45, 41, 43, 40}, "RRORRORO"), 0.28);
  std::vector<TNote> melody;
  Append(melody, Phrase(0, {{69, 1}, {72, 0.5}, {76, 0.5}, {81, 1}, {79, 0.5}, {76, 0.5}}));
  Append(melody, Phrase(4, {{77, 1.5}, {76, 0.5}, {72, 1}, {69, 1}}));
  Append(melody, Phrase(8, {{67, 0.5}, {71, 0.5}, {74, 1}, {79, 1}, {77, 0.5}, {74, 0.5}}));
  Append(melody, Phrase(12, {{76, 3}, {-1, 1}}));
  Append(melody, Phrase(16, {{81, 0.5},
                             {79, 0.5},
                             {76, 0.5},
                             {81, 0.5},
                             {79, 0.5},
                             {76, 0.5},
                             {74, 0.5},
                             {76, 0.5}}));
  Append(melody, Phrase(20, {{72, 1}, {77, 1}, {81, 1.5}, {79, 0.5}}));
  Append(melody, Phrase(24, {{79, 1}, {74, 1}, {71, 1}, {79, 0.5}, {77, 0.5}}));
  // 68 is the G-sharp of the closing E chord, an octave up.
  Append(melody, Phrase(28, {{76, 1}, {68, 1}, {71, 1}, {74, 1}}));
  PlayWithEcho(track, FmVoice(BrassPatch()), melody, 0.24, 0.75, 0.25, 0.22);
  const TDrumBar groove{"X.....X.X.x.....", "....X.......X...", "x.xxx.xxx.xxx.xx"};
  const TDrumBar fill{"X.....X.X.......", "....X.......XxXX", "x.xxx.xxx.xx...."};
  // Only the last bar uses the fill, leading into the loop restart.
  for (int bar = 0; bar < 8; ++bar) PlayDrums(track, bar, bar == 7 ? fill : groove, 0.5);
  // One crash on the first beat, marking every pass of the loop.
  track.Add(Crash(1.8), 0, 0.16);
  return track.Signal();
}

TSignal ComposeGameSet() {
  // C - Am - F - G: a calm, proud little theme on bells over a warm pad.
  TLoopTrack track(126, 16);
  const std::vector<std::vector<int>> chords = {
      {48, 55, 60, 64}, {45, 52, 60, 64}, {41, 53, 57, 60}, {43, 55, 59, 62}};
  track.Play(FmVoice(PadPatch()), PadChords(chords, 0.6), 0.13);
  std::vector<TNote> melody;
  Append(melody, Phrase(0, {{76, 1}, {79, 1}, {84, 2}}));
  Append(melody, Phrase(4, {{81, 1}, {79, 1}, {76, 2}}));
  Append(melody, Phrase(8, {{77, 1}, {81, 1}, {84, 1}, {81, 1}}));
  Append(melody, Phrase(12, {{79, 2}, {74, 1}, {71, 1}}));
  PlayWithEcho(track, FmVoice(BellPatch()), melody, 0.3, 0.75, 0.35, 0.35);
  track.Play(FmVoice(PianoPatch()), Arpeggio(chords, 0.4), 0.035, 12);
  track.Play(FmVoice(BassPatch()), BassLine({36, 33, 29, 31}, "R...F.O."), 0.24);
  const TDrumBar soft{"X.......X.......", "....x.......x...", "x.x.x.x.x.x.x.x."};
  for (int bar = 0; bar < 4; ++bar) PlayDrums(track, bar, soft, 0.3);
  return track.Signal();
}

TSignal ComposePinch() {
  // One tense bar: a pounding heartbeat kick, a chromatic pulse bass and an alarm.
  TLoopTrack track(175, 4);
  std::vector<TNote> pulse;
  // Sixteen sixteenths on MIDI 40, moving up a semitone for the second half of the bar, with each
  // beat accented.
  for (int step = 0; step < 16; ++step)
    pulse.push_back({step * 0.25, 0.18, step < 8 ? 40 : 41, step % 4 == 0 ? 1.0 : 0.6});
  track.Play(PluckVoice(0.5), pulse, 0.55);
  // Two long bass notes on beats 0 and 2, also a semitone apart.
  track.Play(FmVoice(BassPatch()), {{0, 0.9, 28, 1.0}, {2, 0.9, 29, 1.0}}, 0.3);
  std::vector<TNote> alarm;
  for (int beat = 0; beat < 4; ++beat) {
    // Alternates two notes a semitone apart, on and off each beat.
    alarm.push_back({beat + 0.0, 0.4, 83, 0.9});
    alarm.push_back({beat + 0.5, 0.4, 82, 0.7});
  }
  track.Play(PluckVoice(0.125), alarm, 0.22);
  PlayDrums(track, 0, {"X...X...X...X...", "....x.......x..x", "xxxxxxxxxxxxxxxx"}, 0.55);
  return track.Signal();
}

TSignal ComposeOpening() {
  // A quick rising run, a bright stab, then the classic A-flat, B-flat, C major fanfare.
  const double beat = 0.4;
  TSignal out(SampleCount(3.9), 0.0);
  auto at = [beat](double beats) { return SampleCount(beats * beat); };
  const TVoice lead = FmVoice(LeadPatch()), brass = FmVoice(BrassPatch(0.5));
  const int run[] = {60, 62, 64, 65, 67, 69, 71};
  // A seven-note C major scale an octave up, one note every quarter beat (0.1 s), each 0.09 s
  // long, with velocity rising from 0.6 to 0.9.
  for (int i = 0; i < 7; ++i)
    MixAt(out, lead(MidiHz(run[i] + 12), 0.09, 0.6 + i * 0.05), at(i * 0.25), 0.25);
  auto chord = [&](double b, double len, std::initializer_list<int> notes, double gain) {
    for (int midi : notes) MixAt(out, brass(MidiHz(midi), len * beat, 1.0), at(b), gain);
  };
  chord(2, 0.6, {72, 76, 79, 84}, 0.12);
  chord(3, 0.8, {68, 72, 75, 80}, 0.12);
  chord(4, 0.8, {70, 74, 77, 82}, 0.12);
  // The final chord starts at beat 5 (2.0 s) and is held 3.4 beats (1.36 s).
  chord(5, 3.4, {72, 76, 79, 84, 88}, 0.11);
  const TVoice bass = FmVoice(BassPatch());
  MixAt(out, bass(MidiHz(36), 0.5 * beat, 1), at(2), 0.4);
  MixAt(out, bass(MidiHz(44), 0.8 * beat, 1), at(3), 0.4);
  MixAt(out, bass(MidiHz(46), 0.8 * beat, 1), at(4), 0.4);
  MixAt(out, bass(MidiHz(36), 3.0 * beat, 1), at(5), 0.45);
  // The toms fall on beats 2, 3 and 4 and rise in pitch (98, 104, 117 Hz) under the fanfare
  // chords.
  for (double b : {2.0, 3.0, 4.0}) MixAt(out, Tom(b == 2 ? 98 : b == 3 ? 104 : 117), at(b), 0.45);
  MixAt(out, Kick(), at(5), 0.6);
  MixAt(out, Crash(2.0), at(5), 0.3);
  // Sparkling bells over the final chord.
  const TVoice bell = FmVoice(BellPatch());
  const int sparkle[] = {96, 91, 88, 84, 88, 91, 96};
  // Seven bell notes every quarter beat from beat 5.5, so the last one starts at beat 7, which is
  // 2.8 s.
  for (int i = 0; i < 7; ++i)
    MixAt(out, bell(MidiHz(sparkle[i]), 0.05, 0.5), at(5.5 + i * 0.25), 0.09);
  // The result is exactly 3.9 s long, however far the voices ring.
  out.resize(SampleCount(3.9));
  return out;
}
