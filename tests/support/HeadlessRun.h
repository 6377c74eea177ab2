#pragma once
// The game binary run headless on a data folder of its own: its exit code and
// what it printed on standard output, line by line.
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace Tavrin::Testing {

struct HeadlessRun {
  int code = -1;
  std::vector<std::string> lines;
  bool Has(const std::string& part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

// `environment` goes before the command ("NAME=value ..."); the store is kept
// in `data` for the caller to read.
inline HeadlessRun RunHeadless(const std::string& options, const TempDir& data, const std::string& environment = "") {
  const std::string command = environment + " \"" + std::string(PLUMEWARD_BINARY) + "\" --headless --data-dir \"" +
                              data.Path().string() + "\" " + options + " 2>/dev/null";
  HeadlessRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string out;
  char buffer[512];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  return run;
}

inline HeadlessRun RunHeadless(const std::string& options) {
  TempDir data;
  return RunHeadless(options, data);
}

}  // namespace Tavrin::Testing
