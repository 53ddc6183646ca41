// A headless game for the benchmarks, in a private program folder that is
// removed afterwards. Replays are off, so no match writes files.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/headless_game.h"
#include "frontend/settings.h"
#include "test_support.h"

class TBenchFolder {
 public:
  TBenchFolder() : path(MakeProgramDir()) {}
  ~TBenchFolder() {
    // Only a folder made here (never the fallback of the system's temporary
    // folder itself); removing it removes the links, never the artwork.
    std::filesystem::path made = std::filesystem::path(path).parent_path();
    if (made.filename().string().rfind("tq-test-", 0) != 0) return;
    std::error_code ec;
    std::filesystem::remove_all(made, ec);
  }
  TBenchFolder(const TBenchFolder&) = delete;
  TBenchFolder& operator=(const TBenchFolder&) = delete;

  const std::string path;
};

struct TBenchGame {
  explicit TBenchGame(uint32_t seed) : game(folder.path, seed) {
    game.form->settings.OptionWord &= static_cast<uint16_t>(~optReplay);
  }
  TForm1& Form() { return *game.form; }

  TBenchFolder folder;  // declared first: it outlives the game
  THeadlessGame game;
};
