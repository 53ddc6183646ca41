// tq_headless: runs the game with no window, no audio device and a virtual
// clock, driven by a script of commands (see the README).
//   tq_headless [--dir PROGRAM_FOLDER] [--seed N] [SCRIPT]
#include <fstream>
#include <iostream>
#include <string>

#include "app/headless_game.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  std::string dir, script;
  uint32_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (a == "--seed" && i + 1 < argc) {
      seed = static_cast<uint32_t>(std::stoul(argv[++i]));
    } else if (a == "--help" || a == "-h") {
      std::cout << "usage: tq_headless [--dir PROGRAM_FOLDER] [--seed N] [SCRIPT]\n";
      return 0;
    } else {
      script = a;
    }
  }
  if (dir.empty()) {
    // Beside the build's program folder by default.
    dir = ExecutableDir() + "TorquaneX/";
    if (!FileExists(dir + "Blocks.bmp")) dir = ExecutableDir();
  }
  std::ifstream file;
  if (!script.empty() && script != "-") {
    file.open(script);
    if (!file) {
      std::cerr << "cannot open " << script << "\n";
      return 2;
    }
  }
  std::istream& in = script.empty() || script == "-" ? std::cin : file;

  THeadlessGame game(dir, seed);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line == "quit") break;
    std::string error;
    if (!game.RunCommand(line, std::cout, error)) {
      std::cerr << "line " << lineNo << ": " << error << "\n";
      return 2;
    }
    if (game.form->Terminated()) break;
  }
  return 0;
}
