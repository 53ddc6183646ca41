// Where the computer opponent is told about its field. It arrives with the
// opponent; until then a computer seat simply does nothing.
#include "match/match.h"

void TMatch::OpponentStep(int) {}
void TMatch::ResetPlanner(int) {}
void TMatch::PlannerNewBlock(int) {}
void TMatch::TellOpponentsOfDeath(int) {}
void TMatch::PausePlanner(int) {}
void TMatch::ResumePlanner(int) {}
