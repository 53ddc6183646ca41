/*
 * Checks that Option.dat is read in both its version-2 and earlier byte layouts, that invalid or
 * missing files fall back to defaults, and that saving writes the 31-byte version-2 layout. It
 * also checks the two seats' key sets, the fixed order of key slots, and the names shown for key
 * codes. The helpers build file images byte by byte so that each test fixes every offset exactly.
 */
#include "frontend/settings.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {
std::string Le32(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i)
    s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
  return s;
}
// A version-2 image: option word, streak, two unlock flags, lives.
std::string Version2(uint16_t word, int32_t streak, uint8_t angry, uint8_t pro, int32_t lives) {
  std::string b = Le32(2);
  b.push_back(static_cast<char>(word & 0xFF));
  b.push_back(static_cast<char>(word >> 8));
  b += Le32(streak);
  b.push_back(static_cast<char>(angry));
  b.push_back(static_cast<char>(pro));
  b.append(3, '\0');
  b += Le32(lives);
  // Three 4-byte values of 2 complete the image: 4+2+4+1+1+3+4+12 makes 31 bytes.
  b += Le32(2) + Le32(2) + Le32(2);
  return b;
}
// The earlier layout: one option byte at offset 4, the rest one byte earlier.
std::string Earlier(int32_t version, uint8_t option, int32_t streak, uint8_t angry, uint8_t pro,
                    int32_t lives) {
  std::string b = Le32(version);
  b.push_back(static_cast<char>(option));
  b += Le32(streak);
  b.push_back(static_cast<char>(angry));
  b.push_back(static_cast<char>(pro));
  b.append(3, '\0');
  b += Le32(lives);
  // Twelve zero bytes complete the 30-byte image, one byte shorter than version 2 because the
  // option is a single byte.
  b.append(12, '\0');
  return b;
}

struct OptionCase {
  const char* name;
  bool present;
  std::string bytes;
  bool accepted;
  uint16_t word;
  int32_t lives, streak;
  uint8_t angry, pro;
};
}  // namespace

TEST(OptionFile, ReadsEachLayoutOrFallsBackToDefaults) {
  const OptionCase cases[] = {
      {"missing", false, "", false, 0xB6, 3, 0, 0, 0},
      {"version 2", true, Version2(0x1234, 7, 1, 0, 2), true, 0x1234, 2, 7, 1, 0},
      {"earlier layout", true, Earlier(1, 0x55, -3, 0, 1, 1), true, 0x55, 1, -3, 0, 1},
      {"exactly 26 bytes", true, Earlier(1, 0x55, 4, 1, 1, 1).substr(0, 26), false, 0xB6, 3, 0, 0,
       0},
      {"short version 2", true, Version2(0x10, 1, 1, 1, 1).substr(0, 12), false, 0xB6, 3, 0, 0, 0},
      {"empty", true, "", false, 0xB6, 3, 0, 0, 0},
      {"lives out of range", true, Version2(0x20, 0, 0, 0, 99), true, 0x20, 3, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = MakeProgramDir();
    if (c.present) WriteFileBytes(dir + "Option.dat", c.bytes);
    TSettings s;
    // The fields are first set to values no case expects, so every check proves that LoadOptions
    // wrote that field.
    s.OptionWord = 0;
    s.LivesOption = 0;
    s.perfectStreak = 99;
    s.angryTakoUnlocked = s.proTakoUnlocked = 9;
    // A missing, empty or cut-short file is rejected and leaves the defaults: word 0xB6, 3 lives,
    // and zero streak and flags.
    EXPECT_EQ(LoadOptions(s, dir), c.accepted);
    EXPECT_EQ(s.OptionWord, c.word);
    EXPECT_EQ(s.LivesOption, c.lives);
    EXPECT_EQ(s.perfectStreak, c.streak);
    EXPECT_EQ(s.angryTakoUnlocked, c.angry);
    EXPECT_EQ(s.proTakoUnlocked, c.pro);
  }
}

TEST(OptionFile, SaveWritesThe31ByteVersion2Layout) {
  std::string dir = MakeProgramDir();
  TSettings s;
  s.OptionWord = 0xA5F0;
  s.LivesOption = 2;
  // Both values have distinct bytes, so a swapped byte order would fail the comparison.
  s.perfectStreak = 0x01020304;
  s.angryTakoUnlocked = 1;
  s.proTakoUnlocked = 1;
  ASSERT_TRUE(SaveOptions(s, dir));
  std::string b = ReadFileBytes(dir + "Option.dat");
  EXPECT_EQ(b, Version2(0xA5F0, 0x01020304, 1, 1, 2));
  ASSERT_EQ(b.size(), 31u);
  TSettings back;
  EXPECT_TRUE(LoadOptions(back, dir));
  EXPECT_EQ(back.OptionWord, 0xA5F0);
  EXPECT_EQ(back.LivesOption, 2);
}

TEST(KeyTable, SeatOneKeepsLettersWhateverTheSet) {
  for (int set = 0; set < 4; ++set) {
    // The table starts zeroed, so the untouched second seat reads 0.
    TKeyTable t{};
    SetKeySet(t, set, 0);
    EXPECT_EQ(t[keyRight][0], 'D');
    EXPECT_EQ(t[keyLeft][0], 'A');
    EXPECT_EQ(t[keyRotate][0], 'S');
    EXPECT_EQ(t[keyDrop][0], 'X');
    EXPECT_EQ(t[keySlow][0], 'Z');
    EXPECT_EQ(t[keySkull][0], 'Q');
    EXPECT_EQ(t[keyTake][0], 'W');
    EXPECT_EQ(t[keyLines][0], 'E');
    EXPECT_EQ(t[keyRight][1], 0);  // the other seat is untouched
  }
}

TEST(KeyTable, SeatTwoSets) {
  // right, left, rotate, drop, slow, skull, take, lines
  const uint16_t expected[4][8] = {{102, 100, 101, 98, 97, 103, 104, 105},
                                   {39, 37, 12, 40, 35, 36, 38, 33},
                                   {221, 187, 186, 226, 191, 80, 192, 219},
                                   {220, 186, 222, 193, 191, 80, 219, 221}};
  for (int set = 0; set < 4; ++set) {
    TKeyTable t{};
    SetKeySet(t, set, 1);
    for (int a = 0; a < 8; ++a)
      EXPECT_EQ(t[a][1], expected[set][a]) << "set " << set << " action " << a;
  }
}

TEST(KeyTable, SlotOrderListsSkullTakeLinesLeftRotateRightSlowDrop) {
  const TKeyAction order[8] = {keySkull,  keyTake,  keyLines, keyLeft,
                               keyRotate, keyRight, keySlow,  keyDrop};
  // The 16 slots list seat 0's eight actions followed by seat 1's, in the same order; slot 9, for
  // example, is keyTake for seat 1.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(KeySlotOrder[i].action, order[i % 8]);
    EXPECT_EQ(KeySlotOrder[i].seat, i / 8);
  }
}

TEST(KeyName, NamesOfKeys) {
  // A pad key has the same name with NumLock on or off: 101 and 12 are both num5, and 99 and 34
  // are both num3. Codes with no character are shown as their number in brackets.
  const std::pair<uint16_t, const char*> cases[] = {
      {65, "A"},
      {'Z', "Z"},
      {'7', "7"},
      {12, "num5"},
      {101, "num5"},
      {33, "num9"},
      {105, "num9"},
      {34, "num3"},
      {99, "num3"},
      {35, "num1"},
      {97, "num1"},
      {36, "num7"},
      {103, "num7"},
      {37, "←(num4)"},
      {38, "↑(num8)"},
      {39, "→(num6)"},
      {40, "↓num2"},
      {45, "num0"},
      {96, "num0"},
      {98, "num2"},
      {100, "num4"},
      {102, "num6"},
      {104, "num8"},
      {186, "ｺ"},  // OEM keys show as the code
                   // page's character for their
                   // code
      {0, "[0]"},
      {226, "[226]"},  // codes that are no character get a stand-in
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(KeyName(code), name) << code;
}
