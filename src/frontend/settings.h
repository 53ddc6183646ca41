// The game's settings: the option word, lives per match, the unlock state of
// the hidden computer opponents (all kept in "Option.dat"), and the key table
// that binds eight actions for each of the two seats.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// Option bits.
enum : uint16_t {
  optBugMode = 0x01,
  optFullScreen = 0x02,
  optReplay = 0x04,
  optSound = 0x10,
  optBackground = 0x20,
  optLayout2 = 0x40,
  optExtraRules = 0x80,
};
constexpr uint16_t kDefaultOptionWord = 0xB6;
constexpr int32_t kDefaultLives = 3;
constexpr int kOptionFileSize = 31;
inline const char* const kOptionFileName = "Option.dat";

enum TKeyAction : uint8_t {
  keyRight,
  keyLeft,
  keyRotate,
  keyDrop,
  keySlow,
  keySkull,
  keyTake,
  keyLines,
};
constexpr int kKeyActions = 8;

struct TKeySlot {
  TKeyAction action;
  int seat;
};
// The order of the 16 keys wherever they are stored or listed.
constexpr std::array<TKeySlot, 16> KeySlotOrder = {{
    {keySkull, 0},
    {keyTake, 0},
    {keyLines, 0},
    {keyLeft, 0},
    {keyRotate, 0},
    {keyRight, 0},
    {keySlow, 0},
    {keyDrop, 0},
    {keySkull, 1},
    {keyTake, 1},
    {keyLines, 1},
    {keyLeft, 1},
    {keyRotate, 1},
    {keyRight, 1},
    {keySlow, 1},
    {keyDrop, 1},
}};

// KeyTable[action][seat]: a Windows virtual-key code.
using TKeyTable = std::array<std::array<uint16_t, 2>, kKeyActions>;

struct TSettings {
  uint16_t OptionWord = kDefaultOptionWord;
  int32_t LivesOption = kDefaultLives;
  int32_t perfectStreak = 0;
  uint8_t angryTakoUnlocked = 0;
  uint8_t proTakoUnlocked = 0;
  TKeyTable KeyTable{};

  bool Option(uint16_t bit) const { return (OptionWord & bit) != 0; }
  void ResetToDefaults();
};

// Reads "Option.dat" from the program folder into s (keys untouched).
// Returns false when the defaults were applied instead.
bool LoadOptions(TSettings& s, const std::string& programDir);
// Writes the 31-byte file; returns false on a write error (not reported to the player).
bool SaveOptions(const TSettings& s, const std::string& programDir);
// Decodes a settings file image; false (and defaults) when it is not acceptable.
bool DecodeOptions(const std::string& bytes, TSettings& s);
std::string EncodeOptions(const TSettings& s);

// Seat 1 (index 0) always gets its letter keys; seat 2 gets set 0..3.
void SetKeySet(TKeyTable& table, int set, int seat);
// The text shown for a key on the pause screen and the customisation list.
std::string KeyName(uint16_t code);
// The lives option as the options menu shows it.
std::string LivesText(int32_t lives);
// True when the key is one of the seat's eight keys.
bool IsSeatKey(const TKeyTable& table, int seat, uint16_t key);
