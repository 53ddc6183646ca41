/*
 * Checks the shared block table against hand-drawn pictures of selected rotations, against a
 * per-kind list of cell counts and bomb flags, and against its own cell lists. Each test reads the
 * same table through Shape, for the 4 x 4 code and occupancy boxes, and through Cells, for the
 * compact per-rotation lists. The lists must agree with the boxes, run column by column, and turn
 * into the next rotation by a quarter turn anticlockwise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "match/blocks.h"

namespace {
// Built once at static initialisation and only read afterwards, so every test sees the same
// shapes.
const TBlockTable kTable;

// A rotation drawn as four rows of the 4 x 4 box, top row first: '.' empty,
// 'o' the kind's ordinary code, 'B' a bomb (17), 'S' a skull (9).
struct Picture {
  int kind, rot;
  uint8_t code;
  std::vector<std::string> rows;
};

const Picture kPictures[] = {
    {0, 0, 1, {"....", "oooo", "....", "...."}},   {0, 1, 1, {"..o.", "..o.", "..o.", "..o."}},
    {1, 0, 5, {"..o.", "..oo", "..o.", "...."}},   {2, 0, 26, {"...o", ".ooo", "....", "...."}},
    {2, 3, 26, {"..o.", "..o.", "..oo", "...."}},  {3, 1, 2, {"....", ".ooo", "...o", "...."}},
    {4, 0, 4, {"....", "....", "oo..", ".oo."}},   {5, 1, 3, {"....", ".o..", ".oo.", "..o."}},
    {6, 2, 0, {"....", ".oo.", ".oo.", "...."}},   {7, 0, 19, {"....", "oooB", "....", "...."}},
    {7, 1, 19, {"..B.", "..o.", "..o.", "..o."}},  {7, 3, 19, {"..o.", "..o.", "..o.", "..B."}},
    {8, 0, 20, {"o...", "....", "....", "...."}},  {8, 1, 20, {"....", "....", "....", "o..."}},
    {8, 2, 20, {"....", "....", "....", "...o"}},  {8, 3, 20, {"...o", "....", "....", "...."}},
    {9, 0, 9, {".S..", "B.B.", ".S..", "...."}},   {9, 3, 9, {".B..", "S.S.", ".B..", "...."}},
    {10, 0, 33, {"S...", "o.S.", "oSo.", "...."}}, {10, 2, 33, {"oSo.", "S.o.", "..S.", "...."}},
    {11, 0, 21, {".o..", "oBo.", ".ooo", "..o."}}, {11, 3, 21, {"..o.", ".oBo", "ooo.", ".o.."}},
    {12, 0, 23, {"....", "...o", "..B.", "oo.."}}, {12, 2, 23, {"..oo", ".B..", "o...", "...."}},
    {13, 1, 24, {"oo..", ".oo.", "..o.", "...."}}, {14, 1, 22, {"..o.", "..o.", "..o.", "...."}},
    {15, 0, 0, {".o.o", ".ooo", ".o.o", "...."}},  {15, 3, 0, {"...o", ".o.o", "..o.", "..o."}},
    {16, 2, 23, {"...o", "....", "....", "oo.."}}, {16, 3, 23, {"o...", "....", "...o", "...o"}},
};

// Turns a picture character into the code the box must hold; any other character, such as '.',
// gives 255, the value the tests treat as an empty cell.
uint8_t PictureCode(const Picture& p, char ch) {
  switch (ch) {
    case 'o':
      return p.code;
    case 'B':
      return 17;
    case 'S':
      return 9;
    default:
      return 255;
  }
}
}  // namespace

TEST(MatchBlocks, RotationsMatchTheirPictures) {
  for (const Picture& pic : kPictures) {
    const TBlockShape& s = kTable.Shape(pic.kind);
    for (int cy = 0; cy < 4; ++cy)
      for (int cx = 0; cx < 4; ++cx) {
        uint8_t want = PictureCode(pic, pic.rows[cy][cx]);
        // The box is indexed [rotation][cx][cy], column first, while each picture string is a row,
        // so the two indices swap here.
        EXPECT_EQ(s.codes[pic.rot][cx][cy], want)
            << "kind " << pic.kind << " rotation " << pic.rot << " cell " << cx << "," << cy;
        EXPECT_EQ(s.occupied[pic.rot][cx][cy], want != 255 ? 1 : 0);
      }
  }
}

TEST(MatchBlocks, CellCountsAndBombFlags) {
  // Cells per rotation 0..3 and the bomb flag of every kind.
  struct Row {
    int cells[4];
    uint8_t bomb;
  };
  // Kind 15 differs by rotation: rotation 3 is drawn with 5 cells, the others with 7.
  const Row kRows[kBlockKinds] = {
      {{4, 4, 4, 4}, 0}, {{4, 4, 4, 4}, 0}, {{4, 4, 4, 4}, 0}, {{4, 4, 4, 4}, 0}, {{4, 4, 4, 4}, 0},
      {{4, 4, 4, 4}, 0}, {{4, 4, 4, 4}, 0}, {{4, 4, 4, 4}, 1}, {{1, 1, 1, 1}, 0}, {{4, 4, 4, 4}, 1},
      {{6, 6, 6, 6}, 0}, {{8, 8, 8, 8}, 1}, {{4, 4, 4, 4}, 1}, {{5, 5, 5, 5}, 0}, {{3, 3, 3, 3}, 0},
      {{7, 7, 7, 5}, 0}, {{3, 3, 3, 3}, 1},
  };
  for (int k = 0; k < kBlockKinds; ++k) {
    EXPECT_EQ(kTable.Shape(k).hasBomb, kRows[k].bomb) << "kind " << k;
    for (int r = 0; r < 4; ++r) EXPECT_EQ(kTable.Cells(k)[r].count, kRows[k].cells[r]) << k;
  }
}

TEST(MatchBlocks, CellListsRunColumnByColumnAndMatchTheBox) {
  for (int k = 0; k < kBlockKinds; ++k)
    for (int r = 0; r < 4; ++r) {
      const TBlockShape& s = kTable.Shape(k);
      std::vector<int> order;
      for (const TBlockCell& c : kTable.Cells(k)[r]) {
        EXPECT_EQ(c.code, s.codes[r][c.cx][c.cy]);
        // The key cx * 4 + cy rises down a column and then across, so (2,3) gives 11 and sorts
        // before (3,0), which gives 12.
        order.push_back(c.cx * 4 + c.cy);
      }
      EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "kind " << k << " rot " << r;
      int occupied = 0;
      for (int cx = 0; cx < 4; ++cx)
        for (int cy = 0; cy < 4; ++cy) occupied += s.codes[r][cx][cy] != 255;
      // Every listed cell matched a non-empty code, so equal counts mean no occupied cell is
      // missing from the list.
      EXPECT_EQ(occupied, static_cast<int>(order.size()));
    }
  // Kind 7, rotation 0: the bomb at the right end comes last.
  const TCellList& bar = kTable.Cells(7)[0];
  ASSERT_EQ(bar.count, 4);
  // The bomb sits in column 3 of "oooB", the highest cx, so column order puts it last.
  EXPECT_EQ(bar.cells[3].cx, 3);
  EXPECT_EQ(bar.cells[3].code, 17);
}

TEST(MatchBlocks, NextRotationIsAQuarterTurnAntiClockwise) {
  // Turning (cx, cy) a quarter anticlockwise on screen gives (cy, -cx); the
  // shapes must agree after shifting back into the box. Kinds 8, 10, 12, 15
  // and 16 are drawn irregularly and are left out.
  auto normalise = [](std::set<std::tuple<int, int, int>> cells) {
    // Rotated coordinates lie in 0..3 for x and -3..0 for y, so 9 starts above every value;
    // shifting by the minimum puts both shapes' top-left at 0,0. For example, (3,1) turns to
    // (1,-3).
    int mx = 9, my = 9;
    for (auto [x, y, c] : cells) mx = std::min(mx, x), my = std::min(my, y);
    std::set<std::tuple<int, int, int>> out;
    for (auto [x, y, c] : cells) out.insert({x - mx, y - my, c});
    return out;
  };
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14})
    for (int r = 0; r < 4; ++r) {
      std::set<std::tuple<int, int, int>> turned, next;
      for (const TBlockCell& c : kTable.Cells(k)[r]) turned.insert({c.cy, -c.cx, c.code});
      for (const TBlockCell& c : kTable.Cells(k)[(r + 1) % 4]) next.insert({c.cx, c.cy, c.code});
      // Each tuple carries the cell's code, so a bomb or skull must land on the matching cell of
      // the next rotation, not only the outline.
      EXPECT_EQ(normalise(turned), normalise(next)) << "kind " << k << " rotation " << r;
    }
}
