/*
 * Builds the block table once, at construction, from compact text: each kind lists four rotations
 * as cells in a 4 by 4 box. The constructor parses each rotation into a grid of codes, derives the
 * occupied mask from that grid and packs the non-empty cells into a list, so the three views of a
 * rotation always agree. A cell takes its kind's code unless its pair overrides it.
 */
#include "match/blocks.h"

#include <cstring>

namespace {
// Each kind: its ordinary code, the bomb flag and the cells of the four
// rotations as "cx,cy" pairs; "=n" after a pair gives that cell its own code.
struct TKindSource {
  uint8_t code;
  uint8_t hasBomb;
  const char* rotations[kRotations];
};

// Kinds whose rotation is the same four times, or repeats every two, still list all four strings,
// since every rotation is parsed separately.
constexpr TKindSource kKinds[kBlockKinds] = {
    {1, 0, {"0,1 1,1 2,1 3,1", "2,0 2,1 2,2 2,3", "0,1 1,1 2,1 3,1", "2,0 2,1 2,2 2,3"}},
    {5, 0, {"2,0 2,1 3,1 2,2", "2,0 1,1 2,1 3,1", "2,0 1,1 2,1 2,2", "1,1 2,1 3,1 2,2"}},
    {26, 0, {"3,0 1,1 2,1 3,1", "1,0 2,0 2,1 2,2", "1,0 2,0 3,0 1,1", "2,0 2,1 2,2 3,2"}},
    {2, 0, {"2,0 2,1 1,2 2,2", "1,1 2,1 3,1 3,2", "2,0 3,0 2,1 2,2", "1,1 1,2 2,2 3,2"}},
    {4, 0, {"0,2 1,2 1,3 2,3", "2,1 1,2 2,2 1,3", "0,2 1,2 1,3 2,3", "2,1 1,2 2,2 1,3"}},
    {3, 0, {"1,2 2,2 0,3 1,3", "1,1 1,2 2,2 2,3", "1,2 2,2 0,3 1,3", "1,1 1,2 2,2 2,3"}},
    {0, 0, {"1,1 2,1 1,2 2,2", "1,1 2,1 1,2 2,2", "1,1 2,1 1,2 2,2", "1,1 2,1 1,2 2,2"}},
    {19,
     1,
     {"0,1 1,1 2,1 3,1=17", "2,0=17 2,1 2,2 2,3", "0,1=17 1,1 2,1 3,1", "2,0 2,1 2,2 2,3=17"}},
    {20, 0, {"0,0", "0,3", "3,3", "3,0"}},
    {9,
     1,
     {"1,0 0,1=17 2,1=17 1,2", "1,0=17 0,1 2,1 1,2=17", "1,0 0,1=17 2,1=17 1,2",
      "1,0=17 0,1 2,1 1,2=17"}},
    {33,
     0,
     {"0,0=9 0,1 2,1=9 0,2 1,2=9 2,2", "1,0=9 2,0 2,1=9 0,2=9 1,2 2,2",
      "0,0 1,0=9 2,0 0,1=9 2,1 2,2=9", "0,0 1,0 2,0=9 0,1=9 0,2 1,2=9"}},
    {21,
     1,
     {"1,0 0,1 1,1=17 2,1 1,2 2,2 3,2 2,3", "2,0 1,1 2,1 3,1 0,2 1,2=17 2,2 1,3",
      "1,0 0,1 1,1 2,1 1,2 2,2=17 3,2 2,3", "2,0 1,1 2,1=17 3,1 0,2 1,2 2,2 1,3"}},
    {23,
     1,
     {"3,1 2,2=17 0,3 1,3", "1,0 2,1=17 3,2 3,3", "2,0 3,0 1,1=17 0,2", "0,0 0,1 1,2=17 2,3"}},
    {24,
     0,
     {"2,0 1,1 2,1 0,2 1,2", "0,0 1,0 1,1 2,1 2,2", "1,0 2,0 0,1 1,1 0,2", "0,0 0,1 1,1 1,2 2,2"}},
    {22, 0, {"0,1 1,1 2,1", "2,0 2,1 2,2", "0,1 1,1 2,1", "2,0 2,1 2,2"}},
    {0,
     0,
     {"1,0 3,0 1,1 2,1 3,1 1,2 3,2", "1,0 0,1 1,1 2,1 3,1 1,2 3,2", "2,0 1,1 3,1 1,2 2,2 3,2 2,3",
      "3,0 1,1 3,1 2,2 2,3"}},
    {23, 1, {"2,0 3,0 0,3", "0,1 0,2 3,3", "3,0 0,3 1,3", "0,0 3,2 3,3"}},
};

// Reads "cx,cy[=code] ..." into a 4 x 4 box of codes.
void ParseRotation(const char* text, uint8_t defaultCode, uint8_t codes[4][4]) {
  // Clears all 16 bytes of the box to cellEmpty, so cells not listed stay empty.
  std::memset(codes, cellEmpty, 16);
  const char* p = text;
  while (*p) {
    while (*p == ' ') ++p;
    if (!*p) break;
    // Each coordinate is one digit: "2,3" gives cx 2 and cy 3, and the pointer then skips those
    // three characters.
    int cx = p[0] - '0', cy = p[2] - '0';
    p += 3;
    uint8_t code = defaultCode;
    if (*p == '=') {
      int v = 0;
      // Reads a code of any length: "=17" gives 17.
      for (++p; *p >= '0' && *p <= '9'; ++p) v = v * 10 + (*p - '0');
      code = static_cast<uint8_t>(v);
    }
    // The box is indexed column first, [cx][cy].
    codes[cx][cy] = code;
  }
}
}  // namespace

TBlockTable::TBlockTable() {
  for (int k = 0; k < kBlockKinds; ++k) {
    TBlockShape& s = shapes_[k];
    s.hasBomb = kKinds[k].hasBomb;
    for (int r = 0; r < kRotations; ++r) {
      // The kind's own code is the default for every cell without an "=" override.
      ParseRotation(kKinds[k].rotations[r], kKinds[k].code, s.codes[r]);
      TCellList& list = cells_[k][r];
      list.count = 0;
      // Cells go into the list column by column, so "0,1 1,1 2,1 3,1" yields cells in order of x.
      for (int cx = 0; cx < 4; ++cx)
        for (int cy = 0; cy < 4; ++cy) {
          uint8_t code = s.codes[r][cx][cy];
          s.occupied[r][cx][cy] = code != cellEmpty ? 1 : 0;
          // One list entry per non-empty cell, so count equals the number of cells parsed, at most
          // 16.
          if (code != cellEmpty)
            list.cells[list.count++] = {static_cast<uint8_t>(cx), static_cast<uint8_t>(cy), code};
        }
    }
  }
}
