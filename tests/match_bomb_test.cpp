#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "match_rig.h"

namespace {
using TPos = std::pair<int, int>;

// The cells at distance r from a centre as offsets, left to right and, within
// a column, top to bottom: the order in which the search numbers them 1..4r.
std::vector<TPos> Ring(int r) {
  std::vector<TPos> v;
  for (int dx = -r; dx <= r; ++dx) {
    int e = r - std::abs(dx);
    v.push_back({dx, -e});
    if (e) v.push_back({dx, e});
  }
  return v;
}

// The cell an explosion's search around `centre` picks, drawing from rng as
// the game does: each ring draws its start, then walks down the numbers and
// round, 4r + 1 tries; the draw for ring 24 ends the search.
std::optional<TPos> ModelSearch(TRandom& rng, TPos centre, const std::function<bool(TPos)>& takes) {
  for (int r = 1;; ++r) {
    int n = static_cast<int>(rng.Random(4 * r + 1));
    if (r > 23) return std::nullopt;
    std::vector<TPos> ring = Ring(r);
    int size = 4 * r;
    int start = n >= 2 ? n - 2 : size - 1;
    for (int a = 0; a <= size; ++a) {
      TPos d = ring[((start - a) % size + size) % size];
      TPos c{centre.first + d.first, centre.second + d.second};
      if (takes(c)) return c;
    }
  }
}

// A falling block's draws: the category roll, the kind within it and the
// rotation; returns the kind drawn (no penalties, no shared seeds).
int ModelSpawn(TRandom& rng) {
  uint32_t roll = rng.Random(100);
  int kind = roll < 97 ? static_cast<int>(rng.Random(7)) : roll == 97 ? 7 : roll == 98 ? 8 : -1;
  if (kind < 0) kind = 9 + static_cast<int>(rng.Random(2));
  rng.Random(4);
  return kind;
}

class MatchBomb : public MatchRig {
 protected:
  MatchBomb() { match.SharedSeedMode = false; }

  TExplosion& E(int i = 0) { return P(i).explosion; }

  // Rows as in Rows(), with '*' a bomb cell.
  void Field(int i, int top, const std::vector<std::string>& rows) {
    Rows(i, top, rows);
    TPlayer& p = P(i);
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) {
        int x = static_cast<int>(c) + 1, y = top + static_cast<int>(r);
        bool bomb = rows[r][c] == '*';
        p.bombGrid[CellAt(x, y)] = bomb ? 1 : 0;
        if (bomb) p.display[CellAt(x, y)] = cellBomb;
      }
    match.RecomputeSummaries(i);
  }

  void Bombs(int i, const std::vector<TPos>& bombs) {
    TPlayer& p = P(i);
    for (auto [x, y] : bombs) {
      p.display[CellAt(x, y)] = cellBomb;
      p.collision[CellAt(x, y)] = 1;
      p.bombGrid[CellAt(x, y)] = 1;
    }
  }

  // Row y of a 10 x 23 layer: '#' where set.
  static std::string AreaRow(const uint8_t* layer, int y) {
    std::string s;
    for (int x = 1; x <= kPlayCols; ++x) s += layer[AreaAt(x, y)] ? '#' : '.';
    return s;
  }

  // Starts an explosion on the given bombs as the touch tests would record them.
  void Ignite(TPos a, TPos b) {
    E().bombAX = a.first;
    E().bombAY = a.second;
    E().bombBX = b.first;
    E().bombBY = b.second;
    match.StartExplosion(0);
  }

  // One spreading step at once.
  void SpreadNow() {
    E().timer = 0.0L;
    match.ExplosionStep(0);
  }

  // Frames until the explosion's timer next runs out (the step that does it included).
  int FramesToNextStep() {
    int frames = 0;
    for (;;) {
      long double before = E().timer;
      match.ExplosionStep(0);
      ++frames;
      if (E().timer > before || !E().active || frames > 100) return frames;
    }
  }

  bool Blasted(int i, TPos c) {
    return P(i).blastedGrid[AreaAt(c.first, c.second)] &&
           P(i).display[CellAt(c.first, c.second)] == cellBlasted;
  }

  // A seed from which one ring-1 draw is followed by a throw into column q of
  // a ten-column field.
  static uint32_t SeedThrowingTo(int q) {
    for (uint32_t s = 1;; ++s) {
      TRandom r{s};
      r.Random(5);
      if (static_cast<int>(r.Random(10)) + 1 == q) return s;
    }
  }
};
}  // namespace

TEST_F(MatchBomb, NeighbourMapAndBombTopsFollowTheBombs) {
  struct Case {
    std::vector<TPos> bombs;
    std::map<int, std::string> rows;  // every other row is empty
    std::map<int, int> tops;          // every other column has none (24)
  };
  const Case kCases[] = {
      {{{5, 10}},
       {{9, "...###...."}, {10, "...#.#...."}, {11, "...###...."}},
       {{4, 9}, {5, 9}, {6, 9}}},
      // Two bombs touching: each lies in the other's neighbourhood.
      {{{1, 1}, {2, 2}},
       {{1, "###......."}, {2, "###......."}, {3, "###......."}},
       {{1, 1}, {2, 1}, {3, 1}}},
      {{{10, 23}}, {{22, "........##"}, {23, "........#."}}, {{9, 22}, {10, 22}}},
      {{{3, 5}, {7, 8}},
       {{4, ".###......"},
        {5, ".#.#......"},
        {6, ".###......"},
        {7, ".....###.."},
        {8, ".....#.#.."},
        {9, ".....###.."}},
       {{2, 4}, {3, 4}, {4, 4}, {6, 7}, {7, 7}, {8, 7}}},
      {{{4, 12}, {5, 12}},
       {{11, "..####...."}, {12, "..####...."}, {13, "..####...."}},
       {{3, 11}, {4, 11}, {5, 11}, {6, 11}}},
      // On the top row the neighbourhood starts below the bomb: no top.
      {{{6, 1}}, {{1, "....#.#..."}, {2, "....###..."}}, {}},
      // A bomb over another: the upper one's row decides.
      {{{5, 14}, {6, 16}},
       {{13, "...###...."},
        {14, "...#.#...."},
        {15, "...####..."},
        {16, "....#.#..."},
        {17, "....###..."}},
       {{4, 13}, {5, 13}, {6, 13}, {7, 15}}},
  };
  for (const Case& c : kCases) {
    match.ResetField(0);
    Bombs(0, c.bombs);
    match.RebuildBombMaps(0);
    const TPlayer& p = P(0);
    for (int y = 1; y <= kPlayRows; ++y) {
      auto it = c.rows.find(y);
      EXPECT_EQ(AreaRow(p.bombNeighbourMap, y), it == c.rows.end() ? ".........." : it->second)
          << "bombs from " << c.bombs[0].first << "," << c.bombs[0].second << " row " << y;
    }
    for (int x = 1; x <= kPlayCols; ++x) {
      auto it = c.tops.find(x);
      EXPECT_EQ(p.bombTop[x], it == c.tops.end() ? 24 : it->second)
          << "bombs from " << c.bombs[0].first << "," << c.bombs[0].second << " column " << x;
    }
  }
}

TEST_F(MatchBomb, LockingABombExtendsTheMapAsARebuildWould) {
  Field(0, 10, {"........*."});
  EXPECT_EQ(P(0).bombTop[5], 24);
  // The bomb bar lies flat at the bottom, its bomb at (6, 23).
  Place(0, 7, 0, 3, 20);
  P(0).nextKind = 6;
  while (P(0).kind == 7) match.Move(0, 0, 1);
  TPlayer& p = P(0);
  EXPECT_EQ(Row(0, 23), "..####....");
  EXPECT_EQ(p.bombGrid[CellAt(6, 23)], 1);
  EXPECT_EQ(AreaRow(p.bombNeighbourMap, 22), "....###...");
  EXPECT_EQ(AreaRow(p.bombNeighbourMap, 23), "....#.#...");
  EXPECT_EQ(p.bombTop[5], 22);
  EXPECT_EQ(p.bombTop[7], 22);
  EXPECT_EQ(p.bombTop[8], 9);  // the bomb laid before keeps its own
  std::vector<uint8_t> map(std::begin(p.bombNeighbourMap), std::end(p.bombNeighbourMap));
  std::vector<uint8_t> tops(std::begin(p.bombTop) + 1, std::begin(p.bombTop) + 11);
  match.RebuildBombMaps(0);
  EXPECT_EQ(map,
            std::vector<uint8_t>(std::begin(p.bombNeighbourMap), std::end(p.bombNeighbourMap)));
  EXPECT_EQ(tops, std::vector<uint8_t>(std::begin(p.bombTop) + 1, std::begin(p.bombTop) + 11));
}

TEST_F(MatchBomb, TouchTestFindsTheBombCellAndItsFirstNeighbour) {
  struct Case {
    std::vector<TPos> bombs;
    int kind, rot, boxX, boxY;
    bool contact;
    TPos a, b;
  };
  const Case kCases[] = {
      {{{5, 20}}, 7, 0, 1, 18, true, {4, 19}, {5, 20}},  // diagonal
      {{{5, 20}}, 7, 0, 0, 18, false, {}, {}},           // two columns away
      {{{5, 20}}, 7, 0, 2, 17, false, {}, {}},           // two rows above
      {{{5, 20}}, 7, 1, 3, 19, true, {5, 19}, {5, 20}},  // bomb on top, right over it
      {{{5, 20}}, 16, 0, 2, 17, false, {}, {}},          // a bomb kind with no bomb cell
      {{{5, 20}}, 0, 0, 1, 18, false, {}, {}},           // the plain bar
      // Bomb B: columns left to right, rows top to bottom within each.
      {{{5, 18}, {3, 20}}, 7, 0, 1, 18, true, {4, 19}, {3, 20}},
      {{{5, 18}, {5, 20}, {4, 20}}, 7, 0, 1, 18, true, {4, 19}, {4, 20}},
      // The cross: its second bomb cell touches, then neither does.
      {{{8, 10}}, 9, 0, 5, 9, true, {7, 10}, {8, 10}},
      {{{8, 10}}, 9, 0, 6, 9, false, {}, {}},
      // Against the left wall, the box sticking out of the field.
      {{{1, 23}}, 7, 3, -1, 19, true, {1, 22}, {1, 23}},
  };
  for (const Case& c : kCases) {
    match.ResetField(0);
    Bombs(0, c.bombs);
    match.RebuildBombMaps(0);
    Place(0, c.kind, c.rot, c.boxX, c.boxY);
    E() = TExplosion{};
    bool contact = match.BombContact(0, c.boxX, c.boxY);
    EXPECT_EQ(contact, c.contact) << c.kind << "/" << c.rot << " at " << c.boxX << "," << c.boxY;
    if (!c.contact) continue;
    EXPECT_EQ(TPos(E().bombAX, E().bombAY), c.a) << c.kind << "/" << c.rot << " at " << c.boxX;
    EXPECT_EQ(TPos(E().bombBX, E().bombBY), c.b) << c.kind << "/" << c.rot << " at " << c.boxX;
  }
}

TEST_F(MatchBomb, BombBarGoesOffInMidAirAtItsFirstTouch) {
  struct Case {
    int rot, boxX;
    bool explodes;
    std::vector<TPos> cells;  // where the bar stays
    TPos bomb;                // its bomb cell
  };
  const Case kCases[] = {
      {0, 1, true, {{1, 19}, {2, 19}, {3, 19}, {4, 19}}, {4, 19}},
      {2, 6, true, {{6, 19}, {7, 19}, {8, 19}, {9, 19}}, {6, 19}},
      {3, 3, true, {{5, 16}, {5, 17}, {5, 18}, {5, 19}}, {5, 19}},
      // Bomb at the far end: the bar lands on the field bomb and stays.
      {1, 3, false, {{5, 16}, {5, 17}, {5, 18}, {5, 19}}, {5, 16}},
      // The bar rests on the bomb with its own bomb out of reach.
      {0, 4, false, {{4, 19}, {5, 19}, {6, 19}, {7, 19}}, {7, 19}},
  };
  for (bool drop : {false, true})
    for (const Case& c : kCases) {
      const std::string what =
          (drop ? "drop " : "move ") + std::to_string(c.rot) + "/" + std::to_string(c.boxX);
      match.ResetField(0);
      match.lastScore[0].Clear();
      Field(0, 20, {"....*.....", "....#.....", "....#.....", "....#....."});
      Place(0, 7, c.rot, c.boxX, 5);
      P(0).nextKind = 6;
      if (drop) {
        match.HardDrop(0);
        for (int k = 0; k < 10 && P(0).phase == phSlide; ++k) match.SlideStep(0);
      } else {
        for (int k = 0; k < 30 && P(0).kind == 7; ++k) match.Move(0, 0, 1);
      }
      TPlayer& p = P(0);
      ASSERT_EQ(p.kind, 6) << what;  // the next block falls: the player plays on
      EXPECT_EQ(p.phase, phFalling) << what;
      for (auto [x, y] : c.cells)
        EXPECT_EQ(p.collision[CellAt(x, y)], 1) << what << " " << x << "," << y;
      EXPECT_EQ(p.bombGrid[CellAt(c.bomb.first, c.bomb.second)], 1) << what;
      EXPECT_EQ(E().active, c.explodes ? 1 : 0) << what;
      EXPECT_EQ(match.lastScore[0].explosions, c.explodes ? 1 : 0) << what;
      if (c.explodes) {
        EXPECT_EQ(TPos(E().bombAX, E().bombAY), c.bomb) << what;
        EXPECT_EQ(TPos(E().bombBX, E().bombBY), TPos(5, 20)) << what;
        EXPECT_TRUE(Blasted(0, c.bomb)) << what;
        EXPECT_TRUE(Blasted(0, {5, 20})) << what;
      } else {
        EXPECT_EQ(p.display[CellAt(c.bomb.first, c.bomb.second)], cellBomb) << what;
      }
    }
}

TEST_F(MatchBomb, StartBlastsBothBombsAndRollsTheBlasts) {
  Field(0, 12, {"....*.....", "....*....."});
  device.TakePlayed();
  TRandom expected{rng.seed};
  int blasts = static_cast<int>(expected.Random(30)) + 1;
  Ignite({5, 12}, {5, 13});
  TPlayer& p = P(0);
  EXPECT_EQ(E().active, 1);
  EXPECT_EQ(E().phase, 0);
  EXPECT_EQ(E().blastsLeft, blasts);
  EXPECT_EQ(rng.seed, expected.seed);
  EXPECT_EQ(E().timer, 200.0L);
  EXPECT_EQ(TPos(E().centreX, E().centreY), TPos(5, 12));
  EXPECT_EQ(match.lastScore[0].explosions, 1);
  EXPECT_TRUE(Played("explosion1"));
  EXPECT_TRUE(Blasted(0, {5, 12}));
  EXPECT_TRUE(Blasted(0, {5, 13}));
  // Burning cells stay in the stack until the fire is out.
  EXPECT_EQ(p.collision[CellAt(5, 12)], 1);
  EXPECT_EQ(p.bombGrid[CellAt(5, 12)], 1);
  const auto& queued = match.drawInfo.player[0].blastedCells;
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(TPos(queued[0].x, queued[0].y), TPos(5, 12));
  EXPECT_EQ(TPos(queued[1].x, queued[1].y), TPos(5, 13));
  // The first spread comes 200 ms later.
  int frames = FramesToNextStep();
  EXPECT_GE(frames, 12);
  EXPECT_LE(frames, 13);
  EXPECT_EQ(E().timer, 200.0L);
}

TEST_F(MatchBomb, SearchTakesTheSecondRingWhenTheFirstHasNothing) {
  // Ring 1 of (5,12) holds only bomb B, already burning; ring 2 holds (3,12).
  Field(0, 12, {"..#.*.....", "....*....."});
  Ignite({5, 12}, {5, 13});
  E().blastsLeft = 10;
  uint32_t seed = rng.seed;
  SpreadNow();
  EXPECT_TRUE(Blasted(0, {3, 12}));
  EXPECT_EQ(rng.seed, After(seed, 3));  // ring 1, ring 2, the throw
  EXPECT_EQ(E().blastsLeft, 9);
  EXPECT_EQ(E().phase, 0);
}

TEST_F(MatchBomb, SearchWalksTheRingsFromRandomStarts) {
  // A full block of cells around the centre: every step takes the first
  // cell of its walk that is not burning yet.
  Field(0, 8,
        {"..######..", "..######..", "..######..", "..######..", "..###*##..", "..###*##..",
         "..######..", "..######..", "..######.."});
  const TPos centre{6, 12};
  std::set<TPos> burning{{6, 12}, {6, 13}};
  Ignite(centre, {6, 13});
  E().blastsLeft = 60;
  TRandom model{rng.seed};
  auto takes = [&](TPos c) {
    return c.first >= 1 && c.first <= 10 && c.second >= 1 && c.second <= 23 &&
           P(0).collision[CellAt(c.first, c.second)] && !burning.count(c);
  };
  for (int step = 0; step < 14; ++step) {
    std::optional<TPos> target = ModelSearch(model, centre, takes);
    ASSERT_TRUE(target.has_value());
    model.Random(10);  // the throw's column
    SpreadNow();
    EXPECT_TRUE(Blasted(0, *target)) << "step " << step;
    EXPECT_EQ(rng.seed, model.seed) << "step " << step;
    burning.insert(*target);
  }
  // Ring 1 and ring 2 burn first, whatever the order within them.
  for (const TPos& d : Ring(1)) EXPECT_TRUE(Blasted(0, {6 + d.first, 12 + d.second}));
  for (const TPos& d : Ring(2)) EXPECT_TRUE(Blasted(0, {6 + d.first, 12 + d.second}));
}

TEST_F(MatchBomb, ThrownCellAvoidsTheOpponentsBlockColumnsAndWraps) {
  struct Case {
    int kind, rot, boxX, drawn, landsIn;
  };
  const Case kCases[] = {
      {6, 0, 3, 4, 8},                     // the square's own column: four on
      {6, 0, 3, 5, 9},  {6, 0, 3, 3, 3},   // inside the box, but the square has no cell there
      {6, 0, 3, 6, 6},  {6, 0, 3, 7, 7},   // outside the box
      {6, 0, 7, 8, 2},                     // four on, past the right wall, round to the left
      {6, 0, 7, 9, 3},  {0, 1, -1, 1, 5},  // the upright bar in column 1, its box half outside
      {0, 1, -1, 2, 2},
  };
  for (const Case& c : kCases) {
    match.ResetField(0);
    match.ResetField(1);
    Field(0, 11, {"....#.....", "....**...."});
    Ignite({5, 12}, {6, 12});
    E().blastsLeft = 10;
    Place(1, c.kind, c.rot, c.boxX, 5);
    rng.seed = SeedThrowingTo(c.drawn);
    SpreadNow();
    EXPECT_TRUE(Blasted(0, {5, 11})) << c.drawn;
    TPlayer& o = P(1);
    EXPECT_EQ(o.collision[CellAt(c.landsIn, 23)], 1)
        << c.kind << " at " << c.boxX << " drawn " << c.drawn;
    EXPECT_EQ(o.display[CellAt(c.landsIn, 23)], 3) << c.drawn;
    EXPECT_EQ(o.columnTop[c.landsIn], 23) << c.drawn;
    EXPECT_EQ(o.rowFill[23], 1) << c.drawn;
    const auto& drawn = match.drawInfo.player[1].lockedCells;
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().x, c.landsIn);
    EXPECT_EQ(drawn.back().y, 23);
    EXPECT_EQ(drawn.back().code, 3);
  }
}

TEST_F(MatchBomb, ThrownCellLandsOnTheColumnsStackOrOnTheTopRow) {
  struct Case {
    int top, row, topAfter;
  };
  const Case kCases[] = {{24, 23, 23}, {10, 9, 9}, {2, 1, 1}, {1, 1, 1}};
  for (const Case& c : kCases) {
    match.ResetField(0);
    match.ResetField(1);
    Field(0, 11, {"....#.....", "....**...."});
    Ignite({5, 12}, {6, 12});
    E().blastsLeft = 10;
    Place(1, 6, 0, 3, 5);
    TPlayer& o = P(1);
    std::vector<std::string> column;
    for (int y = c.top; y <= 23; ++y) column.push_back("#.........");
    if (!column.empty()) Rows(1, c.top, column);
    int fillBefore = o.rowFill[c.row];
    bool occupied = o.collision[CellAt(1, c.row)];
    rng.seed = SeedThrowingTo(1);
    SpreadNow();
    EXPECT_EQ(o.collision[CellAt(1, c.row)], 1) << c.top;
    EXPECT_EQ(o.columnTop[1], c.topAfter) << c.top;
    // A cell thrown over one already there does not count twice.
    EXPECT_EQ(o.rowFill[c.row], fillBefore + (occupied ? 0 : 1)) << c.top;
    EXPECT_EQ(match.drawInfo.player[1].lockedCells.back().y, c.row) << c.top;
  }
}

TEST_F(MatchBomb, ABombInTheFireAddsBlastsUpToAHundred) {
  struct Case {
    int before;
  };
  const Case kCases[] = {{1}, {10}, {80}, {95}, {100}};
  for (const Case& c : kCases) {
    match.ResetField(0);
    // Ring 1 of (5,12): bomb B burning, a third bomb at (4,12), the rest empty.
    Field(0, 12, {"...**.....", "....*....."});
    Ignite({5, 12}, {5, 13});
    E().blastsLeft = static_cast<uint8_t>(c.before);
    TRandom model{rng.seed};
    model.Random(5);
    int added = static_cast<int>(model.Random(30)) + 1;
    SpreadNow();
    EXPECT_TRUE(Blasted(0, {4, 12})) << c.before;
    EXPECT_EQ(E().blastsLeft, std::min(100, c.before - 1 + added)) << c.before;
    EXPECT_EQ(rng.seed, model.seed) << c.before;  // no throw
    EXPECT_EQ(E().phase, 0) << c.before;
    EXPECT_EQ(P(1).rowFill[23], 0) << c.before;
  }
}

TEST_F(MatchBomb, TheLastBlastEndsTheSpreading) {
  Field(0, 11, {"....#.....", "....**...."});
  Ignite({5, 12}, {6, 12});
  E().blastsLeft = 1;
  device.TakePlayed();
  SpreadNow();
  EXPECT_TRUE(Blasted(0, {5, 11}));
  EXPECT_EQ(E().phase, 1);
  EXPECT_EQ(E().blastsLeft, 20);
  EXPECT_EQ(E().fireFrame, 35);
  auto heard = device.TakePlayed();
  EXPECT_EQ(heard, (std::vector<std::string>{"explosion1", "explosion2"}));
}

TEST_F(MatchBomb, ThrownSkullTakesItsSkullCountAlong) {
  Field(0, 11, {"....9.....", "....**...."});
  Place(1, 6, 0, 3, 5);
  ASSERT_EQ(P(0).skullCount[11], 1);
  Ignite({5, 12}, {6, 12});
  E().blastsLeft = 10;
  rng.seed = SeedThrowingTo(8);
  SpreadNow();
  EXPECT_TRUE(Blasted(0, {5, 11}));
  EXPECT_EQ(P(0).skullCount[11], 0);
  EXPECT_EQ(P(1).skullCount[23], 1);
  EXPECT_EQ(P(1).display[CellAt(8, 23)], cellSkull);
}

TEST_F(MatchBomb, NothingWithinReachEndsTheSpreadingAfterOneSearch) {
  Field(0, 12, {"....*.....", "....*....."});
  Ignite({5, 12}, {5, 13});
  E().blastsLeft = 30;
  device.TakePlayed();
  uint32_t seed = rng.seed;
  int frames = FramesToNextStep();
  EXPECT_GE(frames, 12);
  EXPECT_LE(frames, 13);
  EXPECT_EQ(rng.seed, After(seed, 24));  // one draw for each ring 1..23 and the one past them
  EXPECT_EQ(E().phase, 1);
  EXPECT_EQ(E().blastsLeft, 20);
  EXPECT_EQ(E().fireFrame, 35);
  auto heard = device.TakePlayed();
  EXPECT_EQ(heard, (std::vector<std::string>{"explosion1", "explosion2"}));
  EXPECT_EQ(P(1).rowFill[23], 0);  // nothing was thrown
}

TEST_F(MatchBomb, FireFlickersTwentyTimesThenGoesOut) {
  Field(0, 12, {"....*.....", "....*....."});
  Ignite({5, 12}, {5, 13});
  SpreadNow();  // nothing to reach: the fire starts burning out
  ASSERT_EQ(E().phase, 1);
  std::vector<int> pictures;
  int frames = 0;
  while (E().active && frames < 200) {
    match.drawInfo.player[0].explosionCells = false;
    match.ExplosionStep(0);
    ++frames;
    if (match.drawInfo.player[0].explosionCells) pictures.push_back(E().fireFrame);
  }
  const std::vector<int> expected = {36, 37, 38, 39, 35, 36, 37, 38, 39, 35,
                                     36, 37, 38, 39, 35, 36, 37, 38, 39, 35};
  EXPECT_EQ(pictures, expected);
  // 200 ms to the first picture, then 140/3 ms each: three frames.
  EXPECT_GE(frames, 72);
  EXPECT_LE(frames, 73);
  EXPECT_EQ(E().active, 0);
}

TEST_F(MatchBomb, CleanupLeavesHolesAndRebuildsTheMaps) {
  Field(0, 9, {"...#......", "...##.....", "...*9.....", "...*......"});
  Field(0, 20, {"........*.", "..........", "..........", "#########."});
  TPlayer& p = P(0);
  ASSERT_EQ(p.skullCount[11], 1);
  Ignite({4, 11}, {4, 12});
  E().blastsLeft = 50;
  // Two steps burn the two cells left in ring 1: (4,10) and the skull.
  SpreadNow();
  SpreadNow();
  ASSERT_TRUE(Blasted(0, {4, 10}));
  ASSERT_TRUE(Blasted(0, {5, 11}));
  EXPECT_EQ(p.collision[CellAt(4, 10)], 1);  // still there while burning
  // Burn out at once.
  E().phase = 1;
  E().blastsLeft = 0;
  E().timer = 0.0L;
  match.drawInfo.player[0] = TPlayerDrawInfo{};
  match.drawInfo.player[0].blastedCells.push_back({1, 1});
  match.ExplosionStep(0);
  EXPECT_EQ(E().active, 0);
  EXPECT_EQ(E().phase, 0);
  EXPECT_EQ(TPos(E().bombAX, E().bombAY), TPos(0, 0));
  EXPECT_EQ(TPos(E().bombBX, E().bombBY), TPos(0, 0));
  // Holes, and the cells above them stay where they were.
  EXPECT_EQ(Row(0, 9), "...#......");
  EXPECT_EQ(Row(0, 10), "....#.....");
  EXPECT_EQ(Row(0, 11), "..........");
  EXPECT_EQ(Row(0, 12), "..........");
  for (TPos c : {TPos{4, 10}, TPos{4, 11}, TPos{5, 11}, TPos{4, 12}}) {
    EXPECT_EQ(p.display[CellAt(c.first, c.second)], cellEmpty);
    EXPECT_EQ(p.bombGrid[CellAt(c.first, c.second)], 0);
  }
  for (int y = 1; y <= kPlayRows; ++y) EXPECT_EQ(AreaRow(p.blastedGrid, y), "..........") << y;
  // Only the far bomb is left to be touched.
  EXPECT_EQ(p.bombGrid[CellAt(9, 20)], 1);
  for (int y = 1; y <= kPlayRows; ++y) {
    std::string expected = y == 19 || y == 21 ? ".......###"
                           : y == 20          ? ".......#.#"
                                              : "..........";
    EXPECT_EQ(AreaRow(p.bombNeighbourMap, y), expected) << y;
  }
  for (int x = 1; x <= kPlayCols; ++x) EXPECT_EQ(p.bombTop[x], x >= 8 ? 19 : 24) << x;
  EXPECT_EQ(p.columnTop[4], 9);
  EXPECT_EQ(p.columnTop[5], 10);
  EXPECT_EQ(p.columnTop[1], 23);
  EXPECT_EQ(p.rowFill[10], 1);
  EXPECT_EQ(p.rowFill[11], 0);
  EXPECT_EQ(p.rowFill[12], 0);
  EXPECT_EQ(p.skullCount[11], 0);
  const TPlayerDrawInfo& d = match.drawInfo.player[0];
  EXPECT_TRUE(d.fieldInterior && d.fieldCells && d.walls);
  EXPECT_TRUE(d.blastedCells.empty());
}

TEST_F(MatchBomb, AClearThatBringsBombsTogetherSetsThemOff) {
  // The single cell fills row 22; the bomb above it comes down next to the
  // bomb below.
  Field(0, 21, {"..*.......", "#########.", "...*.....#"});
  ASSERT_EQ(P(0).bombNeighbourMap[AreaAt(3, 21)], 0);
  Place(0, 8, 0, 10, 21);
  P(0).nextKind = 6;
  P(0).nextRotation = 0;
  match.Move(0, 0, 1);
  std::fill(std::begin(P(0).dollarRows), std::end(P(0).dollarRows), 0);
  // The one-row attack on the opponent comes first; then both bombs go off
  // in scan order, each with a new block; the later restarts the explosion.
  TRandom model{rng.seed};
  if (model.Random(3) != 0) model.Random(2);
  model.Random(30);
  int firstNext = ModelSpawn(model);
  int blasts = static_cast<int>(model.Random(30)) + 1;
  ModelSpawn(model);
  match.Move(0, 0, 1);
  TPlayer& p = P(0);
  EXPECT_EQ(p.phase, phLineClear);
  EXPECT_EQ(Row(0, 22), "..#.......");
  EXPECT_EQ(Row(0, 23), "...#.....#");
  EXPECT_EQ(match.lastScore[0].explosions, 2);
  EXPECT_EQ(E().active, 1);
  EXPECT_EQ(TPos(E().centreX, E().centreY), TPos(4, 23));
  EXPECT_EQ(TPos(E().bombAX, E().bombAY), TPos(4, 23));
  EXPECT_EQ(TPos(E().bombBX, E().bombBY), TPos(3, 22));
  EXPECT_EQ(E().blastsLeft, blasts);
  EXPECT_EQ(rng.seed, model.seed);
  EXPECT_EQ(p.kind, firstNext);  // two blocks were fetched
  EXPECT_TRUE(Blasted(0, {3, 22}));
  EXPECT_TRUE(Blasted(0, {4, 23}));
  EXPECT_EQ(p.rowFill[23], 2);
  EXPECT_EQ(p.columnTop[3], 22);
}

TEST_F(MatchBomb, ANewTouchWhileTheFireBurnsOutSpreadsAgain) {
  Field(0, 12, {"....*.....", "....*.....", "........*.", "........*."});
  Ignite({5, 12}, {5, 13});
  E().phase = 1;  // burning out
  E().blastsLeft = 12;
  TRandom model{rng.seed};
  int blasts = static_cast<int>(model.Random(30)) + 1;
  Ignite({9, 14}, {9, 15});
  EXPECT_EQ(E().phase, 0);
  EXPECT_EQ(E().blastsLeft, blasts);
  EXPECT_EQ(TPos(E().centreX, E().centreY), TPos(9, 14));
  EXPECT_EQ(match.lastScore[0].explosions, 2);
  // The first pair still burns and goes out with the second.
  EXPECT_TRUE(Blasted(0, {5, 12}));
  EXPECT_TRUE(Blasted(0, {9, 15}));
}

TEST_F(MatchBomb, ALandedBarWithoutATouchSetsOffItsOwnBomb) {
  // The drop promised a hit, yet the landed bar touches nothing: its own bomb
  // becomes the centre rather than a place left from an earlier explosion.
  Field(0, 23, {"....#....."});
  Place(0, 7, 0, 3, 22);  // bomb cell at (6, 23)
  match.Lock(0);
  E().bombAX = E().bombAY = 9;
  match.LocateBombHit(0);
  EXPECT_EQ(TPos(E().bombAX, E().bombAY), TPos(6, 23));
  EXPECT_EQ(TPos(E().bombBX, E().bombBY), TPos(0, 0));
}

TEST_F(MatchBomb, AHardDropUnderABombOverheadLandsWithoutExploding) {
  // A bomb floats over column 5; the bar, bomb end down, already stands
  // below it. The column tops speak of the bomb above, but the drop goes
  // down and away from it: no touch, no explosion.
  Field(0, 10, {"....*....."});
  Place(0, 7, 3, 3, 12);  // column 5, rows 12..15, its bomb at the bottom
  P(0).nextKind = 6;
  match.HardDrop(0);
  for (int k = 0; k < 10 && P(0).phase == phSlide; ++k) match.SlideStep(0);
  EXPECT_EQ(E().active, 0);
  EXPECT_EQ(match.lastScore[0].explosions, 0);
  EXPECT_EQ(P(0).collision[CellAt(5, 23)], 1);
  EXPECT_EQ(P(0).display[CellAt(5, 23)], cellBomb);
  EXPECT_EQ(P(0).bombGrid[CellAt(5, 23)], 1);
}

TEST_F(MatchBomb, ALockThatExplodesKeepsTheRowCountsTrue) {
  Field(0, 20, {"....*.....", "....#.....", "....#.....", "....#....."});
  Place(0, 7, 0, 1, 17);  // a flat bar on row 18, its bomb at the right end (4, 18)
  match.Move(0, 0, 1);
  ASSERT_EQ(E().active, 1);
  for (int y = 1; y <= kPlayRows; ++y) {
    int n = 0;
    for (int x = 1; x <= kPlayCols; ++x) n += P(0).collision[CellAt(x, y)];
    EXPECT_EQ(P(0).rowFill[y], n) << y;
  }
}
