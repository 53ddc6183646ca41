#include "test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

std::string MakeProgramDir() {
  std::string templ = (fs::temp_directory_path() / "tq-test-XXXXXX").string();
  char* made = mkdtemp(templ.data());
  std::string dir = made ? std::string(made) + "/" : std::string("/tmp/");
  for (const char* name : {"Blocks.bmp", "Chat.bmp", "text1.bmp", "DIB", "Sounds"}) {
    std::error_code ec;
    fs::create_symlink(fs::path(TQ_PROGRAM_DIR) / name, fs::path(dir) / name, ec);
  }
  return dir;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
