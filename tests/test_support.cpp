/*
 * Gives each caller a fresh temporary program folder with the built artwork and sounds linked in,
 * and reads or writes whole files as raw bytes. Each folder made is recorded in one function-local
 * static object, whose destructor deletes all recorded folders when the test program ends. The
 * returned path ends with '/' in both the success and the fallback case.
 */
#include "test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Removes every program folder the tests made when the test program ends.
// remove_all deletes the links to the real data files, never their targets.
struct TProgramDirCleanup {
  std::vector<std::string> dirs;
  ~TProgramDirCleanup() {
    for (const auto& d : dirs) {
      std::error_code ec;
      fs::remove_all(d, ec);
    }
  }
};

TProgramDirCleanup& Cleanup() {
  static TProgramDirCleanup cleanup;
  return cleanup;
}
}  // namespace

std::string MakeProgramDir() {
  std::string templ = (fs::temp_directory_path() / "tq-test-XXXXXX").string();
  char* made = mkdtemp(templ.data());
  // If mkdtemp fails, the tests fall back to "/tmp/" itself, and that folder is not recorded, so
  // nothing there is removed at exit.
  std::string dir = made ? std::string(made) + "/" : std::string("/tmp/");
  if (made) Cleanup().dirs.push_back(made);
  for (const char* name : {"Blocks.bmp", "Chat.bmp", "text1.bmp", "DIB", "Sounds"}) {
    std::error_code ec;
    // Errors are collected in ec and ignored, so an entry that cannot be linked is simply absent
    // from the folder.
    fs::create_symlink(fs::path(TQ_PROGRAM_DIR) / name, fs::path(dir) / name, ec);
  }
  return dir;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses stop this from parsing as a function declaration; a file that cannot be
  // opened yields an empty string.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
