#include "frontend/settings.h"

#include <fstream>
#include <iterator>

#include "platform/files.h"
#include "platform/sjis.h"

namespace {
int32_t ReadI32(const std::string& b, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
                              static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
                              static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
                              static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
}
void PutI32(std::string& b, int32_t v) {
  for (int i = 0; i < 4; ++i)
    b.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
}
// The fields that follow the option bits, from `at` on (same in both layouts).
void ReadTail(const std::string& b, size_t at, TSettings& s) {
  s.perfectStreak = ReadI32(b, at);
  s.angryTakoUnlocked = static_cast<uint8_t>(b[at + 4]);
  s.proTakoUnlocked = static_cast<uint8_t>(b[at + 5]);
  s.LivesOption = ReadI32(b, at + 9);
  // The game only knows one to three lives; anything else is played as three.
  if (s.LivesOption < 1 || s.LivesOption > 3) s.LivesOption = kDefaultLives;
}
constexpr size_t kEarlierLayoutSize = 30;
}  // namespace

void TSettings::ResetToDefaults() {
  OptionWord = kDefaultOptionWord;
  LivesOption = kDefaultLives;
  perfectStreak = 0;
  angryTakoUnlocked = 0;
  proTakoUnlocked = 0;
}

bool DecodeOptions(const std::string& b, TSettings& s) {
  TSettings read = s;
  bool ok = false;
  if (b.size() >= 4 && ReadI32(b, 0) == 2) {
    if (b.size() >= static_cast<size_t>(kOptionFileSize)) {
      read.OptionWord =
          static_cast<uint16_t>(static_cast<uint8_t>(b[4]) | static_cast<uint8_t>(b[5]) << 8);
      ReadTail(b, 6, read);
      ok = true;
    }
  } else if (b.size() != 26 && b.size() >= kEarlierLayoutSize) {
    // The earlier layout kept only the low byte of the option word.
    read.OptionWord = static_cast<uint8_t>(b[4]);
    ReadTail(b, 5, read);
    ok = true;
  }
  if (!ok) {
    s.ResetToDefaults();
    return false;
  }
  s = read;
  return true;
}

std::string EncodeOptions(const TSettings& s) {
  std::string b;
  PutI32(b, 2);
  b.push_back(static_cast<char>(s.OptionWord & 0xFF));
  b.push_back(static_cast<char>(s.OptionWord >> 8));
  PutI32(b, s.perfectStreak);
  b.push_back(static_cast<char>(s.angryTakoUnlocked));
  b.push_back(static_cast<char>(s.proTakoUnlocked));
  b.append(3, '\0');
  PutI32(b, s.LivesOption);
  for (int i = 0; i < 3; ++i) PutI32(b, 2);
  return b;
}

bool LoadOptions(TSettings& s, const std::string& programDir) {
  std::ifstream in(ResolvePath(programDir, kOptionFileName), std::ios::binary);
  if (!in) {
    s.ResetToDefaults();
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeOptions(bytes, s);
}

bool SaveOptions(const TSettings& s, const std::string& programDir) {
  // Write beside the old file and rename over it, so a failed write never
  // leaves a damaged settings file behind.
  std::string path = ResolvePath(programDir, kOptionFileName);
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    std::string b = EncodeOptions(s);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
    if (!out.flush()) return false;
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

void SetKeySet(TKeyTable& t, int set, int seat) {
  static constexpr uint16_t kSets[5][kKeyActions] = {
      // right, left, rotate, drop, slow, skull, take, lines
      {68, 65, 83, 88, 90, 81, 87, 69},        // seat 1: D A S X Z Q W E
      {102, 100, 101, 98, 97, 103, 104, 105},  // numeric pad
      {39, 37, 12, 40, 35, 36, 38, 33},        // cursor block (pad with NumLock off)
      {221, 187, 186, 226, 191, 80, 192, 219}, {220, 186, 222, 193, 191, 80, 219, 221},
  };
  if (seat < 0 || seat > 1) return;
  int row = seat == 0 ? 0 : 1 + (set >= 0 && set <= 3 ? set : 0);
  for (int a = 0; a < kKeyActions; ++a) t[a][seat] = kSets[row][a];
}

std::string KeyName(uint16_t code) {
  switch (code) {
    case 12:
    case 101:
      return "num5";
    case 33:
    case 105:
      return "num9";
    case 34:
    case 99:
      return "num3";
    case 35:
    case 97:
      return "num1";
    case 36:
    case 103:
      return "num7";
    case 37:
      return "←(num4)";
    case 38:
      return "↑(num8)";
    case 39:
      return "→(num6)";
    case 40:
      return "↓num2";
    case 45:
    case 96:
      return "num0";
    case 98:
      return "num2";
    case 100:
      return "num4";
    case 102:
      return "num6";
    case 104:
      return "num8";
    default:
      break;
  }
  // Any other key is the character whose code-page byte is the key code:
  // letters and digits show as themselves, OEM keys as the code page has them.
  if (code >= 0x21 && code <= 0x7E) return std::string(1, static_cast<char>(code));
  if (code >= 0xA1 && code <= 0xDF) return SjisToUtf8(std::string(1, static_cast<char>(code)));
  // Bytes that are no character on their own get a readable stand-in.
  std::string standIn = "[";
  standIn += std::to_string(code);
  standIn += ']';
  return standIn;
}

std::string LivesText(int32_t lives) {
  switch (lives) {
    case 1:
      return "急ぎのトルカネ(命1つ)";
    case 2:
      return "昼休みのトルカネ(命2つ)";
    default:
      return "ゆとりのトルカネ(命3つ)";
  }
}

bool IsSeatKey(const TKeyTable& t, int seat, uint16_t key) {
  for (int a = 0; a < kKeyActions; ++a)
    if (t[a][seat] == key) return true;
  return false;
}
