// The players' part of the headless runner's state print.
#include <cstdio>

#include "app/json_writer.h"
#include "match/match.h"
#include "match/player.h"

namespace {
// Row y of the display layer as twelve two-digit hex codes, left to right.
std::string DisplayRow(const TPlayer& p, int y) {
  // Each code is written as two lowercase hex digits. A four-byte buffer fits them plus the
  // terminator, since a uint8_t never needs more.
  std::string row;
  char buf[4];
  for (int x = 0; x < kFieldCols; ++x) {
    std::snprintf(buf, sizeof buf, "%02x", p.display[CellAt(x, y)]);
    row += buf;
  }
  return row;
}

// Widens any integer field to long long, so Value always receives that type.
long long N(long long v) {
  return v;
}

// Every penalty with its flags and the fields of its own kind.
void AppendPenalties(TJsonWriter& w, const TPlayer& p) {
  w.BeginArray("penalties");
  // One object per slot, in slot order. Only five kinds add fields of their own.
  for (int k = 0; k < kPenaltySlots; ++k) {
    const TPena& pena = p.Pena(k);
    w.BeginObject();
    w.Value("slot", N(k));
    w.Value("name", pena.name);
    w.Value("active", N(pena.active));
    w.Value("lit", N(pena.lit));
    w.Value("startPending", N(pena.startPending));
    w.Value("duration", N(pena.duration));
    w.Value("strength", N(pena.strength));
    switch (k) {
      case slotMove:
        w.Value("shift", N(p.PenaMove().shift));
        break;
      case slotPochi:
        w.Value("dropsLeft", N(p.Pochi().dropsLeft));
        break;
      case slotKura: {
        const TKura& kura = p.Kura();
        w.Value("lightColumn", N(kura.lightColumn));
        w.Value("lightRow", N(kura.lightRow));
        w.Value("lightStep", N(kura.lightStep));
        // Extended-precision timers are written as double.
        w.Value("sweepTimer", static_cast<double>(kura.sweepTimer));
        break;
      }
      case slotMushi:
        w.Value("swallowRange", N(p.Mushi().swallowRange));
        w.Value("swallowLeft", N(p.Mushi().swallowLeft));
        break;
      case slotGokyukei:
        w.Value("restRows", N(p.Gokyukei().restRows));
        break;
      default:
        break;
    }
    w.EndObject();
  }
  w.EndArray();
}

void AppendExplosion(TJsonWriter& w, const TPlayer& p) {
  const TExplosion& e = p.explosion;
  w.BeginObject("explosion");
  w.Value("active", N(e.active));
  w.Value("phase", N(e.phase));
  w.Value("centreX", N(e.centreX));
  w.Value("centreY", N(e.centreY));
  w.Value("timer", static_cast<double>(e.timer));
  w.Value("blastsLeft", N(e.blastsLeft));
  w.Value("bombAX", N(e.bombAX));
  w.Value("bombAY", N(e.bombAY));
  w.Value("bombBX", N(e.bombBX));
  w.Value("bombBY", N(e.bombBY));
  w.Value("fireFrame", N(e.fireFrame));
  w.EndObject();
  // One string per row 1..23, columns 1..10: '1' where the blast hit.
  w.BeginArray("blastedGrid");
  for (int y = 1; y <= kPlayRows; ++y) {
    std::string row;
    // blastedGrid covers only the play area and is indexed by AreaAt. display uses CellAt and
    // includes the border cells.
    for (int x = 1; x <= kPlayCols; ++x) row += p.blastedGrid[AreaAt(x, y)] ? '1' : '0';
    // A null key writes a bare array element.
    w.Value(nullptr, row);
  }
  w.EndArray();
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
  // The match-wide fields come before the players array.
  w.Value("sharedSeedMode", match.SharedSeedMode);
  w.Value("bugCountdown", static_cast<long long>(match.BugCountdown));
  w.BeginArray("players");
  // Players are written in index order, 0 then 1.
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
    w.Value("fallInterval", N(p.fallInterval));
    w.Value("spawnRow", N(p.spawnRow));
    w.Value("descentRows", N(p.descentRows));
    w.Value("suicides", N(p.suicides));
    w.Value("pendingSuicides", N(p.pendingSuicides));
    w.Value("skullKills", N(p.skullKills));
    w.Value("oneUps", N(p.oneUps));
    w.Value("dollarRowCount", N(p.dollarRowCount));
    w.Value("dollarShuffleTimer", N(p.dollarShuffleTimer));
    w.Value("pendingIgnitions", N(p.pendingIgnitions));
    w.BeginArray("dollarRows");
    // Lists the row numbers whose flag is set. For example, flags on rows 10 and 14 give [10,14],
    // and no flags give an empty array.
    for (int y = 0; y < 24; ++y)
      if (p.dollarRows[y]) w.Value(nullptr, N(y));
    w.EndArray();
    // Starting at skullCount + 1 skips index 0, so the kPlayRows entries are rows 1..kPlayRows.
    w.Numbers("skullCount", p.skullCount + 1, kPlayRows);
    AppendPenalties(w, p);
    AppendExplosion(w, p);
    AppendLastScore(w, match.lastScore[i]);
    w.BeginArray("display");
    // All kFieldRows rows are written from row 0, including rows outside the play area.
    for (int y = 0; y < kFieldRows; ++y) w.Value(nullptr, DisplayRow(p, y));
    w.EndArray();
    w.EndObject();
  }
  w.EndArray();
}
