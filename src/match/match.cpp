/*
 * Builds a match's players and their penalty objects, resets both for each new match, and runs the
 * players' share of every logic frame in index order. PlayersFrame does nothing until SetupMatch
 * has set `setUp`, so SetupMatch must run first. Each frame, a local player gets its computer and
 * input steps, then the dark-penalty and lives-blink steps, then the life and give-up checks, and
 * finally one step of its current phase. The redraw requests only set flags in `drawInfo` for the
 * renderer to act on.
 */
#include "match/match.h"

#include "match/player.h"

TMatch::TMatch(TMatchHost h) : host(h) {
  // The players must exist before CreatePenalties runs, because each penalty object reaches its
  // field through P(i).
  for (auto& p : Players) p = std::make_unique<TPlayer>();
  for (int i = 0; i <= HighestPlayer; ++i) CreatePenalties(*this, i);
}

TMatch::~TMatch() = default;

void TMatch::PlayersFrame() {
  if (!setUp) return;
  for (int i = 0; i <= HighestPlayer; ++i) {
    TPlayer& p = P(i);
    if (NetGame && IsRemotePlayer(i)) {
      RemotePlayerStep(i);
      continue;
    }
    if (p.isComputer) OpponentStep(i);
    InputStep(i);
    if (IsPenaltyActive(i, slotKura)) KuraFrameStep(i);
    if (p.livesBlinking) BlinkStep(i);
    // Exactly zero lives loses; below zero the life check revives the player.
    if (p.lives <= 0 && !p.livesBlinking && p.phase != phDying && LifeCheck(i)) EndPlayerMatch(i);
    if (gameSetRequest[i]) EndPlayerMatch(i);
    // When the shuffle timer drops below zero, the `$` marks go back to one and the timer is
    // renewed.
    if (p.dollarShuffleTimer < 0) {
      ResetDollarMarks(i);
      RenewDollarTimer(i);
      PlaySound("kyu");
    }
    if (p.explosion.active) ExplosionStep(i);
    switch (p.phase) {
      case phFalling:
        FallingStep(i);
        break;
      case phLineClear:
        LineClearStep(i);
        break;
      case phDying:
        DyingStep(i);
        break;
      case phFieldClear:
        FieldClearStep(i);
        break;
      case phSlide:
        SlideStep(i);
        break;
      case phGameOver:
      default:
        // Because this returns instead of breaking, a player in phGameOver stops the loop: if
        // player 0 is over, player 1 gets no step that frame.
        return;  // a finished match stops the frame for both players
    }
  }
}

void TMatch::SetupMatch() {
  host.sounds.StopAllSounds();
  for (int i = 0; i <= HighestPlayer; ++i) {
    gameSetRequest[i] = 0;
    lastScore[i].Clear();
  }
  // The replay file stores the generator's seed before any draw of the match.
  if (host.settings.Option(optReplay) && onCreateReplayFile) onCreateReplayFile();
  StartMatchLayout();
  for (int i = 0; i <= HighestPlayer; ++i) {
    TPlayer& p = P(i);
    p.lives = host.settings.LivesOption;
    DeactivatePenalty(i, slotOchi);
    DeactivatePenalty(i, slotSema);
    p.score = 0;
    p.PlayerKey = 0;
    if (p.isComputer) ResetPlanner(i);
    // The chained assignment sets all five counters to zero.
    p.tetrisCount = p.suicides = p.oneUps = p.skullKills = p.pendingSuicides = 0;
    drawInfo.player[i].lockedCells.clear();
    ResetField(i);
    ResetPenalties(i);
    drawInfo.player[i].penaltyPanel = true;
  }
  BugCountdown = -1;
  bugKillCount = 0;
  setUp = true;
}

void TMatch::RequestFullRedraw() {
  drawInfo.fullRedraw = true;
}

void TMatch::RequestPlayerRedraw(int i) {
  TPlayerDrawInfo& d = drawInfo.player[i];
  drawInfo.FieldChanged(i);
  drawInfo.ForgetDrawnBlock(i);
  // Sets every per-player panel flag, so the next box, counters, lives and penalty panel are all
  // repainted.
  d.nextBox = d.counters = d.lives = d.penaltyPanel = true;
}
