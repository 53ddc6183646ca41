// tq_assetgen OUTDIR: paints and synthesises every picture and sound the game loads.
#include <cstdio>

#include "asset_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tq_assetgen OUTDIR\n");
    return 2;
  }
  std::string error;
  if (!WriteAllAssets(argv[1], error)) {
    std::fprintf(stderr, "tq_assetgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
