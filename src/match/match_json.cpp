// The players' part of the headless runner's state print.
#include "app/json_writer.h"
#include "match/match.h"
#include "match/player.h"

void AppendMatchJson(TJsonWriter& w, TMatch& match) {
  w.Value("sharedSeedMode", match.SharedSeedMode);
  w.Value("bugCountdown", static_cast<long long>(match.BugCountdown));
  w.BeginArray("players");
  for (auto& p : match.Players) {
    w.BeginObject();
    w.Value("playerKey", static_cast<long long>(p->PlayerKey));
    w.Value("isComputer", p->isComputer);
    w.EndObject();
  }
  w.EndArray();
}
