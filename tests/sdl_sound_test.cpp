// The sound list as the game sees it when no audio device is open: entries
// for the files that exist, found by name without regard to case, and the
// decibel volumes turned into mixer volumes.
#include "platform/sdl_sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(SdlSound, SilentDeviceKeepsTheListOfExistingFiles) {
  const fs::path dir = fs::temp_directory_path() / "tq_sdl_sound_test";
  fs::create_directories(dir);
  const std::string wave = (dir / "Hit.wav").string();
  std::ofstream(wave) << "RIFF";

  TSdlSound sound;  // SDL's audio is not started here: the device stays closed
  if (sound.Initialized()) GTEST_SKIP() << "an audio device is open in this process";
  EXPECT_EQ(sound.Add("Hit", wave, false), 0);
  EXPECT_EQ(sound.Add("Missing", (dir / "none.wav").string(), false), -1);
  EXPECT_EQ(sound.Add("Music", wave, true), 1);
  EXPECT_EQ(sound.Count(), 2);
  EXPECT_EQ(sound.Name(1), "Music");
  EXPECT_EQ(sound.Find("hit"), 0);
  EXPECT_EQ(sound.Find("MUSIC"), 1);
  EXPECT_EQ(sound.Find("Missing"), -1);
  // Every call is harmless without a device, whatever the index.
  sound.SetVolume(0, -500);
  sound.Start();
  sound.Play(0);
  sound.Play(7);
  sound.Stop(-1);
  sound.StopAll();
  fs::remove_all(dir);
}

TEST(SdlSound, VolumeInHundredthsOfDecibels) {
  struct TCase {
    int hundredthsDb, mixer;
  };
  const TCase cases[] = {
      {0, 128},     // full
      {-600, 64},   // -6 dB: half the amplitude
      {-2000, 13},  // -20 dB: a tenth
      {-10000, 0},  // silent
      {300, 128},   // never louder than full
  };
  for (const auto& c : cases)
    EXPECT_EQ(TSdlSound::MixerVolume(c.hundredthsDb), c.mixer) << c.hundredthsDb;
}

}  // namespace
