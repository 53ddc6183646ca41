// Lives: a field's death and its ten-second animation, the life check with
// its revival of players below zero, the one-up, and the blinking lives row.
#include "match/match.h"
#include "match/player.h"

namespace {
// At kFrameStepMs per frame, the ten seconds last 600 DyingStep calls, and the picture is chosen
// from the time left.
constexpr long double kDyingMs = 10000.0L;
constexpr long double kDyingBlinkMs = 50.0L;
constexpr long double kLivesBlinkMs = 100.0L / 3.0L;
// Counted down once per BlinkStep call, so the lives row blinks for 200 frames.
constexpr uint8_t kLivesBlinkFrames = 200;

// Repaints the playing area for one moment of the dying animation.
void PaintDyingField(TPlayer& p, uint8_t occupiedCode, bool paintOccupied, uint8_t emptyCode) {
  // Only columns 1..width and rows 1..kPlayRows are touched. Empty cells always take emptyCode,
  // and occupied cells change only when paintOccupied is set.
  for (int x = 1; x <= p.width; ++x)
    for (int y = 1; y <= kPlayRows; ++y) {
      int c = CellAt(x, y);
      if (p.collision[c]) {
        if (paintOccupied) p.display[c] = occupiedCode;
      } else {
        p.display[c] = emptyCode;
      }
    }
}
}  // namespace

void TMatch::Die(int i) {
  TPlayer& p = P(i);
  StopSound("pinch");
  PlaySound("dead");
  lastScore[i].perfect = 0;
  ++lastScore[i].deaths;
  if (!NetGame) TellOpponentsOfDeath(i);
  p.phase = phDying;
  p.alive = 0;
  // Because the blink flag starts at 1, the first toggle, 50 ms in, paints the empty cells
  // cellEmpty.
  p.dyingTimer = kDyingMs;
  p.dyingBlinkTimer = kDyingBlinkMs;
  p.dyingBlink = 1;
  // Below zero the player is revived much as in LifeCheck. For example, if the opponent holds 2
  // lives the player gets 3, and DyingStep's decrement leaves 2. Pending suicides are dropped here
  // rather than added to `suicides`.
  if (p.lives < 0) {
    p.lives = Opp(i).lives + 1;
    p.pendingSuicides = 0;
    ++p.oneUps;
    drawInfo.player[i].lives = true;
  } else {
    p.suicides += p.pendingSuicides;
    p.pendingSuicides = 0;
  }
  // Under the dark penalty, the stack and the falling block's cells turn grey. Block cells outside
  // the whole field grid are skipped.
  if (IsPenaltyActive(i, slotKura)) {
    // The dark field shows its stack at last, in grey.
    for (int x = 1; x <= p.width; ++x)
      for (int y = 1; y <= kPlayRows; ++y)
        if (p.collision[CellAt(x, y)]) p.display[CellAt(x, y)] = cellGrey;
    for (const TBlockCell& c : p.Cells()) {
      int X = p.x + c.cx, Y = p.y + c.cy;
      if (X >= 0 && X < kFieldCols && Y >= 0 && Y < kFieldRows) p.display[CellAt(X, Y)] = cellGrey;
    }
    DeactivatePenalty(i, slotKura);
  }
  // blastsLeft stays 255 until the animation reaches its 3000–3500 ms stretch, where DyingStep
  // sets it to 0.
  if (p.explosion.active) p.explosion.blastsLeft = 255;
}

void TMatch::DyingStep(int i) {
  TPlayer& p = P(i);
  p.dyingTimer -= kFrameStepMs;
  p.dyingBlinkTimer -= kFrameStepMs;
  // After the full ten seconds, the timer is rearmed and one life is taken. The field is reset
  // only while lives remain, so with 1 life the decrement leaves 0 and the player's match ends.
  if (p.dyingTimer < 0.0L) {
    p.dyingTimer = kDyingMs;
    --p.lives;
    p.shownLives = static_cast<uint8_t>(p.lives);
    drawInfo.player[i].lives = true;
    if (p.lives > 0)
      ResetField(i);
    else
      EndPlayerMatch(i);
    return;
  }
  const long double t = p.dyingTimer;
  // From 10000 down to 4000 ms the empty cells flash. Four 500 ms steps then repaint occupied
  // cells with cellFading1..4, and under 2000 ms the whole play area is empty.
  if (t >= 4000.0L) {
    // Six seconds of a flashing field.
    if (p.dyingBlinkTimer < 0.0L) {
      if (p.dyingBlink) {
        PaintDyingField(p, 0, false, cellEmpty);
        p.dyingBlink = 0;
      } else {
        PaintDyingField(p, 0, false, cellDyingFlash);
        p.dyingBlink = 1;
      }
      p.dyingBlinkTimer = kDyingBlinkMs;
    }
  } else if (t >= 3500.0L) {
    PaintDyingField(p, cellFading1, true, cellEmpty);
  } else if (t >= 3000.0L) {
    PaintDyingField(p, cellFading2, true, cellEmpty);
    p.explosion.blastsLeft = 0;
  } else if (t >= 2500.0L) {
    PaintDyingField(p, cellFading3, true, cellEmpty);
  } else if (t >= 2000.0L) {
    PaintDyingField(p, cellFading4, true, cellEmpty);
  } else {
    for (int x = 1; x <= p.width; ++x)
      for (int y = 1; y <= kPlayRows; ++y) p.display[CellAt(x, y)] = cellEmpty;
  }
  // A field redraw is requested every frame, including flash frames where nothing was repainted.
  drawInfo.FieldChanged(i);
}

// Below zero, the player comes back with one life more than the opponent, the revival is counted
// in oneUps and negativeLives, and false keeps the match going. At zero or above, pending suicides
// are booked and the result is true.
bool TMatch::LifeCheck(int i) {
  TPlayer& p = P(i);
  bool result;
  if (p.lives < 0) {
    // Below zero: back with one life more than the opponent.
    p.lives = Opp(i).lives + 1;
    ++p.oneUps;
    p.pendingSuicides = 0;
    ++lastScore[i].negativeLives;
    result = false;
  } else {
    p.suicides += p.pendingSuicides;
    p.pendingSuicides = 0;
    result = true;
  }
  p.shownLives = static_cast<uint8_t>(p.lives);
  drawInfo.player[i].lives = true;
  return result;
}

void TMatch::OneUp(int i) {
  TPlayer& p = P(i);
  if (BugMode() && Opp(i).phase == phDying) return;
  p.oneUpMarker = 1;
  ++p.oneUps;
  // The blink starts before the increment, so savedLives holds the old count. With 2 lives, the
  // row blinks 2 and shows 3 only when the blink ends.
  StartLivesBlink(i);
  ++p.lives;
  drawInfo.player[i].lives = true;
}

void TMatch::StartLivesBlink(int i) {
  TPlayer& p = P(i);
  // A running blink is neither restarted nor lengthened, and savedLives keeps its first value.
  if (p.livesBlinking) return;
  p.savedLives = static_cast<uint8_t>(p.lives);
  p.livesBlinking = 1;
  p.blinkCounter = kLivesBlinkFrames;
  p.blinkTimer = kLivesBlinkMs;
}

void TMatch::BlinkStep(int i) {
  TPlayer& p = P(i);
  drawInfo.player[i].lives = true;
  p.blinkTimer -= kFrameStepMs;
  if (p.blinkTimer < 0.0L) {
    p.blinkTimer = kLivesBlinkMs;
    // The row alternates between 0 and the saved count.
    if (p.livesVisible) {
      p.livesVisible = 0;
      p.shownLives = 0;
    } else {
      p.livesVisible = 1;
      p.shownLives = p.savedLives;
    }
  }
  // After 200 calls the row shows the real count and the flags clear. PlayersFrame then stops
  // calling this and can run its life check again.
  if (--p.blinkCounter == 0) {
    p.savedLives = 0;
    p.shownLives = static_cast<uint8_t>(p.lives);
    p.livesBlinking = 0;
    p.oneUpMarker = 0;
  }
}
