// Chunky geometric letters built from rounded boxes, rings and thick strokes, given as signed
// distances so they can be filled, outlined, bevelled and extruded at any size. Only the
// letters of the game's title are drawn: T o r q u a n e X and the space.
#pragma once
#include <string_view>

#include "paint.h"

struct TLetterMetrics {
  double baseline = 58;   // y of the baseline
  double capTop = 8;      // y of the top of capitals
  double xTop = 26;       // y of the top of small letters
  double descender = 70;  // y of the bottom of q
  double stroke = 11;     // stem thickness
};

// Width the letter takes up, before spacing.
double LetterWidth(char c);
// Extra space (negative to tuck in) between two neighbouring letters.
double LetterKerning(char left, char right);
// The letter with its left edge at x = left.
TDistance LetterShape(char c, double left, const TLetterMetrics& m);
// A whole line of letters with spacing `gap`, its left edge at `left`.
TDistance TextShape(std::string_view text, double left, double gap, const TLetterMetrics& m);
double TextWidth(std::string_view text, double gap);
