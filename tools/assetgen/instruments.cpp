/*
 * Renders notes and drum hits as fresh TSignal buffers at kSampleRate, each sized from its
 * duration. PlayFm is a two-operator FM voice driven by a TFmPatch, and the patch functions only
 * fill such patches in. Drums mix sines, fixed-seed TNoise and TBiquad filters under exponential
 * envelopes.
 */
#include "instruments.h"

#include <cmath>

TSignal PlayFm(const TFmPatch& p, double hz, double held, double velocity) {
  // Covers the held time, the release and 5 ms more, so the release tail is kept.
  const int n = SampleCount(held + p.release + 0.005);
  TSignal out(n, 0.0);
  // A positive detune adds a second voice. Each voice is divided by the voice count, so two voices
  // sum to the level of one.
  const int voices = p.detuneCents > 0 ? 2 : 1;
  // Above 700 Hz the index shrinks by (700 / hz) to the power keyTracking: 1400 Hz with
  // keyTracking 0.5 gives about 0.71. At 700 Hz or below the factor is 1.
  const double tracking = std::pow(std::min(1.0, 700.0 / hz), p.keyTracking);
  for (int v = 0; v < voices; ++v) {
    // 6 cents gives 2^(6/1200), about 1.0035.
    const double detune = v == 0 ? 1.0 : std::pow(2.0, p.detuneCents / 1200.0);
    const double phaseOffset = v * 0.37;
    double carrier = phaseOffset, modulator = 0, lastMod = 0;
    for (int i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      double f = hz * detune;
      if (p.vibratoSemitones > 0 && t > p.vibratoDelay) {
        // Depth grows linearly over 0.3 s after the delay. 2^(x/12) turns semitones into a
        // frequency ratio.
        const double depth = std::min(1.0, (t - p.vibratoDelay) / 0.3) * p.vibratoSemitones;
        f *= std::pow(2.0, depth * std::sin(2 * kPi * p.vibratoHz * t) / 12.0);
      }
      // Glides from indexStart towards indexEnd with time constant indexDecay, then scales by 0.6
      // + 0.4 × velocity, so velocity 0 keeps 60 %.
      const double index =
          (p.indexEnd + (p.indexStart - p.indexEnd) * std::exp(-t / p.indexDecay)) *
          (0.6 + 0.4 * velocity) * tracking;
      const double mod = std::sin(2 * kPi * modulator + p.feedback * lastMod);
      lastMod = mod;
      const double env = Adsr(t, held, p.attack, p.decay, p.sustain, p.release);
      out[i] += std::sin(2 * kPi * carrier + index * mod) * env * velocity / voices;
      carrier += f / kSampleRate;
      // Phases stay in [0, 1), so long notes keep their precision.
      carrier -= std::floor(carrier);
      modulator += f * p.modRatio / kSampleRate;
      modulator -= std::floor(modulator);
    }
  }
  return out;
}

TSignal PlayPluck(double hz, double held, double duty, double velocity) {
  const double release = 0.05;
  const int n = SampleCount(held + release);
  TSignal out(n, 0.0);
  TOscillator osc;
  TBiquad lp;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The cutoff falls from 11.5 × hz towards 1.5 × hz with a 60 ms constant. For 220 Hz that is
    // 2530 Hz down to 330 Hz.
    lp.LowPass(hz * (1.5 + 10.0 * std::exp(-t / 0.06)), 0.9);
    const double env = Adsr(t, held, 0.003, 0.12, 0.35, release);
    out[i] = lp.Process(osc.Square(hz, duty)) * env * velocity * 0.6;
  }
  return out;
}

TFmPatch BrassPatch(double release) {
  TFmPatch p;
  p.modRatio = 1.0;
  p.indexStart = 1.2;
  p.indexEnd = 2.6;  // opens up after the attack, as brass does
  p.indexDecay = 0.08;
  p.feedback = 0.4;
  p.attack = 0.03;
  p.decay = 0.4;
  p.sustain = 0.75;
  p.release = release;
  p.vibratoHz = 5.5;
  p.vibratoSemitones = 0.12;
  p.vibratoDelay = 0.3;
  p.detuneCents = 6;
  return p;
}

TFmPatch BellPatch() {
  TFmPatch p;
  p.modRatio = 3.5;
  p.keyTracking = 0.8;
  p.indexStart = 4.0;
  p.indexEnd = 0.2;
  p.indexDecay = 0.25;
  p.attack = 0.002;
  p.decay = 0.55;
  // With sustain 0 the note fades out during the decay, however long it is held.
  p.sustain = 0.0;
  p.release = 0.3;
  return p;
}

TFmPatch PianoPatch() {
  TFmPatch p;
  p.modRatio = 1.0;
  p.indexStart = 2.2;
  p.indexEnd = 0.35;
  p.indexDecay = 0.18;
  p.attack = 0.003;
  p.decay = 0.5;
  p.sustain = 0.15;
  p.release = 0.12;
  p.detuneCents = 4;
  return p;
}

TFmPatch BassPatch() {
  TFmPatch p;
  p.modRatio = 1.0;
  p.indexStart = 3.0;
  p.indexEnd = 0.9;
  p.indexDecay = 0.07;
  p.feedback = 0.3;
  p.attack = 0.004;
  p.decay = 0.25;
  p.sustain = 0.55;
  p.release = 0.05;
  return p;
}

TFmPatch PadPatch() {
  TFmPatch p;
  p.modRatio = 2.0;
  p.indexStart = 0.6;
  p.indexEnd = 1.0;
  p.indexDecay = 0.5;
  p.attack = 0.25;
  p.decay = 1.0;
  p.sustain = 0.8;
  p.release = 0.4;
  p.vibratoHz = 4.0;
  p.vibratoSemitones = 0.05;
  p.vibratoDelay = 0.1;
  p.detuneCents = 9;
  return p;
}

TFmPatch LeadPatch() {
  TFmPatch p;
  p.modRatio = 2.0;
  p.indexStart = 2.4;
  p.indexEnd = 1.1;
  p.indexDecay = 0.12;
  p.feedback = 0.2;
  p.attack = 0.008;
  p.decay = 0.35;
  p.sustain = 0.7;
  p.release = 0.08;
  p.vibratoHz = 5.8;
  p.vibratoSemitones = 0.18;
  p.vibratoDelay = 0.22;
  p.detuneCents = 5;
  p.keyTracking = 0.5;
  return p;
}

TSignal Kick(double tone) {
  const int n = SampleCount(0.32);
  TSignal out(n);
  TOscillator osc;
  TNoise noise(0x4B1C);
  TBiquad click;
  click.LowPass(3000);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Pitch drops from 166 × tone towards 46 × tone. The 1.5 ms ramp below avoids a jump at the
    // start.
    const double f = tone * (46.0 + 120.0 * std::exp(-t / 0.04));
    const double body = osc.Sine(f) * std::exp(-t / 0.2) * std::min(1.0, t / 0.0015);
    // Low-passed noise that dies within milliseconds adds the attack click.
    out[i] = body + click.Process(noise.White()) * std::exp(-t / 0.004) * 0.5;
  }
  return out;
}

TSignal Snare(double tone) {
  const int n = SampleCount(0.26);
  TSignal out(n);
  TOscillator osc;
  TNoise noise(0x5A4E);
  TBiquad band, high;
  band.BandPass(2600 * tone, 0.6);
  high.HighPass(900);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double ramp = std::min(1.0, t / 0.001);
    const double body = osc.Sine(tone * (175.0 + 40.0 * std::exp(-t / 0.02))) * std::exp(-t / 0.05);
    const double rattle = high.Process(band.Process(noise.White())) * std::exp(-t / 0.075);
    out[i] = (body * 0.55 + rattle * 1.5) * ramp;
  }
  return out;
}

TSignal HiHat(bool open) {
  const int n = SampleCount(open ? 0.35 : 0.07);
  TSignal out(n);
  TNoise noise(open ? 0x0FE7 : 0xC105);
  TBiquad high, high2;
  high.HighPass(6500, 0.8);
  high2.HighPass(5000, 0.7);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Open hats decay with a 0.12 s constant over 0.35 s; closed ones use 0.018 s over 0.07 s.
    const double env = std::exp(-t / (open ? 0.12 : 0.018)) * std::min(1.0, t / 0.0008);
    out[i] = high2.Process(high.Process(noise.White())) * env * 0.7;
  }
  return out;
}

TSignal Crash(double seconds) {
  const int n = SampleCount(seconds);
  TSignal out(n);
  TNoise noise(0xC4A5);
  TBiquad high;
  high.HighPass(3500, 0.6);
  TOscillator a, b;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The decay constant is 30 % of the length, so the end sits near exp(-1/0.3), about 0.036 of
    // the peak.
    const double env = std::exp(-t / (seconds * 0.3)) * std::min(1.0, t / 0.002);
    const double metal = std::sin(2 * kPi * a.NextPhase(743) + 3.0 * b.Sine(1187)) * 0.25;
    out[i] = (high.Process(noise.White()) + metal) * env * 0.6;
  }
  return out;
}

TSignal Tom(double hz) {
  const int n = SampleCount(0.4);
  TSignal out(n);
  TOscillator osc;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Pitch starts at 1.5 × hz and settles to hz with a 50 ms constant.
    out[i] = osc.Sine(hz * (1.0 + 0.5 * std::exp(-t / 0.05))) * std::exp(-t / 0.16) *
             std::min(1.0, t / 0.0015);
  }
  return out;
}
