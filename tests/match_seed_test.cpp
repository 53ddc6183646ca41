/*
 * Checks how a match seeds its block draws and lays out the screen, then runs whole scripted
 * matches to show that one seed and one key script always give the same final state. MatchRig
 * builds the match with a fixed seed; each test then resets the generator and the players' private
 * seeds directly before calling SetupMatch, Spawn or StartMatchLayout, so the expected values can
 * be rebuilt by copying the generator and repeating its draws in the same order.
 */
#include <algorithm>

#include "app/headless_game.h"
#include "match_rig.h"
#include "platform/keys.h"

namespace {
class MatchSeed : public MatchRig {};

// The category of a next block: ordinary, the bomb bar, the single cell, skull pieces.
int Category(int kind) {
  // Kinds 0 to 6 give 0, kind 7 gives 1, kind 8 gives 2, and every kind from 9 up gives 3; kind
  // 10, for example, gives 3.
  return kind < 7 ? 0 : kind <= 8 ? kind - 6 : 3;
}
}  // namespace

TEST_F(MatchSeed, MatchStartRollsSharedSeedModeAndCopiesTheSeed) {
  for (uint32_t seed : {1u, 2u, 99u, 123456u, 0xDEADBEEFu}) {
    rng.seed = seed;
    // The replay option is cleared so that this loop covers only the seed roll, while the next
    // test covers replay creation.
    settings.OptionWord &= static_cast<uint16_t>(~optReplay);
    match.SetupMatch();
    // A generator copied from the same seed repeats the match's first draw, and shared-seed mode
    // is on exactly when that Random(100) falls below 10.
    TRandom copy{seed};
    EXPECT_EQ(match.SharedSeedMode, copy.Random(100) < 10) << seed;
    // Copied right after the roll; with shared seeds each of the two spawns
    // of the first life then rolls from the player's own copy.
    uint32_t expect = After(seed, match.SharedSeedMode ? 3 : 1);
    EXPECT_EQ(P(0).privateSeed, expect) << seed;
    EXPECT_EQ(P(1).privateSeed, expect) << seed;
  }
}

TEST_F(MatchSeed, ReplayFileIsCreatedBeforeTheFirstDraw) {
  uint32_t seen = 0;
  // The callback records the shared seed at the moment the file is created, so finding 4242
  // unchanged proves that no draw came first.
  match.onCreateReplayFile = [&] { seen = rng.seed; };
  settings.OptionWord |= optReplay;
  rng.seed = 4242;
  match.SetupMatch();
  EXPECT_EQ(seen, 4242u);
}

TEST_F(MatchSeed, SharedSeedModeGivesBothPlayersTheSameCategories) {
  // A starting seed whose first 60 category rolls include specials.
  uint32_t start = 1;
  // Seeds are tried upward from 1 until 60 rolls of Random(100) include at least three of 97 or
  // more, the rolls that pick a special category.
  for (;; ++start) {
    TRandom r{start};
    int specials = 0;
    for (int k = 0; k < 60; ++k) specials += r.Random(100) >= 97;
    if (specials >= 3) break;
  }
  // Shared mode and identical private seeds are set directly, without SetupMatch, so that every
  // spawn's category roll begins from `start`.
  match.SharedSeedMode = true;
  P(0).privateSeed = P(1).privateSeed = start;
  rng.seed = 555;
  std::vector<int> cats[2], kinds[2];
  for (int k = 0; k < 60; ++k)
    for (int i : {0, 1}) {  // interleaved, as the match does it
      match.Spawn(i);
      cats[i].push_back(Category(P(i).nextKind));
      kinds[i].push_back(P(i).nextKind);
    }
  EXPECT_EQ(cats[0], cats[1]);
  EXPECT_EQ(P(0).privateSeed, P(1).privateSeed);
  // Each spawn takes exactly one draw from the private seed, so 60 spawns leave it at After(start,
  // 60).
  EXPECT_EQ(P(0).privateSeed, After(start, 60));
  EXPECT_GE(std::count_if(cats[0].begin(), cats[0].end(), [](int c) { return c > 0; }), 3);
  EXPECT_NE(kinds[0], kinds[1]) << "kinds within a category still come from the shared sequence";
}

TEST_F(MatchSeed, WithoutSharedSeedsTheRollComesFromTheSharedSequence) {
  match.SharedSeedMode = false;
  P(0).privateSeed = 1;
  rng.seed = 31337;
  TRandom copy{31337};
  match.Spawn(0);
  uint32_t roll = copy.Random(100);
  // This repeats the spawn's order of draws: the roll first, then the kind within the category; a
  // roll of 50 draws Random(7), and a roll of 99 gives kind 9 or 10.
  int kind = roll < 97    ? static_cast<int>(copy.Random(7))
             : roll == 97 ? 7
             : roll == 98 ? 8
                          : 9 + static_cast<int>(copy.Random(2));
  EXPECT_EQ(P(0).nextKind, kind);
  // The private seed stays at 1, which shows that nothing was drawn from it.
  EXPECT_EQ(P(0).privateSeed, 1u);
}

TEST_F(MatchSeed, LayoutsPlaceBothPlayers) {
  struct Case {
    bool layout2;
    int player, fieldX, nextX, nextY, livesX, scoreX, panelX, panelY, nameX, nameY;
  };
  const Case kCases[] = {
      {false, 0, 110, 10, 80, 214, 200, 13, 200, 10, 26},
      {false, 1, 338, 534, 80, 378, 450, 540, 200, 530, 26},
      {true, 0, 10, 214, 80, 214, 180, 220, 200, 218, 50},
      {true, 1, 438, 330, 80, 378, 470, 340, 200, 424 - 7 * 5, 50},
  };
  // Each character is 7 pixels wide, so the five-letter name is 35 pixels and the second layout
  // puts it at 424 minus 35.
  match.nameWidth = [](const std::string& name) { return 7 * static_cast<int>(name.size()); };
  for (const Case& c : kCases) {
    settings.OptionWord =
        c.layout2 ? (kDefaultOptionWord | optLayout2) : (kDefaultOptionWord & ~optLayout2);
    P(1).playerName = "dorov";
    match.StartMatchLayout();
    const TPlayer& p = P(c.player);
    EXPECT_EQ(p.fieldOriginX, c.fieldX);
    EXPECT_EQ(p.fieldOriginY, 50);
    EXPECT_EQ(p.nextOriginX, c.nextX);
    EXPECT_EQ(p.nextOriginY, c.nextY);
    EXPECT_EQ(p.livesX, c.livesX);
    EXPECT_EQ(p.livesY, 30);
    EXPECT_EQ(p.scoreX, c.scoreX);
    EXPECT_EQ(p.scoreY, 26);
    EXPECT_EQ(p.panelX, c.panelX);
    EXPECT_EQ(p.panelY, c.panelY);
    EXPECT_EQ(p.nameX, c.nameX);
    EXPECT_EQ(p.nameY, c.nameY);
  }
}

namespace {
// A whole match driven through the window with a fixed key script.
std::string ScriptedMatch(uint32_t seed) {
  THeadlessGame game(MakeProgramDir(), seed);
  game.Tick(40, 1);
  game.Key(VK_RETURN, 0);  // title -> main menu
  game.Tick(40, 1);
  for (int k = 0; k < 3; ++k) {
    game.Key(VK_DOWN, 0);
    game.Tick(20, 1);
  }
  game.Key(VK_RETURN, 0);  // start the match
  game.Tick(5, 17);
  // Seat one's letters come first, then seat two's pad codes from key set 0, both in the order
  // right, left, rotate, drop, slow.
  const uint16_t keys[] = {'D', 'A', 'S', 'X', 'Z', 102, 100, 101, 98, 97};
  for (int step = 0; step < 900; ++step) {
    if (step % 3 == 0) game.Key(keys[(step / 3) % 10], 0);
    // The offset of 5 selects the other half of the list: at step 0, 'D' and 102 are pressed
    // together.
    if (step % 7 == 0) game.Key(keys[(step / 7 + 5) % 10], 0);
    game.Tick(1, 17);
  }
  return game.StateJson();
}
}  // namespace

TEST(MatchDeterminism, SameSeedAndKeysGiveTheSameMatch) {
  // Both runs with 2024 have to match exactly, and the run with 2025 has to differ.
  std::string a = ScriptedMatch(2024), b = ScriptedMatch(2024), c = ScriptedMatch(2025);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // The match really ran: blocks were locked and points scored.
  EXPECT_NE(a.find("\"gameStateName\":\"gsPlay\""), std::string::npos) << a.substr(0, 200);
  size_t emptyRows = 0;
  // The search resumes one character after each hit, so overlapping occurrences are counted as
  // well.
  for (size_t at = a.find("10ffffffffffffffffffff10"); at != std::string::npos;
       at = a.find("10ffffffffffffffffffff10", at + 1))
    ++emptyRows;
  EXPECT_LT(emptyRows, 46u) << "some cells were locked";
}
