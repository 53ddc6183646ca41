// The players' part of the headless runner's state print.
#include <cstdio>

#include "app/json_writer.h"
#include "match/match.h"
#include "match/player.h"

namespace {
// Row y of the display layer as twelve two-digit hex codes, left to right.
std::string DisplayRow(const TPlayer& p, int y) {
  std::string row;
  char buf[4];
  for (int x = 0; x < kFieldCols; ++x) {
    std::snprintf(buf, sizeof buf, "%02x", p.display[CellAt(x, y)]);
    row += buf;
  }
  return row;
}

void AppendLastScore(TJsonWriter& w, const TLastScore& s) {
  w.BeginObject("lastScore");
  w.Value("explosions", static_cast<long long>(s.explosions));
  w.Value("leftoverStock", static_cast<long long>(s.leftoverStock));
  w.Value("forcedDrops", static_cast<long long>(s.forcedDrops));
  w.Value("negativeLives", static_cast<long long>(s.negativeLives));
  w.Value("keystrokes", static_cast<long long>(s.keystrokes));
  w.Value("clears", static_cast<long long>(s.clears));
  w.Value("deaths", static_cast<long long>(s.deaths));
  w.Value("playSeconds", static_cast<double>(s.playSeconds));
  w.Value("perfect", static_cast<long long>(s.perfect));
  w.EndObject();
}
}  // namespace

void AppendMatchJson(TJsonWriter& w, TMatch& match) {
  w.Value("sharedSeedMode", match.SharedSeedMode);
  w.Value("bugCountdown", static_cast<long long>(match.BugCountdown));
  w.BeginArray("players");
  for (int i = 0; i <= TMatch::HighestPlayer; ++i) {
    const TPlayer& p = *match.Players[i];
    w.BeginObject();
    w.Value("phase", static_cast<long long>(p.phase));
    w.Value("playerKey", static_cast<long long>(p.PlayerKey));
    w.Value("isComputer", p.isComputer);
    w.Value("alive", static_cast<long long>(p.alive));
    w.Value("privateSeed", static_cast<long long>(p.privateSeed));
    w.BeginObject("block");
    w.Value("kind", static_cast<long long>(p.kind));
    w.Value("rotation", static_cast<long long>(p.rotation));
    w.Value("x", static_cast<long long>(p.x));
    w.Value("y", static_cast<long long>(p.y));
    w.Value("pixelX", static_cast<double>(p.pixelX));
    w.Value("pixelY", static_cast<double>(p.pixelY));
    w.EndObject();
    w.Value("nextKind", static_cast<long long>(p.nextKind));
    w.Value("nextRotation", static_cast<long long>(p.nextRotation));
    w.Value("width", static_cast<long long>(p.width));
    w.Value("lives", static_cast<long long>(p.lives));
    w.Value("shownLives", static_cast<long long>(p.shownLives));
    w.Value("score", static_cast<long long>(p.score));
    w.Value("tetrisStock", static_cast<long long>(p.tetrisStock));
    w.Value("tripleCount", static_cast<long long>(p.tripleCount));
    w.Value("lineQuota", static_cast<long long>(p.lineQuota));
    w.Value("fallTimer", static_cast<long long>(p.fallTimer));
    AppendLastScore(w, match.lastScore[i]);
    w.BeginArray("display");
    for (int y = 0; y < kFieldRows; ++y) w.Value(nullptr, DisplayRow(p, y));
    w.EndArray();
    w.EndObject();
  }
  w.EndArray();
}
