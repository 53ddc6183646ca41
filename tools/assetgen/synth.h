// The small synthesiser behind every sound: oscillators, envelopes, filters, noise and the
// whole-signal steps (mixing, DC removal, fades, loop-safe processing). Signals are mono
// doubles at 22050 Hz, nominally within -1..1.
#pragma once
#include <functional>
#include <vector>

#include "random.h"

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;
using TSignal = std::vector<double>;

int SampleCount(double seconds);
double MidiHz(double midi);

// Mixes src into dst from sample `at` on, growing dst as needed.
void MixAt(TSignal& dst, const TSignal& src, int at, double gain = 1.0);
// Mixes src into a loop buffer, wrapping past its end back to the start.
void MixWrapped(TSignal& loop, const TSignal& src, int at, double gain = 1.0);

// Attack-decay-sustain-release level at time t for a note held `held` seconds; the decay
// falls exponentially towards the sustain level, the release is a straight fade.
double Adsr(double t, double held, double attack, double decay, double sustain, double release);

class TOscillator {
 public:
  explicit TOscillator(double phase = 0) : phase_(phase) {}
  double Sine(double hz);
  // Band-limited (polyBLEP) square with the given duty cycle, centred on zero, and sawtooth.
  double Square(double hz, double duty = 0.5);
  double Saw(double hz);
  double Triangle(double hz);
  // The phase (0..1) before this sample, then steps on by one sample at hz: for FM.
  double NextPhase(double hz);

 private:
  double phase_;
};

// Second-order filter (the usual cookbook forms). Coefficients may change every sample.
class TBiquad {
 public:
  void LowPass(double hz, double q = 0.707);
  void HighPass(double hz, double q = 0.707);
  void BandPass(double hz, double q);
  double Process(double x);

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class TNoise {
 public:
  explicit TNoise(uint64_t seed) : rng_(seed) {}
  double White() { return rng_.Unit() * 2.0 - 1.0; }

 private:
  TRandom rng_;
};

double Peak(const TSignal& s);
void RemoveDc(TSignal& s);
void FadeEdges(TSignal& s, double inSeconds, double outSeconds);
// Removes what DC is left after fading, by a gentle bell-shaped correction that leaves the
// silent first and last samples untouched.
void RemoveDcKeepingEdges(TSignal& s);
void NormalizePeak(TSignal& s, double peak);
// Runs a stateful per-sample process over a loop as though the loop had already been playing
// for `warmup` rounds, so filter and echo tails wrap round the seam without a jump.
void ProcessLooped(TSignal& loop, const std::function<double(double)>& process, int warmup);
// Turns a loop so it starts up to maxShift samples before its downbeat, at the point where the
// seam samples are nearest to silence; the loop stays the same, only its first sample moves.
void RotateToQuietSeam(TSignal& loop, int maxShift);
// A feedback echo applied in place (use ProcessLooped for loops).
std::function<double(double)> MakeEcho(double seconds, double feedback, double wet);
