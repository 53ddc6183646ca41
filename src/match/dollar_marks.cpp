// `$` marks: rows of a field that turn a cleared skull row into a kill and a
// cleared row into a chance to throw a penalty back. They belong to row
// positions, not to blocks, and are shuffled now and then.
#include <cstring>

#include "match/match.h"
#include "match/player.h"

namespace {
constexpr int kTries = 11;     // a mark gives up after this many marked rows
constexpr int kMaxMarks = 23;  // adding stops once the count passes this

// A row first..first+span-1 without a mark, or -1 when every try hits a
// marked row.
int FreeRow(TRandom& rng, const uint8_t* rows, uint32_t first, uint32_t span) {
  for (int t = 0; t < kTries; ++t) {
    int r = static_cast<int>(rng.Random(span) + first);
    if (!rows[r]) return r;
  }
  return -1;
}
}  // namespace

void TMatch::RenewDollarTimer(int i) {
  P(i).dollarShuffleTimer = static_cast<int32_t>(host.rng.Random(6) + 1) * 10000;
}

void TMatch::ScatterDollarMarks(int i) {
  TPlayer& p = P(i);
  std::memset(p.dollarRows, 0, sizeof p.dollarRows);
  for (int k = 0; k < p.dollarRowCount; ++k) {
    int row = FreeRow(host.rng, p.dollarRows, 10, 14);
    if (row < 0) break;
    p.dollarRows[row] = 1;
  }
  drawInfo.player[i].walls = true;
}

void TMatch::ResetDollarMarks(int i) {
  P(i).dollarRowCount = 1;
  ScatterDollarMarks(i);
}

void TMatch::PlaceDollarMarks(int i) {
  ScatterDollarMarks(i);
  RenewDollarTimer(i);
}

void TMatch::AddDollarMarks(int i) {
  TPlayer& p = P(i);
  int n = static_cast<int>(host.rng.Random(4)) + 2;
  for (int k = 0; k < n; ++k) {
    if (p.dollarRowCount > kMaxMarks) return;  // full: the timer is not renewed
    int row = FreeRow(host.rng, p.dollarRows, 8, 16);
    if (row < 0) break;
    p.dollarRows[row] = 1;
    ++p.dollarRowCount;
  }
  RenewDollarTimer(i);
  drawInfo.player[i].walls = true;
}
