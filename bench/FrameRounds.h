#pragma once
// What the gameplay benches share: their "--name=N" options, medians of
// rounds, and the line that lists a run's heap allocations.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrin::Bench {

struct IntOption {
  std::string_view name;  // with its "=": "--frames="
  int* value;
  bool zeroAllowed = false;
};

// Reads every argument as one of `options`; false, saying so with `usage`, at
// the first that is not one or whose number is not positive.
inline bool ParseIntOptions(int argc, char** argv, std::initializer_list<IntOption> options, const char* usage) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    bool read = false;
    for (const IntOption& o : options) {
      if (a.substr(0, o.name.size()) != o.name) continue;
      *o.value = std::atoi(std::string(a.substr(o.name.size())).c_str());
      read = *o.value > 0 || (*o.value == 0 && o.zeroAllowed);
      break;
    }
    if (!read) {
      std::fprintf(stderr, "bad option '%s' (use %s)\n", argv[i], usage);
      return false;
    }
  }
  return true;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

inline double Micros(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// "  heap allocations per round of F frames: a b c (x per frame)"
inline void PrintAllocations(const std::vector<uint64_t>& perRound, int frames) {
  std::printf("  heap allocations per round of %d frames:", frames);
  uint64_t total = 0;
  for (uint64_t a : perRound) {
    std::printf(" %llu", static_cast<unsigned long long>(a));
    total += a;
  }
  std::printf(" (%.3f per frame)\n",
              perRound.empty() ? 0.0 : static_cast<double>(total) / (static_cast<double>(perRound.size()) * frames));
}

}  // namespace Tavrin::Bench
