#pragma once
// The engine log: information, warning and error lines delivered to sinks.
// Formatting is skipped when no sink wants a line's level, so hot paths that log
// at information level cost nothing in a game that does not listen.
#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrin::Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

std::string_view LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  // Returns an id for RemoveSink. Sinks receive every line at or above minLevel.
  // A sink may add and remove sinks, itself included, while it hears a line:
  // the line goes to the sinks present when it was written, less any removed
  // since; a removed sink is never called again.
  static int AddSink(LogLevel minLevel, Sink sink);
  static void RemoveSink(int id);
  static bool Wants(LogLevel level);

  static void Write(LogLevel level, const std::string& line);

  template <class... Parts>
  static void Info(const Parts&... parts) { Emit(LogLevel::Info, parts...); }
  template <class... Parts>
  static void Warning(const Parts&... parts) { Emit(LogLevel::Warning, parts...); }
  template <class... Parts>
  static void Error(const Parts&... parts) { Emit(LogLevel::Error, parts...); }

 private:
  template <class... Parts>
  static void Emit(LogLevel level, const Parts&... parts) {
    if (!Wants(level)) return;
    std::string line;
    (Append(line, parts), ...);
    Write(level, line);
  }
  static void Append(std::string& out, std::string_view s) { out.append(s); }
  static void Append(std::string& out, const char* s) { out.append(s); }
  static void Append(std::string& out, const std::string& s) { out.append(s); }
  static void Append(std::string& out, char c) { out.push_back(c); }
  template <class N>
    requires std::is_integral_v<N>
  static void Append(std::string& out, N n) { out.append(std::to_string(n)); }
  // The shortest text that reads back as the same value: 0.5, not 0.500000.
  template <class N>
    requires std::is_floating_point_v<N>
  static void Append(std::string& out, N n) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, res.ptr);
  }
};

// Collects lines while alive; tests assert on the exact texts.
class LogCapture {
 public:
  explicit LogCapture(LogLevel minLevel = LogLevel::Info);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogLevel level;
    std::string text;
  };
  const std::vector<Line>& Lines() const { return m_lines; }
  std::vector<std::string> Texts() const;
  bool Contains(std::string_view text) const;
  bool ContainsSubstring(std::string_view part) const;
  void Clear() { m_lines.clear(); }

 private:
  int m_sink;
  std::vector<Line> m_lines;
};

}  // namespace Tavrin::Engine
