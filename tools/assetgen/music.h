// The music: four seamless loops and the start-up jingle.
#pragma once
#include "synth.h"

TSignal ComposeMainMenu();  // menu music, 8 bars at 126 bpm (15.2 s), looped
TSignal ComposePlaying();   // in-game music, 8 bars at 150 bpm (12.8 s), looped
TSignal ComposeGameSet();   // results music, 4 bars at 126 bpm (7.6 s), looped
TSignal ComposePinch();     // danger pulse, 1 bar at 175 bpm (1.37 s), looped
TSignal ComposeOpening();   // title jingle, about 3.5 s, played once
