#include "engine/log/Log.h"

#include <algorithm>

namespace Tavrin::Engine {
namespace {

struct SinkEntry {
  int id;
  LogLevel minLevel;
  Log::Sink sink;
};

struct SinkTable {
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  int lowest = 3;  // the lowest level any sink wants; 3 = none

  void Recompute() {
    lowest = 3;
    for (const auto& s : sinks) lowest = std::min(lowest, static_cast<int>(s.minLevel));
  }
};

SinkTable& Table() {
  static SinkTable table;
  return table;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

int Log::AddSink(LogLevel minLevel, Sink sink) {
  auto& t = Table();
  int id = t.nextId++;
  t.sinks.push_back({id, minLevel, std::move(sink)});
  t.Recompute();
  return id;
}

void Log::RemoveSink(int id) {
  auto& t = Table();
  std::erase_if(t.sinks, [id](const SinkEntry& s) { return s.id == id; });
  t.Recompute();
}

bool Log::Wants(LogLevel level) { return static_cast<int>(level) >= Table().lowest; }

void Log::Write(LogLevel level, const std::string& line) {
  // A sink may add or remove sinks; deliver to the ones present at the start.
  auto& t = Table();
  for (size_t i = 0; i < t.sinks.size(); ++i) {
    if (level >= t.sinks[i].minLevel) t.sinks[i].sink(level, line);
  }
}

LogCapture::LogCapture(LogLevel minLevel)
    : m_sink(Log::AddSink(minLevel, [this](LogLevel level, const std::string& text) {
        m_lines.push_back({level, text});
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(m_sink); }

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  out.reserve(m_lines.size());
  for (const auto& l : m_lines) out.push_back(l.text);
  return out;
}

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& l) { return l.text == text; });
}

bool LogCapture::ContainsSubstring(std::string_view part) const {
  return std::any_of(m_lines.begin(), m_lines.end(),
                     [&](const Line& l) { return l.text.find(part) != std::string::npos; });
}

}  // namespace Tavrin::Engine
