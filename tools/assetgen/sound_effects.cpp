/*
 * Synthesises each one-shot effect from scratch, layering oscillators, filtered noise and FM or
 * pluck notes with MixAt at offsets given in seconds. Render calls its lambda once per sample in
 * time order. Lambdas therefore keep phase, filter and noise state in captured locals that advance
 * exactly once per call. Noise generators take fixed seeds, so every run renders the same samples.
 */
#include "sound_effects.h"

#include <algorithm>
#include <cmath>

#include "instruments.h"

namespace {

// Fills a signal of the given length from a per-sample function of time.
template <typename F>
TSignal Render(double seconds, F f) {
  TSignal out(SampleCount(seconds));
  // t counts seconds from the first sample; the length is rounded to whole samples.
  for (size_t i = 0; i < out.size(); ++i) out[i] = f(static_cast<double>(i) / kSampleRate);
  return out;
}

double Decay(double t, double tau) {
  return std::exp(-t / tau);
}
double Rise(double t, double seconds) {
  return std::min(1.0, t / seconds);
}

// Band-passed noise whose centre glides from f0 to f1, shaped by a smooth swell.
TSignal SweptNoise(double seconds, double f0, double f1, double q, uint64_t seed) {
  TNoise noise(seed);
  TBiquad band;
  return Render(seconds, [&](double t) {
    const double u = t / seconds;
    // The centre glides exponentially, so at u = 0.5 an 1800 to 7000 Hz sweep sits near 3550 Hz;
    // coefficients change every sample while the filter's history carries over, keeping the glide
    // continuous.
    band.BandPass(f0 * std::pow(f1 / f0, u), q);
    // sin(pi u) is zero at both ends and peaks half way through.
    return band.Process(noise.White()) * std::sin(kPi * u);
  });
}

}  // namespace

TSignal ClearRowsSound(int rows) {
  // Counts outside 1 to 4 are clamped, so kNotes is never indexed past its four entries.
  rows = std::clamp(rows, 1, 4);
  // The same sparkling A-major arpeggio, one note more for every row cleared.
  static constexpr int kNotes[] = {88, 93, 97, 100};
  const TFmPatch bell = BellPatch();
  TSignal out;
  for (int i = 0; i < rows; ++i) {
    // Notes enter 60 ms apart, and each gets a pluck an octave below.
    const double at = i * 0.06;
    MixAt(out, PlayFm(bell, MidiHz(kNotes[i]), 0.05, 0.9), SampleCount(at), 0.5);
    MixAt(out, PlayPluck(MidiHz(kNotes[i] - 12), 0.06, 0.25, 0.8), SampleCount(at), 0.35);
  }
  // The noise tail lengthens with the row count, to 0.48 s for four rows, and each count gets its
  // own seed.
  MixAt(out, SweptNoise(0.16 + 0.08 * rows, 1800, 7000, 1.4, 0x7A1 + rows), 0, 0.35);
  if (rows >= 3) {
    // A ringing chord under the top notes.
    const TFmPatch brass = BrassPatch(0.35);
    // Raised an octave, the chord sounds as midi 81, 85 and 88, entering at 0.18 s and held longer
    // for four rows than for three.
    for (int midi : {69, 73, 76})
      MixAt(out, PlayFm(brass, MidiHz(midi + 12), 0.25 + 0.1 * rows, 0.8), SampleCount(0.18), 0.12);
  }
  if (rows == 4) {
    MixAt(out,
          Render(0.5,
                 [](double t) {
                   // The instantaneous frequency is 70 - 60t Hz, a drop from 70 Hz at the start to
                   // 40 Hz at 0.5 s.
                   return std::sin(2 * kPi * (70 * t - 30 * t * t)) * Decay(t, 0.15) *
                          Rise(t, 0.004);
                 }),
          0, 0.5);
    MixAt(out, Crash(0.9), SampleCount(0.18), 0.35);
    const TFmPatch b = BellPatch();
    // The bells step down five semitones at a time, through 105, 100, 95 and 90, one every 70 ms
    // from 0.3 s.
    for (int i = 0; i < 4; ++i)
      MixAt(out, PlayFm(b, MidiHz(105 - i * 5), 0.04, 0.6), SampleCount(0.3 + i * 0.07), 0.2);
  }
  return out;
}

TSignal DropThud(int player) {
  // Player 0 gets the higher, brighter settings; every other player value gets the lower, darker
  // ones.
  const double base = player == 0 ? 62 : 52, sweep = player == 0 ? 150 : 120;
  TNoise noise(player == 0 ? 0xF00 : 0xF01);
  TBiquad lp, clack;
  lp.LowPass(player == 0 ? 1400 : 1000);
  clack.BandPass(player == 0 ? 2200 : 1800, 3);
  double phase = 0;
  return Render(0.18, [&](double t) {
    // Phase is accumulated rather than computed from t, so the pitch can fall from base + sweep
    // (212 Hz for player 0) towards base without jumps.
    phase += (base + sweep * Decay(t, 0.022)) / kSampleRate;
    const double body = std::sin(2 * kPi * phase) * Decay(t, 0.06);
    // One noise sample feeds both filters each step, so the low thump and the clack come from the
    // same noise.
    const double n = noise.White();
    return (body + lp.Process(n) * Decay(t, 0.015) * 0.9 +
            clack.Process(n) * Decay(t, 0.01) * 0.8) *
           Rise(t, 0.001);
  });
}

TSignal DecideSound(int seat) {
  // Seat 0 gets its own pitches and duty; every other seat shares the second set.
  const int first = seat == 0 ? 83 : 79, second = seat == 0 ? 88 : 86;
  const double duty = seat == 0 ? 0.5 : 0.25;
  TSignal out;
  MixAt(out, PlayPluck(MidiHz(first), 0.05, duty), 0, 0.6);
  MixAt(out, PlayPluck(MidiHz(second), 0.14, duty), SampleCount(0.06), 0.6);
  // A bell an octave above the second note enters together with it.
  MixAt(out, PlayFm(BellPatch(), MidiHz(second + 12), 0.05, 0.6), SampleCount(0.06), 0.25);
  return out;
}

TSignal CursorBlip(int seat) {
  const double hz = seat == 0 ? 1318.5 : 1174.7;
  TOscillator osc;
  return Render(0.055, [&](double t) {
    // The pitch starts 6% high and settles within a few tens of milliseconds, while the level dies
    // away over the 55 ms.
    return osc.Square(hz * (1 + 0.06 * Decay(t, 0.01)), seat == 0 ? 0.5 : 0.25) * Decay(t, 0.018) *
           0.5;
  });
}

TSignal SkullHit() {
  // A dull gong, an impact, and a dissonant pair of tones sinking away.
  TSignal out;
  TFmPatch gong;
  gong.modRatio = 1.41;
  gong.indexStart = 6;
  gong.indexEnd = 0.5;
  gong.indexDecay = 0.3;
  gong.attack = 0.002;
  gong.decay = 0.5;
  gong.sustain = 0;
  gong.release = 0.3;
  MixAt(out, PlayFm(gong, 55, 0.9, 1.0), 0, 0.6);
  TNoise noise(0xDEAD);
  TBiquad lp;
  lp.LowPass(900);
  MixAt(out,
        Render(0.25, [&](double t) { return lp.Process(noise.White()) * Decay(t, 0.05) * 1.6; }), 0,
        1.0);
  // Two saws six semitones apart, each with its own oscillator, enter at 50 ms.
  for (double semis : {0.0, 6.0}) {
    TOscillator osc;
    const double hz = MidiHz(52 + semis);
    MixAt(out,
          Render(1.1,
                 [&](double t) {
                   // The pitch falls three semitones a second, about 3.3 semitones over the 1.1 s
                   // rendered.
                   const double f = hz * std::pow(2.0, -3.0 * t / 12.0);
                   return osc.Saw(f) * Adsr(t, 0.7, 0.02, 0.4, 0.5, 0.4) * 0.18;
                 }),
          SampleCount(0.05), 1.0);
  }
  // A final low-pass over the whole mix, gong and impact included, rounds off the saws' upper
  // harmonics.
  TBiquad smooth;
  smooth.LowPass(2500);
  for (double& v : out) v = smooth.Process(v);
  return out;
}

TSignal FieldDies() {
  // Four sighing steps down, the last sagging away an octave.
  TSignal out;
  const int notes[] = {67, 66, 65, 64};
  for (int i = 0; i < 4; ++i) {
    // Notes start 0.28 s apart; only the last is held a full second, and only it sags.
    const bool last = i == 3;
    const double held = last ? 1.0 : 0.22, hz = MidiHz(notes[i]);
    TOscillator car, mod;
    MixAt(out,
          Render(held + 0.15,
                 [&](double t) {
                   double f = hz;
                   // After 0.2 s the pitch falls an octave every 0.8 s, so at the end of its 1 s
                   // hold the last note is exactly an octave down.
                   if (last) f *= std::pow(2.0, -std::max(0.0, t - 0.2) / 0.8);
                   // A 6 Hz vibrato of plus or minus 1.2%, faded in over the first 0.1 s.
                   f *= 1 + 0.012 * std::sin(2 * kPi * 6 * t) * Rise(t, 0.1);
                   const double m = mod.Sine(f);
                   // The index rises from 1.8 to 2.6 at 0.1 s, returns to 1.8 at 0.2 s, and stays
                   // there.
                   const double index =
                       1.8 + 0.8 * std::sin(kPi * std::min(t / 0.2, 1.0));  // "wah"
                   // Carrier and modulator run at the same frequency, and the modulator's sine
                   // offsets the carrier's phase.
                   return std::sin(2 * kPi * car.NextPhase(f) + index * m) *
                          Adsr(t, held, 0.02, 0.3, 0.7, 0.15);
                 }),
          SampleCount(i * 0.28), 0.5);
  }
  return out;
}

TSignal ExtraLife() {
  TSignal out;
  const int notes[] = {84, 88, 91, 96, 100, 103};
  for (int i = 0; i < 6; ++i) {
    // Six notes 55 ms apart; only the top one rings for 0.25 s.
    MixAt(out, PlayPluck(MidiHz(notes[i]), i == 5 ? 0.25 : 0.05, 0.25), SampleCount(i * 0.055),
          0.5);
    MixAt(out, PlayFm(BellPatch(), MidiHz(notes[i]), 0.04, 0.5), SampleCount(i * 0.055), 0.18);
  }
  return out;
}

TSignal QuotaFanfare() {
  TSignal out;
  const TFmPatch brass = BrassPatch(0.35);
  const int pickup[] = {79, 84, 88};
  for (int i = 0; i < 3; ++i)
    MixAt(out, PlayFm(brass, MidiHz(pickup[i]), 0.08, 0.9), SampleCount(i * 0.11), 0.3);
  // The chord lands at 0.33 s, after the last pickup at 0.22 s, with its top note louder than the
  // rest.
  for (int midi : {72, 76, 79, 84, 91})
    MixAt(out, PlayFm(brass, MidiHz(midi), 0.85, 1.0), SampleCount(0.33), midi == 91 ? 0.22 : 0.14);
  MixAt(out, PlayFm(BassPatch(), MidiHz(48), 0.8, 1.0), SampleCount(0.33), 0.35);
  MixAt(out, Kick(), SampleCount(0.33), 0.5);
  MixAt(out, Crash(1.2), SampleCount(0.33), 0.25);
  // Six bells cycle through 96, 100 and 104, one every 90 ms from 0.5 s.
  for (int i = 0; i < 6; ++i)
    MixAt(out, PlayFm(BellPatch(), MidiHz(96 + (i % 3) * 4), 0.04, 0.5),
          SampleCount(0.5 + i * 0.09), 0.1);
  return out;
}

TSignal MatchStart() {
  TSignal out;
  const TFmPatch brass = BrassPatch(0.35);
  // Two short triads at 0 and 0.13 s each get a snare, then a full chord with bass, kick and crash
  // lands at 0.27 s.
  for (double at : {0.0, 0.13})
    for (int midi : {67, 71, 74})
      MixAt(out, PlayFm(brass, MidiHz(midi), 0.07, 0.9), SampleCount(at), 0.16);
  for (int midi : {72, 76, 79, 84})
    MixAt(out, PlayFm(brass, MidiHz(midi), 0.45, 1.0), SampleCount(0.27), 0.15);
  MixAt(out, PlayFm(BassPatch(), MidiHz(36), 0.45, 1.0), SampleCount(0.27), 0.35);
  MixAt(out, Snare(), 0, 0.3);
  MixAt(out, Snare(), SampleCount(0.13), 0.3);
  MixAt(out, Kick(), SampleCount(0.27), 0.5);
  MixAt(out, Crash(0.8), SampleCount(0.27), 0.22);
  return out;
}

TSignal BombBlast(int variant) {
  TSignal out;
  // Variant 0 is the single bang; every other value gives the double blast.
  TNoise noise(variant == 0 ? 0xB00 : 0xB01);
  if (variant == 0) {
    // A sharp bang: bright noise whose filter closes, a deep boom and a few crackles.
    TBiquad lp;
    double phase = 0;
    TNoise crackle(0xC7);
    TBiquad popFilter;
    popFilter.LowPass(2500);
    double pop = 0;
    out = Render(1.1, [&](double t) {
      // The cutoff starts at 5300 Hz and closes towards 300 Hz, and the boom falls from 95 Hz
      // towards 35 Hz.
      lp.LowPass(300 + 5000 * Decay(t, 0.12), 0.8);
      phase += (35 + 60 * Decay(t, 0.08)) / kSampleRate;
      const double boom = std::sin(2 * kPi * phase) * Decay(t, 0.3);
      const double blast = lp.Process(noise.White()) * Decay(t, 0.3);
      // Embers popping: short bursts of filtered noise rather than bare clicks.
      if (t > 0.1 && crackle.White() > 0.9985) pop = 1.0;
      pop *= 0.993;
      const double spark = popFilter.Process(crackle.White()) * pop * 0.9 * Decay(t, 0.45);
      return (blast * 1.3 + boom * 0.8 + spark) * Rise(t, 0.002);
    });
  } else {
    // A double blast with a crunchy, sample-and-hold texture and a long rumble.
    TBiquad lp, rumble;
    rumble.LowPass(160, 0.9);
    double held = 0, phase = 0;
    int hold = 0;
    out = Render(1.4, [&](double t) {
      // Each noise value is held for hold + 1 samples, since hold = 4 + floor(12t): 5 samples at
      // the start, 17 by t = 1 s.
      if (hold-- <= 0) {
        held = noise.White();
        hold = 4 + static_cast<int>(t * 12);  // the grain coarsens as it fades
      }
      // The second blast enters at 0.13 s.
      const double second = t > 0.13 ? Decay(t - 0.13, 0.35) * 0.9 : 0.0;
      lp.LowPass(400 + 3500 * Decay(t, 0.2), 0.7);
      phase += (30 + 50 * Decay(t, 0.1)) / kSampleRate;
      const double env = Decay(t, 0.09) + second;
      // The rumble draws from the same noise generator as the held grain.
      return (lp.Process(held) * env * 1.2 + std::sin(2 * kPi * phase) * Decay(t, 0.5) * 0.7 +
              rumble.Process(noise.White()) * Decay(t, 0.6) * 2.0) *
             Rise(t, 0.002);
    });
  }
  return out;
}

TSignal Zap() {
  TOscillator car, mod;
  TNoise noise(0x2A9);
  TBiquad high;
  high.HighPass(5000);
  return Render(0.38, [&](double t) {
    // The pitch falls from 2900 Hz towards 300 Hz, and the modulator runs at 2.01 times it with an
    // index decaying from 2.5.
    const double f = 300 + 2600 * Decay(t, 0.07);
    const double m = mod.Sine(f * 2.01);
    const double tone = std::sin(2 * kPi * car.NextPhase(f) + 2.5 * Decay(t, 0.15) * m);
    return (tone * Decay(t, 0.12) + high.Process(noise.White()) * Decay(t, 0.06) * 0.8) *
           Rise(t, 0.001);
  });
}

TSignal Squeak() {
  TOscillator osc;
  return Render(0.16, [&](double t) {
    // Up quickly, then a little way back down: "kyu!"
    double f =
        t < 0.035 ? 1300 + 1300 * (t / 0.035) : 2600 - 700 * std::min(1.0, (t - 0.035) / 0.1);
    f *= 1 + 0.03 * std::sin(2 * kPi * 32 * t);
    const double s = osc.Sine(f);
    // The cubed term adds odd harmonics to the sine.
    return (s + 0.3 * s * s * s) * Adsr(t, 0.11, 0.006, 0.04, 0.4, 0.05);
  });
}

TSignal Whoosh(int variant) {
  TSignal out;
  if (variant == 0) {
    // Variant 0 sweeps upwards with a narrower, brighter layer on top; any other variant sweeps
    // downwards.
    MixAt(out, SweptNoise(0.5, 350, 4200, 1.6, 0x5C0), 0, 1.0);
    MixAt(out, SweptNoise(0.5, 700, 8000, 3.0, 0x5C1), 0, 0.4);
  } else {
    MixAt(out, SweptNoise(0.45, 4000, 420, 1.4, 0x5C2), 0, 1.0);
    // A soft airy flutter on top.
    TSignal flutter = SweptNoise(0.45, 2500, 1200, 4.0, 0x5C3);
    for (size_t i = 0; i < flutter.size(); ++i)
      flutter[i] *= 0.6 + 0.4 * std::sin(2 * kPi * 18 * i / kSampleRate);
    MixAt(out, flutter, 0, 0.5);
  }
  return out;
}

TSignal PenaltyBuzz() {
  TOscillator a, b, sub;
  TBiquad lp;
  lp.LowPass(2200, 1.2);
  return Render(0.68, [&](double t) {
    const double cycle = std::fmod(t, 0.23);
    // The gate is on for 0.17 s of every 0.23 s, with 5 ms attack and 10 ms release ramps, giving
    // three buzzes in the 0.68 s.
    const double gate =
        cycle < 0.17 ? std::min(1.0, cycle / 0.005) * std::min(1.0, (0.17 - cycle) / 0.01) : 0.0;
    // Saws 6.5 Hz apart beat against each other, and the square sits an octave below the lower
    // one.
    const double v = a.Saw(110) + b.Saw(116.5) + 0.6 * sub.Square(55);
    // tanh soft-clips the filtered mix.
    return std::tanh(lp.Process(v) * 0.7) * gate;
  });
}

TSignal ScoreChime() {
  TSignal out;
  const TFmPatch bell = BellPatch();
  // Three rising bells 45 ms apart, the top one quietest.
  MixAt(out, PlayFm(bell, MidiHz(95), 0.05, 1.0), 0, 0.5);
  MixAt(out, PlayFm(bell, MidiHz(100), 0.05, 0.9), SampleCount(0.045), 0.45);
  MixAt(out, PlayFm(bell, MidiHz(107), 0.05, 0.5), SampleCount(0.09), 0.15);
  return out;
}
