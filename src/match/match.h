// One match between the two players: their fields, the shared redraw
// requests and the per-match flags. The main window owns one TMatch and runs
// its frames while the game is in play.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frontend/settings.h"
#include "frontend/sounds.h"
#include "match/blocks.h"
#include "match/draw_info.h"
#include "match/last_score.h"
#include "match/penalty_slots.h"
#include "match/random.h"

class TPlayer;

// What the match needs from the main window.
struct TMatchHost {
  TRandom& rng;
  TSettings& settings;
  TGameSounds& sounds;
  uint8_t& gameState;
};

// A logic frame lasts 50/3 ms (sixty a second): the frame clock and every
// extended-precision timer count in this step; integer timers count 17 ms.
inline constexpr long double kFrameStepMs = 50.0L / 3.0L;
inline constexpr int32_t kFrameStepIntMs = 17;
inline constexpr int32_t kFallIntervalMs = 3000;
inline constexpr int kLineQuota = 25;

class TMatch {
 public:
  explicit TMatch(TMatchHost host);
  ~TMatch();

  TMatchHost host;
  std::array<std::unique_ptr<TPlayer>, 2> Players;
  static constexpr uint8_t HighestPlayer = 1;

  bool NetGame = false;
  uint8_t gameSetRequest[2] = {0, 0};
  int8_t BugCountdown = -1;
  bool SharedSeedMode = false;
  int32_t bugKillCount = 0;  // kills of a dying opponent within one clear (bug mode)
  bool setUp = false;        // a match has been set up; until then frames do nothing

  TBlockTable blocks;
  TDrawInfo drawInfo;
  std::array<TLastScore, 2> lastScore;

  // Services of the main window; any of them may be left empty.
  std::function<void()> onPause;                     // Space in play
  std::function<void()> onMarkReplay;                // "1" in play
  std::function<void()> onCreateReplayFile;          // match set-up with replay recording on
  std::function<int(const std::string&)> nameWidth;  // pixel width of a name at size 16

  // The players' part of one logic frame: player 0, then player 1.
  void PlayersFrame();
  // Per-player reset and new fields before the first life.
  void SetupMatch();
  // Ask the renderer to repaint everything of both players.
  void RequestFullRedraw();

  TPlayer& P(int i) { return *Players[i]; }
  TPlayer& Opp(int i) { return *Players[1 - i]; }

  // Fields and falling blocks.
  void StartMatchLayout();
  void ResetField(int i);
  void Spawn(int i);
  void RebuildNextBox(int i);  // the next box from the next kind and rotation
  bool Fits(int i, int dx, int dy);
  void Move(int i, int dx, int dy);
  void Rotate(int i);
  // The box row where a hard drop stops; hit tells whether a bomb is reached.
  int LandingRow(int i, bool& hit);
  void HardDrop(int i);
  void StartHardDropSlide(int i, int distance);
  void StartPlainSlide(int i, int dx, int dy);
  void SlideStep(int i);
  void Lock(int i);
  void InputStep(int i);
  void FallingStep(int i);
  // Column tops, row fill counts, bomb tops and skull counts from the grids.
  void RecomputeSummaries(int i);
  void RecomputeRowFill(int i);
  void RecomputeColumnTops(int i);
  void RecomputeSkullCount(int i);

  // Clears, scoring and lives.
  bool LineCheck(int i);
  void LineClear(int i);
  void LineClearStep(int i);
  void FieldClear(int i, int overshoot);
  void FieldClearStep(int i);
  void Score(int i, int kind, int amount);
  void Die(int i);
  void DyingStep(int i);
  bool LifeCheck(int i);
  void OneUp(int i);
  void StartLivesBlink(int i);
  void BlinkStep(int i);
  // One penalty slot 0..11 of player i, chosen at random, starts on its next falling frame.
  void GiveRandomPenalty(int i);
  // Everything of one player on the play screen.
  void RequestPlayerRedraw(int i);

  // --- Penalties. ---
  void ResetPenalties(int i);
  bool IsPenaltyActive(int i, int slot) const;
  void MarkPenaltyStart(int i, int slot, int strength);  // runs on the next falling frame
  void StartPenalty(int i, int slot, int strength);      // at once
  void FinishPenalty(int i, int slot);
  void DeactivatePenalty(int i, int slot);
  void PenaltyLandingHook(int i);  // duration accounting when a block lands
  void PenaltyPassStep(int i);
  void PenaltyStartStep(int i);
  void GokyukeiDescended(int i, int rows);
  bool MushiLetsKeyThrough(int i);
  void KuraFrameStep(int i);
  void KuraPostMove(int i);  // the light follows a block that moved under it
  void PassOchi(int i);      // a Tetris hands the forced-drop penalty on
  void PochiAddDrop(int i);  // one more forced drop, started on the next falling frame
  // Moves the falling block left by the first of 0..9 columns where it fits;
  // the field dies when none does. False when it died.
  bool FitLeftOrDie(int i);
  // The narrowing wall at column width + 1 and everything right of it empty;
  // then the maps, the screen position and the redraw follow the new width.
  void BuildNarrowWall(int i);
  // Back to ten columns with the ordinary frame.
  void RestoreFullWidth(int i);
  // The field's screen position and derived maps after a width change.
  void WidthChanged(int i);
  // Penalty panel rows of both players need repainting.
  void PenaltyPanelsChanged();

  // --- Attacks, skulls and `$` marks. ---
  void IgniteStep(int i);
  void SettleSkullRows(int i, int rows);
  void IgniteClearedDollarRows(int i);
  void LineAttack(int i, int rows);  // player i attacks the opponent
  void PlaceDollarMarks(int i);      // scatter the marks and restart the shuffle timer
  void ResetDollarMarks(int i);      // back to one mark (the frame restarts the timer)
  void RenewDollarTimer(int i);
  void ScatterDollarMarks(int i);  // dollarRowCount marks on rows 10..23
  void AddDollarMarks(int i);
  void SendSkull(int i);
  void TakeBlock(int i);
  // One life less for player i through a skull row; the sound and statistics
  // are the caller's.
  void LoseLifeToSkull(int i);

  // --- Bombs and explosions. ---
  bool BombContact(int i, int boxX, int boxY);
  void LocateBombHit(int i);
  void MarkBombNeighbours(int i, int x, int y);
  void StartExplosion(int i);
  void ExplosionStep(int i);
  void RebuildBombMaps(int i);  // bombNeighbourMap and bomb tops
  void StartTouchingBombs(int i);
  // Columns 1..10, rows 1..23: where bombs, their neighbourhoods and fire lie.
  static bool InPlayArea(int x, int y) {
    return x >= 1 && x <= kPlayCols && y >= 1 && y <= kPlayRows;
  }

 private:
  void BlastCell(int i, int x, int y);          // fire on the cell until the cleanup
  bool FindBlastTarget(int i, int& x, int& y);  // the ring search around the centre
  void ThrowBlastedCell(int i, int x, int y);   // the cell's block lands on the opponent
  void EndSpreading(int i);
  void EndExplosion(int i);

 public:
  // --- Computer opponent. ---
  void OpponentStep(int i);
  void ResetPlanner(int i);
  void PlannerNewBlock(int i);
  void TellOpponentsOfDeath(int i);
  void PausePlanner(int i);  // an explosion runs on the computer's field
  void ResumePlanner(int i);

  // --- Network play. ---
  bool IsRemotePlayer(int i) const;
  void RemotePlayerStep(int i);

  // --- Match end: the player lost its last life or was asked to give up. ---
  void EndPlayerMatch(int i);

 private:
  void PostMoveChecks(int i);
  void HardDropLanding(int i);
  bool BugMode() const { return host.settings.Option(optBugMode); }
  void PlaySound(const std::string& name) { host.sounds.PlaySound(name); }
  void StopSound(const std::string& name) { host.sounds.StopSound(name); }
};
