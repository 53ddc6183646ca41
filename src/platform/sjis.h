// Shift-JIS (code page 932) text in files, UTF-8 in memory.
#pragma once
#include <string>

// Converts CP932 bytes to UTF-8; undecodable bytes become '?'.
std::string SjisToUtf8(const std::string& sjis);
// Converts UTF-8 to CP932; characters CP932 lacks become '?'.
std::string Utf8ToSjis(const std::string& utf8);
