// Start-up: how long from process start until the Menu scene's first frame,
// headless, with every data asset loaded and validated and the player record
// loaded and written. It runs the game binary itself (fresh process each time)
// for 8 frames, the frame on which the Menu first runs, and reports the median
// wall time over the runs, for a first run (empty store: the first-run grant is
// written) and for a later run (the stored record is read and rewritten).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr const char* kFramesToMenu = "8";

double RunOnceMs(const std::string& dataDir) {
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    execl(PLUMEWARD_BINARY, PLUMEWARD_BINARY, "--headless", "--frames", kFramesToMenu, "--data-dir", dataDir.c_str(),
          "--seed", "1", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "the game failed (status %d)\n", status);
    std::exit(1);
  }
  return ms;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "plumeward-bench-startup";
  std::vector<double> first, later;
  for (int i = 0; i < kRuns; ++i) {
    fs::remove_all(root);
    fs::create_directories(root);
    first.push_back(RunOnceMs(root.string()));
    later.push_back(RunOnceMs(root.string()));
  }
  fs::remove_all(root);
  std::printf("bench_startup: process start to the Menu's first frame, headless, median of %d runs\n", kRuns);
  std::printf("  first run (empty store)  %.1f ms\n", Median(first));
  std::printf("  later run (stored save)  %.1f ms\n", Median(later));
  return 0;
}
