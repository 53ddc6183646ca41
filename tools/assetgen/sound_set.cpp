/*
 * Maps each sound's file name to the function that synthesises it, and masters the result into
 * 16-bit PCM. One-shots are trimmed, faded and normalised; loops are only rotated to a quiet seam
 * and normalised. The looped flag in SoundList marks which of the two mastering paths fits each
 * name.
 */
#include "sound_set.h"

#include <algorithm>
#include <cmath>

#include "music.h"
#include "sound_effects.h"

const std::vector<TSoundEntry>& SoundList() {
  // Built once on the first call; every later call returns the same list.
  static const std::vector<TSoundEntry> kList = {
      {"vanish1", false},    {"vanish2", false}, {"vanish3", false},     {"vanish4", false},
      {"fall1", false},      {"fall2", false},   {"define1", false},     {"define2", false},
      {"select1", false},    {"select2", false}, {"kill", false},        {"dead", false},
      {"oneup", false},      {"gameset", true},  {"gamestart", false},   {"clear", false},
      {"opening", false},    {"pinch", true},    {"explosion1", false},  {"flash", false},
      {"explosion2", false}, {"kyu", false},     {"MenuScroll1", false}, {"MenuScroll2", false},
      {"Pena1", false},      {"LScore", false},  {"mainmenu", true},     {"playing", true}};
  return kList;
}

TSignal SynthesiseSound(const std::string& name) {
  // vanish1 is the biggest clear, four rows, down to vanish4 with one.
  if (name == "vanish1") return ClearRowsSound(4);
  if (name == "vanish2") return ClearRowsSound(3);
  if (name == "vanish3") return ClearRowsSound(2);
  if (name == "vanish4") return ClearRowsSound(1);
  if (name == "fall1") return DropThud(0);
  if (name == "fall2") return DropThud(1);
  if (name == "define1") return DecideSound(0);
  if (name == "define2") return DecideSound(1);
  if (name == "select1") return CursorBlip(0);
  if (name == "select2") return CursorBlip(1);
  if (name == "kill") return SkullHit();
  if (name == "dead") return FieldDies();
  if (name == "oneup") return ExtraLife();
  if (name == "gameset") return ComposeGameSet();
  if (name == "gamestart") return MatchStart();
  if (name == "clear") return QuotaFanfare();
  if (name == "opening") return ComposeOpening();
  if (name == "pinch") return ComposePinch();
  if (name == "explosion1") return BombBlast(0);
  if (name == "flash") return Zap();
  if (name == "explosion2") return BombBlast(1);
  if (name == "kyu") return Squeak();
  if (name == "MenuScroll1") return Whoosh(0);
  if (name == "MenuScroll2") return Whoosh(1);
  if (name == "Pena1") return PenaltyBuzz();
  if (name == "LScore") return ScoreChime();
  if (name == "mainmenu") return ComposeMainMenu();
  if (name == "playing") return ComposePlaying();
  // Unknown names give an empty signal.
  return {};
}

namespace {

TPcmSound ToPcm(const TSignal& signal) {
  TPcmSound pcm;
  pcm.sampleRate = kSampleRate;
  pcm.samples.reserve(signal.size());
  for (double v : signal) {
    // Samples are clamped to plus or minus 1 before scaling, so anything beyond full scale becomes
    // plus or minus 32767 instead of wrapping.
    const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    pcm.samples.push_back(static_cast<int16_t>(q));
  }
  return pcm;
}

}  // namespace

TPcmSound MasterEffect(TSignal signal) {
  // Trim the silent tail so files stay small.
  const double floor = Peak(signal) * 0.0015;
  size_t end = signal.size();
  while (end > 0 && std::abs(signal[end - 1]) < floor) --end;
  // Keeps up to 10 ms of the quiet tail that was cut, never more than was actually there.
  signal.resize(end + std::min<size_t>(SampleCount(0.01), signal.size() - end));
  RemoveDc(signal);
  FadeEdges(signal, 0.003, 0.02);
  // Fades can leave an offset, so this second pass removes it with a weight that is zero at the
  // first and last samples, keeping the edges silent.
  RemoveDcKeepingEdges(signal);
  // Normalising last makes the peak exactly kMasterPeak after every other change.
  NormalizePeak(signal, kMasterPeak);
  return ToPcm(signal);
}

TPcmSound MasterLoop(TSignal signal) {
  RemoveDc(signal);
  // No trimming or fades here; the loop is only rotated by up to 12 ms to put quiet samples at the
  // seam.
  RotateToQuietSeam(signal, SampleCount(0.012));
  NormalizePeak(signal, kMasterPeak);
  return ToPcm(signal);
}
