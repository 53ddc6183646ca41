// Helpers shared by the tests: a private program folder per test, so files
// the game writes never touch the build's own folder.
#pragma once
#include <string>

// A fresh temporary folder with the built artwork and sounds linked in.
// The folder ends with '/'.
std::string MakeProgramDir();
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
