// File-system helpers: the program folder and names matched without regard
// to letter case, as the game's data paths are written ("DIB\Menu.DIB").
#pragma once
#include <string>

// Folder of the running executable, with a trailing '/'.
std::string ExecutableDir();
// Joins base and a relative path written with '\' or '/', matching every
// component without regard to case where the exact name does not exist.
// Components that match nothing are kept as written.
std::string ResolvePath(const std::string& base, const std::string& relative);
bool FileExists(const std::string& path);
// Byte-wise comparison ignoring ASCII letter case (names in the game's files
// and lists are matched this way).
bool SameTextNoCase(const std::string& a, const std::string& b);
