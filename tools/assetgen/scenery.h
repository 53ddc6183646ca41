// Reusable pieces of scenery for the background pictures.
#pragma once
#include <vector>

#include "canvas.h"
#include "random.h"

// Scattered stars between rows y0 and y1, thinning out towards y1; a few bright ones twinkle.
void PaintStars(TCanvas& canvas, TRandom& rng, int count, int y0, int y1, double brightness);

struct TSkylineStyle {
  int baseY = 480;  // the street line: buildings stand on it
  int minHeight = 40, maxHeight = 120;
  int minWidth = 24, maxWidth = 60;
  TColorF body, edge;      // silhouette and its lit rim
  TColorF window;          // colour of a lit window
  double litChance = 0.2;  // share of windows that are lit
};
void PaintSkyline(TCanvas& canvas, TRandom& rng, const TSkylineStyle& style);

// A glassy falling-block piece: cells given as (column, row) offsets, `cell` pixels each.
struct TCellOffset {
  int col = 0, row = 0;
};
void PaintGlassPiece(TCanvas& canvas, double x, double y, double cell,
                     const std::vector<TCellOffset>& cells, TColorF colour, double alpha);

// Soft out-of-focus discs of light.
void PaintBokeh(TCanvas& canvas, TRandom& rng, int count, double minRadius, double maxRadius,
                TColorF colour, double alpha);
