// Where a clear turns into attacks, skull rows settle, `$` marks are placed
// and the Tetris stock is spent. They arrive with the attacks; until then
// they do nothing (the caller has already taken the stock).
#include "match/match.h"

void TMatch::IgniteStep(int) {}
void TMatch::SettleSkullRows(int, int) {}
void TMatch::IgniteClearedDollarRows(int) {}
void TMatch::LineAttack(int, int) {}
void TMatch::PlaceDollarMarks(int) {}
void TMatch::ResetDollarMarks(int) {}
void TMatch::AddDollarMarks(int) {}
void TMatch::SendSkull(int) {}
void TMatch::TakeBlock(int) {}
