// Instrument voices in the manner of the FM sound chips of 1990s Japanese home computers:
// two-operator FM tones, a pulse-wave pluck, and a synthesised drum kit.
#pragma once
#include "synth.h"

struct TFmPatch {
  double modRatio = 1.0;  // modulator frequency / carrier frequency
  double indexStart = 2.0, indexEnd = 0.5, indexDecay = 0.25;  // brightness over time
  double feedback = 0.0;                                       // modulator self-feedback
  double attack = 0.005, decay = 0.3, sustain = 0.6, release = 0.08;
  double vibratoHz = 0, vibratoSemitones = 0, vibratoDelay = 0.25;
  double detuneCents = 0;  // above 0: a second, detuned voice for a chorus
  double keyTracking = 0;  // 0..1: how much high notes lose brightness (keeps them clean)
};

// One note: `held` seconds of key-down, then the release. Velocity 0..1.
TSignal PlayFm(const TFmPatch& patch, double hz, double held, double velocity = 1.0);
// A pulse-wave pluck with a closing low-pass, for arpeggios and chiptune leads.
TSignal PlayPluck(double hz, double held, double duty, double velocity = 1.0);

// Patches used by the music and jingles.
TFmPatch BrassPatch(double release = 0.12);
TFmPatch BellPatch();
TFmPatch PianoPatch();
TFmPatch BassPatch();
TFmPatch PadPatch();
TFmPatch LeadPatch();

// Drums; each returns the whole decaying hit.
TSignal Kick(double tone = 1.0);
TSignal Snare(double tone = 1.0);
TSignal HiHat(bool open);
TSignal Crash(double seconds = 1.6);
TSignal Tom(double hz);
