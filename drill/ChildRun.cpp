/*
 * Starts a program in a child process and kills it once enough modifications are reported in a
 * folder or time runs out. The watch is in place before the fork, so the child's first write
 * cannot slip past it. A loop then counts events, tests for the kill moment, checks whether the
 * child has ended and waits briefly for more.
 */
#include "ChildRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace Tavrin::Drill {
namespace {

using Clock = std::chrono::steady_clock;

class Inotify {
 public:
  explicit Inotify(const std::filesystem::path& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_fd >= 0) inotify_add_watch(m_fd, folder.c_str(), IN_MODIFY);
  }
  ~Inotify() {
    if (m_fd >= 0) close(m_fd);
  }
  // The descriptor has one owner; a copy would close it twice.
  Inotify(const Inotify&) = delete;
  Inotify& operator=(const Inotify&) = delete;

  int fd() const { return m_fd; }
  // Modifications delivered since the last call.
  int Drain() const {
    alignas(inotify_event) char buffer[4096];
    int count = 0;
    for (;;) {
      // The descriptor is non-blocking, so an empty queue makes read fail and ends the loop
      // instead of stalling.
      const ssize_t n = read(m_fd, buffer, sizeof buffer);
      if (n <= 0) return count;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->mask & IN_MODIFY) ++count;
        // Records vary in length: a fixed header, then `len` bytes of name.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  int m_fd;
};

pid_t Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int devNull = open("/dev/null", O_RDWR);
  if (devNull >= 0) {
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
  }
  execv(args[0], args.data());
  // Reached only if execv fails. _exit skips the parent's exit handlers and buffered output copied
  // by fork; the caller sees exit code 127.
  _exit(127);
}

}  // namespace

ChildOutcome RunAndKill(const std::vector<std::string>& argv, const std::filesystem::path& folder,
                        const KillMoment& moment, Micros limit) {
  ChildOutcome out;
  const Inotify watch(folder);
  if (watch.fd() < 0) return out;
  const auto start = Clock::now();
  const pid_t pid = Spawn(argv);
  if (pid < 0) return out;
  out.started = true;
  const Micros deadline = moment.afterWrites > 0 ? limit : std::min(limit, moment.afterTime);
  for (;;) {
    const int seen = watch.Drain();
    const auto elapsed = std::chrono::duration_cast<Micros>(Clock::now() - start);
    if (seen > 0 && out.writesSeen == 0) out.firstWrite = elapsed;
    if (seen > 0) out.lastWrite = elapsed;
    out.writesSeen += seen;
    // One drain can bring several events, so the count may jump past the target.
    if ((moment.afterWrites > 0 && out.writesSeen >= moment.afterWrites) || elapsed >= deadline) break;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      // Death by signal is told apart by adding 128: signal 11 gives 139.
      out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return out;
    }
    const Micros left = deadline - elapsed;
    // Short waits: a run that ends on its own is noticed soon.
    const auto wait = std::min<Micros>(left, Micros(2000));
    timespec timeout{0, static_cast<long>(wait.count()) * 1000};
    pollfd poll{watch.fd(), POLLIN, 0};
    ppoll(&poll, 1, &timeout, nullptr);
  }
  kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // The child may have ended just before the signal, so its status decides, not the fact that kill
  // was called.
  out.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (!out.killed) out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return out;
}

}  // namespace Tavrin::Drill
