/*
 * Parses the arguments and runs the game, exiting with 2 on a bad command line.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
  using namespace Tavrin::Plumeward;
  // Skips argv[0], the program name.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cl = ParseCommandLine(args, error);
  if (!cl) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (cl->help) {
    std::fputs(CommandLineUsage(), stdout);
    return 0;
  }
  return RunGame(*cl);
}
