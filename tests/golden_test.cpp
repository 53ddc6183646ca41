// Golden pictures: a fixed position rendered headless in both screen layouts
// must match the committed references. When the artwork or the renderer
// changes on purpose, regenerate them with TQ_UPDATE_GOLDEN=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/headless_game.h"
#include "frontend/settings.h"
#include "match/match.h"
#include "match/player.h"
#include "platform/keys.h"
#include "test_support.h"

namespace {
// Both players move, turn and drop a few blocks, then one falls halfway.
void PlayFixedPosition(THeadlessGame& game) {
  game.form->StartLocalMatch();
  game.Tick(40, 1);
  const uint16_t keys0[] = {'A', 'A', 'X', 'S', 'D', 'D', 'X', 'X', 'S', 'A', 'Z'};
  const uint16_t keys1[] = {102, 101, 98, 100, 100, 100, 98, 98, 101, 102, 97};
  for (size_t k = 0; k < std::size(keys0); ++k) {
    game.Key(keys0[k], 0);
    game.Key(keys1[k], 0);
    game.Tick(50, 1);  // three frames: the key acts and a drop slide ends
  }
  game.Tick(600, 1);
}

void CheckAgainstReference(THeadlessGame& game, const std::string& name) {
  std::string reference = std::string(TQ_SOURCE_DIR) + "tests/golden/" + name;
  const TSurface& shot = game.display.BackBuffer();
  if (std::getenv("TQ_UPDATE_GOLDEN")) {
    ASSERT_TRUE(shot.SavePNG(reference));
    return;
  }
  TSurface expected;
  ASSERT_TRUE(expected.LoadPNG(reference)) << "missing reference " << reference;
  ASSERT_EQ(expected.Width(), shot.Width());
  ASSERT_EQ(expected.Height(), shot.Height());
  int differing = 0;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) differing += shot.Pixel(x, y) != expected.Pixel(x, y);
  if (differing > 0) shot.SavePNG(::testing::TempDir() + "actual-" + name);
  // Text antialiasing may differ by a few pixels between font library builds.
  EXPECT_LT(differing, 200) << name << ": " << differing
                            << " pixels differ; the actual picture is in " << ::testing::TempDir();
}

struct LayoutCase {
  uint16_t optionWord;
  const char* reference;
};
}  // namespace

TEST(GoldenPicture, MatchInProgressInBothLayouts) {
  const LayoutCase cases[] = {{optSound | optBackground, "layout1.png"},
                              {optSound | optBackground | optLayout2, "layout2.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reference);
    std::string dir = MakeProgramDir();
    TSettings s;
    s.OptionWord = c.optionWord;
    ASSERT_TRUE(SaveOptions(s, dir));
    THeadlessGame game(dir, 20261212);
    PlayFixedPosition(game);
    ASSERT_EQ(game.form->GameState, gsPlay);
    CheckAgainstReference(game, c.reference);
  }
}

TEST(GoldenPicture, PicturesOffEraseToBlack) {
  std::string dir = MakeProgramDir();
  TSettings s;
  s.OptionWord = optSound;  // no background pictures
  ASSERT_TRUE(SaveOptions(s, dir));
  THeadlessGame game(dir, 20261212);
  PlayFixedPosition(game);
  const TSurface& shot = game.display.BackBuffer();
  // Corners and the field interiors' empty cells are black.
  EXPECT_EQ(shot.Pixel(639, 479), 0);
  EXPECT_EQ(shot.Pixel(0, 479), 0);
  const TPlayer& p = *game.form->match->Players[0];
  EXPECT_EQ(shot.Pixel(p.fieldOriginX + 16 * 5 + 8, p.fieldOriginY + 16 * 2 + 8), 0);
}

namespace {
int DifferingPixels(const TSurface& a, const TSurface& b) {
  int n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

// A game with pictures on, in the fixed position.
std::unique_ptr<THeadlessGame> FixedGame() {
  std::string dir = MakeProgramDir();
  TSettings s;
  s.OptionWord = optSound | optBackground;
  EXPECT_TRUE(SaveOptions(s, dir));
  auto game = std::make_unique<THeadlessGame>(dir, 20261212);
  PlayFixedPosition(*game);
  return game;
}

// What the renderer painted piece by piece over the frames must equal a
// full repaint of the same state.
void ExpectPiecewiseEqualsFull(THeadlessGame& game) {
  TSurface piecewise;
  piecewise.SetSize(640, 480);
  piecewise.Draw(0, 0, game.display.BackBuffer(), false);
  game.form->match->RequestFullRedraw();
  game.form->DrawPlayScreen();
  EXPECT_LT(DifferingPixels(piecewise, game.display.BackBuffer()), 40);
}
}  // namespace

// A dark left field with its light, a narrowed right field, and penalty
// panels with a lit (red) penalty. What the renderer paints piece by piece
// over the frames must equal a full repaint of the same state.
TEST(GoldenPicture, PenaltiesOnScreen) {
  auto owned = FixedGame();
  THeadlessGame& game = *owned;
  TMatch& m = *game.form->match;
  m.StartPenalty(0, slotKura, 1);
  m.StartPenalty(0, slotHaya, 1);
  m.StartPenalty(1, slotMushi, 1);
  m.P(1).Pena(slotMushi).lit = 1;
  m.P(1).Pena(slotMushi).duration = 77;
  m.StartPenalty(1, slotSema, 1);
  m.P(1).PlayerKey = 0;
  game.Tick(400, 1);  // the light sweeps a few columns, blocks fall
  ASSERT_EQ(game.form->GameState, gsPlay);
  ExpectPiecewiseEqualsFull(game);
  const TPlayer& right = m.P(1);
  // The right field keeps its right edge: its wall is where column 11 was.
  EXPECT_EQ(right.fieldOriginX + 16 * (right.width + 1), right.fieldOriginX2 + 16 * 11);
  CheckAgainstReference(game, "penalties.png");
}

// An explosion in full spread on the left field, with cells thrown onto the
// right one.
TEST(GoldenPicture, ExplosionOnScreen) {
  auto owned = FixedGame();
  THeadlessGame& game = *owned;
  TMatch& m = *game.form->match;
  TPlayer& p = m.P(0);
  const char* rows[] = {"##.####.##", "#########.", "####.#####", "###.######", "#.########"};
  for (int r = 0; r < 5; ++r)
    for (int x = 1; x <= 10; ++x) {
      bool full = rows[r][x - 1] == '#';
      p.collision[CellAt(x, 19 + r)] = full;
      p.display[CellAt(x, 19 + r)] = full ? static_cast<uint8_t>((x + r) % 6) : uint8_t{cellEmpty};
    }
  for (int y : {20, 21}) {
    p.display[CellAt(5, y)] = cellBomb;
    p.collision[CellAt(5, y)] = 1;
    p.bombGrid[CellAt(5, y)] = 1;
  }
  m.RecomputeSummaries(0);
  p.explosion.bombAX = p.explosion.bombBX = 5;
  p.explosion.bombAY = 20;
  p.explosion.bombBY = 21;
  m.StartExplosion(0);
  m.drawInfo.FieldChanged(0);
  game.Tick(1000, 1);  // about five blasts
  ASSERT_EQ(p.explosion.active, 1);
  ExpectPiecewiseEqualsFull(game);
  CheckAgainstReference(game, "explosion.png");
}

// Names with three-digit counts fit their rows: when the penalties end,
// repainting the panel leaves nothing of them behind, on either side.
TEST(GoldenPicture, EndedPenaltiesLeaveNoTrace) {
  auto owned = FixedGame();
  THeadlessGame& game = *owned;
  TMatch& m = *game.form->match;
  auto setAll = [&](uint8_t active) {
    for (int i = 0; i < 2; ++i)
      for (int k = slotOchi; k < kPenaltySlots; ++k) {
        TPena& pena = m.P(i).Pena(k);
        pena.active = active;
        pena.lit = active && k % 2;  // some in red
        pena.duration = 255;
      }
  };
  setAll(0);
  m.RequestFullRedraw();
  game.form->DrawPlayScreen();
  TSurface clean;
  clean.SetSize(640, 480);
  clean.Draw(0, 0, game.display.BackBuffer(), false);
  setAll(1);
  m.RequestFullRedraw();
  game.form->DrawPlayScreen();
  setAll(0);
  m.PenaltyPanelsChanged();
  game.form->DrawPlayScreen();
  // The panels: left of the left field and right of the right one.
  const TSurface& after = game.display.BackBuffer();
  int differing = 0;
  for (int y = 200; y < 360; ++y)
    for (int x = 0; x < 640; ++x)
      if (x < m.P(0).fieldOriginX || x >= m.P(1).fieldOriginX2 + 16 * 12)
        differing += clean.Pixel(x, y) != after.Pixel(x, y);
  EXPECT_EQ(differing, 0);
}

// The field-clear bar sweeps down and wipes the stack behind it: what is
// painted frame by frame equals a full repaint half way down.
TEST(GoldenPicture, FieldClearBarWipesBehindIt) {
  auto owned = FixedGame();
  THeadlessGame& game = *owned;
  TMatch& m = *game.form->match;
  TPlayer& p = m.P(0);
  for (int y = 8; y <= 23; ++y)
    for (int x = 1; x <= 9; ++x) {
      p.collision[CellAt(x, y)] = 1;
      p.display[CellAt(x, y)] = static_cast<uint8_t>((x + y) % 6);
    }
  m.RecomputeSummaries(0);
  m.drawInfo.FieldChanged(0);
  m.FieldClear(0, 0);
  game.Tick(1800, 1);  // about ten rows down
  ASSERT_EQ(p.phase, phFieldClear);
  ASSERT_GT(p.fieldClearSteps, 5);
  ASSERT_LT(p.fieldClearSteps, 16);
  ExpectPiecewiseEqualsFull(game);
}
