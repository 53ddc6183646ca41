// Penalties: handicaps one field carries. Every player owns one object of
// each of the 13 kinds for the whole run of the program; attacks only set
// flags on the opponent's objects, and the objects act on their own field
// during that player's frames. A timed penalty can be thrown back to the
// other field, adding its remaining duration to what that field carries.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

class TMatch;
class TPlayer;

class TPena {
 public:
  TPena(TMatch& match, int owner, int slot, std::string name)
      : form(match), owner(owner), slot(slot), name(std::move(name)) {}
  virtual ~TPena() = default;
  TPena(const TPena&) = delete;
  TPena& operator=(const TPena&) = delete;

  TMatch& form;
  const int owner;   // the player index this object belongs to
  const int slot;    // its place in the player's slot table
  std::string name;  // panel label; empty for the instant kinds
  uint8_t active = 0;
  uint8_t startPending = 0;  // Start runs on the owner's next falling frame
  uint8_t lit = 0;           // to be thrown to the opponent
  uint8_t duration = 0;      // units left; every addition saturates at 255
  uint8_t strength = 0;      // 0 random penalty, 1 line attack

  // Begin, or extend when already in force, on the own field.
  virtual void Start(int i, int strength) = 0;
  // End on the own field.
  virtual void Finish(int i);
  // Move to the opponent's field.
  virtual void PassOn(int i) = 0;

 protected:
  TPlayer& Me(int i);
  TPlayer& Them(int i);
  uint32_t Random(uint32_t n);
  void AddDuration(int amount);
  // Finish for the kinds with a duration: the panel, then the flags (never lit).
  void FinishTimed(int i);
  // The common tail of throwing a timed penalty: the opponent's object takes
  // the summed duration; `holderFinishesFirst` is false only for the rest break.
  void HandOver(int i, int total, bool holderFinishesFirst = true);
  TPena& Theirs(int i);
  // The duration a throw leaves on the opponent: ours plus theirs, or plus
  // a small random amount when it carries nothing of this kind yet.
  int PassedDuration(int i, int freshRange);
  // A timed start: fresh or extension, then the random units for `strength`.
  // Returns whether the penalty was already in force.
  bool StartTimed(int strength, int range0, int range1, int range2);
};

// Instant kinds: they act once on the falling block and are gone.
class TPenaBlockChange : public TPena {
 public:
  using TPena::TPena;
  void Start(int i, int strength) override;
  void PassOn(int) override {}
};

class TPenaMove : public TPena {
 public:
  using TPena::TPena;
  int32_t shift = 0;  // columns, signed
  void Start(int i, int strength) override;
  void PassOn(int) override {}
};

class TPenaRotate : public TPena {
 public:
  using TPena::TPena;
  void Start(int i, int strength) override;
  void PassOn(int) override {}
};

class TDance : public TPena {
 public:
  using TPena::TPena;
  void Start(int i, int strength) override;
  void PassOn(int) override {}
};

// Forced hard drops, one a frame.
class TPochi : public TPena {
 public:
  using TPena::TPena;
  int32_t dropsLeft = 0;
  void Start(int i, int strength) override;
  void PassOn(int) override {}
};

// A block that sinks more than three rows below the spawn row is dropped.
class TOchi : public TPena {
 public:
  using TPena::TPena;
  void Start(int i, int strength) override;
  void Finish(int i) override;
  void PassOn(int i) override;
};

// Blocks appear lower in the field.
class TChika : public TPena {
 public:
  using TPena::TPena;
  void Start(int i, int strength) override;
  void Finish(int i) override;
  void PassOn(int i) override;
};

// The field goes dark; a sweeping light shows one column's height.
class TKura : public TPena {
 public:
  using TPena::TPena;
  int8_t lightColumn = 1, lightRow = 0;
  int8_t prevColumn = 0, prevRow = 0;  // where the light was last drawn
  int8_t lightStep = 1;
  long double sweepTimer = 0.0L;  // ms
  void Start(int i, int strength) override;
  void Finish(int i) override;
  void PassOn(int i) override;
  // One frame of the sweep, and the light row under a block that moved.
  void FrameStep(int i);
  void UpdateLightRow(int i);
};

// The field narrows behind a temporary wall.
class TSema : public TPena {
 public:
  using TPena::TPena;
  void Start(int i, int strength) override;
  void Finish(int i) override;
  void PassOn(int i) override;
};

// Big blocks come more often.
class TDai : public TPena {
 public:
  using TPena::TPena;
  void Start(int i, int strength) override;
  void Finish(int i) override;
  void PassOn(int i) override;
};

// Some keys are swallowed.
class TMushi : public TPena {
 public:
  using TPena::TPena;
  uint8_t swallowRange = 0;
  uint8_t swallowLeft = 0;
  void Start(int i, int strength) override;
  void Finish(int i) override;
  void PassOn(int i) override;
  // Whether the next play key gets through.
  bool LetsKeyThrough();

 private:
  void DrawSwallow();
};

// Faster gravity.
class THaya : public TPena {
 public:
  using TPena::TPena;
  void Start(int i, int strength) override;
  void Finish(int i) override;
  void PassOn(int i) override;
};

// A rest break: only left, right and slow drop are accepted. It counts its
// duration down by the rows its blocks descend, at once.
class TGokyukei : public TPena {
 public:
  using TPena::TPena;
  int32_t restRows = 0;
  void Start(int i, int strength) override;
  void Finish(int i) override;
  void PassOn(int i) override;
  void Descended(int i, int rows);
};

// Makes the 13 objects of player i in slot order.
void CreatePenalties(TMatch& match, int i);
