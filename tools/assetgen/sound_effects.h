// The short sound effects.
#pragma once
#include "synth.h"

TSignal ClearRowsSound(int rows);  // vanish1..4: rows 4 (biggest) .. 1 (smallest)
TSignal DropThud(int player);      // fall1 / fall2
TSignal DecideSound(int seat);     // define1 / define2
TSignal CursorBlip(int seat);      // select1 / select2
TSignal SkullHit();                // kill
TSignal FieldDies();               // dead
TSignal ExtraLife();               // oneup
TSignal QuotaFanfare();            // clear
TSignal MatchStart();              // gamestart
TSignal BombBlast(int variant);    // explosion1 / explosion2
TSignal Zap();                     // flash
TSignal Squeak();                  // kyu
TSignal Whoosh(int variant);       // MenuScroll1 / MenuScroll2
TSignal PenaltyBuzz();             // Pena1
TSignal ScoreChime();              // LScore
