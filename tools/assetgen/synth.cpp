/*
 * Holds the signal-processing basics the generators share: time and pitch conversions, mixing into
 * growing or wrapping buffers, an envelope, band-limited oscillators and a biquad filter. It also
 * has the level, DC and seam fixes used in mastering. Oscillators and filters carry state from one
 * call to the next, so one instance follows one stream of samples. MakeEcho and ProcessLooped let
 * a stateful effect run over a loop so its tail wraps into the start.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <memory>

int SampleCount(double seconds) {
  return static_cast<int>(std::lround(seconds * kSampleRate));
}

double MidiHz(double midi) {
  // midi 69 gives 440 Hz and every 12 steps double it, so 81 gives 880 Hz.
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

void MixAt(TSignal& dst, const TSignal& src, int at, double gain) {
  // A negative offset is treated as 0, and dst grows with zeros to fit the whole source.
  if (at < 0) at = 0;
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void MixWrapped(TSignal& loop, const TSignal& src, int at, double gain) {
  const size_t n = loop.size();
  if (n == 0) return;
  // Brings any offset into the loop, so at = -3 in a 100-sample loop starts at 97; a source longer
  // than the loop wraps more than once.
  size_t pos = static_cast<size_t>(((at % static_cast<long>(n)) + static_cast<long>(n)) %
                                   static_cast<long>(n));
  for (double v : src) {
    loop[pos] += v * gain;
    if (++pos == n) pos = 0;
  }
}

double Adsr(double t, double held, double attack, double decay, double sustain, double release) {
  // A linear attack, then an exponential fall towards sustain with time constant decay.
  auto level = [&](double u) {
    if (u < attack) return u / attack;
    return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
  };
  if (t < 0) return 0;
  if (t < held) return level(t);
  if (release <= 0) return 0;
  const double r = (t - held) / release;
  // After held, the level falls linearly from where it stood at held, reaching half that level
  // half way through release; a release of 0 or less cuts straight to silence.
  return r >= 1 ? 0 : level(held) * (1.0 - r);
}

double TOscillator::NextPhase(double hz) {
  // Returns the phase before advancing it, and the phase stays in [0, 1).
  const double p = phase_;
  phase_ += hz / kSampleRate;
  phase_ -= std::floor(phase_);
  return p;
}

double TOscillator::Sine(double hz) {
  return std::sin(2 * kPi * NextPhase(hz));
}

namespace {

// The polyBLEP correction that rounds off a waveform's jump at phase 0.
double Blep(double t, double dt) {
  // Corrects the sample just after the wrap and the one just before it, each lying within dt of
  // the jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double TOscillator::Square(double hz, double duty) {
  const double dt = hz / kSampleRate;
  const double p = NextPhase(hz);
  double v = p < duty ? 1.0 : -1.0;
  v += Blep(p, dt);
  // A second correction, of opposite sign, smooths the falling edge at phase = duty.
  double q = p - duty;
  q -= std::floor(q);
  v -= Blep(q, dt);
  // A duty d averages 2d - 1, which is -0.5 for a duty of 0.25, and that average is subtracted.
  return v - (2.0 * duty - 1.0);  // centred: an uneven duty has no DC
}

double TOscillator::Saw(double hz) {
  const double dt = hz / kSampleRate;
  const double p = NextPhase(hz);
  // A ramp from -1 to 1 whose drop at the wrap is smoothed by the correction.
  return 2.0 * p - 1.0 - Blep(p, dt);
}

double TOscillator::Triangle(double hz) {
  const double p = NextPhase(hz);
  // -1 at phase 0 and 1 at phase 0.5, with no correction at the corners.
  return 1.0 - 4.0 * std::abs(p - 0.5);
}

void TBiquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  // The coefficients are stored divided by a0, so Process needs no division.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void TBiquad::LowPass(double hz, double q) {
  // The cutoff is clamped to between 10 Hz and 0.45 of the rate, so a sweep that overshoots still
  // gives usable coefficients.
  hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
  const double w = 2 * kPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void TBiquad::HighPass(double hz, double q) {
  hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
  const double w = 2 * kPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void TBiquad::BandPass(double hz, double q) {
  hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
  const double w = 2 * kPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  // This band-pass has unity gain at its centre frequency.
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double TBiquad::Process(double x) {
  // Keeps the last two inputs and outputs, and changing the coefficients does not clear them,
  // which lets callers sweep a filter every sample.
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

double Peak(const TSignal& s) {
  double peak = 0;
  for (double v : s) peak = std::max(peak, std::abs(v));
  return peak;
}

void RemoveDc(TSignal& s) {
  if (s.empty()) return;
  double sum = 0;
  for (double v : s) sum += v;
  // Subtracts the mean; an empty signal is left alone.
  const double mean = sum / s.size();
  for (double& v : s) v -= mean;
}

void FadeEdges(TSignal& s, double inSeconds, double outSeconds) {
  const int in = std::min<int>(SampleCount(inSeconds), s.size());
  const int out = std::min<int>(SampleCount(outSeconds), s.size());
  // Raised-cosine ramps, each capped at the signal length; the first and last samples become 0.
  for (int i = 0; i < in; ++i) s[i] *= 0.5 - 0.5 * std::cos(kPi * i / in);
  for (int i = 0; i < out; ++i) s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * i / out);
}

void RemoveDcKeepingEdges(TSignal& s) {
  const size_t n = s.size();
  if (n < 3) return;
  double sum = 0, weight = 0;
  for (size_t i = 0; i < n; ++i) {
    sum += s[i];
    // The weight is 0 at both ends, so subtracting c times it zeroes the sum while leaving the
    // first and last samples unchanged.
    weight += 0.5 - 0.5 * std::cos(2 * kPi * i / (n - 1));
  }
  const double c = sum / weight;
  for (size_t i = 0; i < n; ++i) s[i] -= c * (0.5 - 0.5 * std::cos(2 * kPi * i / (n - 1)));
}

void NormalizePeak(TSignal& s, double peak) {
  const double current = Peak(s);
  // A silent signal stays silent instead of dividing by zero.
  if (current <= 0) return;
  for (double& v : s) v *= peak / current;
}

void ProcessLooped(TSignal& loop, const std::function<double(double)>& process, int warmup) {
  // Warm-up passes feed the loop through and discard the output, so the final pass starts from the
  // state the loop's end leaves behind, such as an echo tail carried over the seam.
  for (int round = 0; round < warmup; ++round)
    for (double v : loop) process(v);
  for (double& v : loop) v = process(v);
}

void RotateToQuietSeam(TSignal& loop, int maxShift) {
  const int n = static_cast<int>(loop.size());
  if (n < 2) return;
  int best = 0;
  // A seam's score is the sum of the magnitudes of the two samples meeting there; shift 0 keeps
  // the current seam.
  double bestScore = std::abs(loop[0]) + std::abs(loop[n - 1]);
  for (int shift = 1; shift <= std::min(maxShift, n - 2); ++shift) {
    const double score = std::abs(loop[n - shift]) + std::abs(loop[n - shift - 1]);
    if (score < bestScore) {
      bestScore = score;
      best = shift;
    }
  }
  // Rotating right by best moves the chosen seam to the ends of the buffer.
  std::rotate(loop.begin(), loop.end() - best, loop.end());
}

std::function<double(double)> MakeEcho(double seconds, double feedback, double wet) {
  // The line and its position live in shared pointers, so copies of the returned function share
  // one delay line; the delay is at least one sample.
  auto line = std::make_shared<TSignal>(std::max(1, SampleCount(seconds)), 0.0);
  auto pos = std::make_shared<size_t>(0);
  return [line, pos, feedback, wet](double x) {
    const double delayed = (*line)[*pos];
    (*line)[*pos] = x + delayed * feedback;
    *pos = (*pos + 1) % line->size();
    // The output is the dry input plus the delayed signal times wet; feedback only sets what goes
    // back into the line.
    return x + delayed * wet;
  };
}
