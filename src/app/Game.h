#pragma once
#include "app/CommandLine.h"

namespace Tavrin::Plumeward {

// Runs the game as the command line asks; returns the process exit code.
int RunGame(const CommandLine& options);

}  // namespace Tavrin::Plumeward
