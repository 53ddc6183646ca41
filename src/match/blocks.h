// The 17 block kinds with their four rotations, and the list of occupied cells
// of every kind and rotation. Built once; the match owns the table.
#pragma once
#include <array>
#include <cstdint>

// Cell codes: a code is also the pattern number in the "Blocks" picture.
enum : uint8_t {
  cellEmpty = 255,
  cellDyingFlash = 6,
  cellGrey = 7,
  cellSkull = 9,
  cellDollar = 10,
  cellCornerTopLeft = 11,
  cellCornerTopRight = 12,
  cellCornerBottomLeft = 13,
  cellCornerBottomRight = 14,
  cellFrameRow = 15,
  cellWall = 16,
  cellBomb = 17,
  cellBlasted = 18,
  cellFading1 = 28,
  cellFading2 = 29,
  cellFading3 = 30,
  cellFading4 = 31,
  cellDarkBlock = 34,
};

constexpr int kBlockKinds = 17;
constexpr int kRotations = 4;
constexpr int kMaxBlockCells = 8;

// One occupied cell of a block's 4 x 4 box.
struct TBlockCell {
  uint8_t cx, cy, code;
};

// The occupied cells of one kind and rotation, cx outer, cy inner.
struct TCellList {
  uint8_t count = 0;
  std::array<TBlockCell, kMaxBlockCells> cells{};
  const TBlockCell* begin() const { return cells.data(); }
  const TBlockCell* end() const { return cells.data() + count; }
};
using TKindCellLists = std::array<TCellList, kRotations>;

// One kind: codes[r][cx][cy] (255 empty), occupancy (1 where a code stands)
// and whether the kind counts as carrying bombs.
struct TBlockShape {
  uint8_t codes[kRotations][4][4];
  uint8_t occupied[kRotations][4][4];
  uint8_t hasBomb;
};

class TBlockTable {
 public:
  TBlockTable();
  const TBlockShape& Shape(int kind) const { return shapes_[kind]; }
  const TKindCellLists& Cells(int kind) const { return cells_[kind]; }

 private:
  std::array<TBlockShape, kBlockKinds> shapes_{};
  std::array<TKindCellLists, kBlockKinds> cells_{};
};
