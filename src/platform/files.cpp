/*
 * Finds the program folder and maps game-relative paths onto real files, matching each path
 * component without regard to case when the exact name is absent; ResolvePath relies on
 * SameTextNoCase for that matching.
 */
#include "platform/files.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string ExecutableDir() {
  std::error_code ec;
  // The link names the running executable; if it cannot be read, the current folder stands in.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  std::string dir = ec ? fs::current_path(ec).string() : exe.parent_path().string();
  // An empty result, as when both lookups fail, becomes "/".
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

bool SameTextNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string ResolvePath(const std::string& base, const std::string& relative) {
  fs::path path(base);
  std::string part;
  auto step = [&](const std::string& name) {
    // Empty parts from doubled or leading separators, and ".", add nothing.
    if (name.empty() || name == ".") return;
    std::error_code ec;
    fs::path exact = path / name;
    // The folder is scanned only when the exact name is missing; the first entry in directory
    // order that matches ignoring case wins. Example: base "/g" with "DIB\Menu.DIB" stored as
    // "dib/menu.dib" gives "/g/dib/menu.dib".
    if (!fs::exists(exact, ec) && fs::is_directory(path, ec)) {
      for (const auto& entry : fs::directory_iterator(path, ec)) {
        if (SameTextNoCase(entry.path().filename().string(), name)) {
          path = entry.path();
          return;
        }
      }
    }
    path = exact;
  };
  for (char c : relative) {
    if (c == '\\' || c == '/') {
      step(part);
      part.clear();
    } else {
      part += c;
    }
  }
  step(part);
  return path.string();
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}
