/*
 * Delivers log lines to registered sinks through one process-wide table, and lets a capture object
 * store them by registering itself as a sink. Adding or removing a sink copies the current list,
 * edits the copy and publishes it, which also refreshes the lowest level that Wants compares
 * against. Write walks the list that was current when it began.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <memory>

namespace Tavrin::Engine {
namespace {

struct SinkEntry {
  int id;
  LogLevel minLevel;
  Log::Sink sink;
  bool removed = false;
};

using SinkList = std::vector<std::shared_ptr<SinkEntry>>;

// Copy on write: a line in delivery holds the list it started with, so sinks
// added meanwhile wait for the next line and no entry in use is freed.
struct SinkTable {
  std::shared_ptr<const SinkList> sinks = std::make_shared<const SinkList>();
  int nextId = 1;
  int lowest = 3;  // the lowest level any sink wants; 3 = none

  void Publish(SinkList list) {
    lowest = 3;
    // Sinks at Warning (1) and Error (2) give 1, so Wants turns Info away; an empty list leaves 3,
    // above every level.
    for (const auto& s : list) lowest = std::min(lowest, static_cast<int>(s->minLevel));
    sinks = std::make_shared<const SinkList>(std::move(list));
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
  // Ids count up and are not handed out again on removal, so removing the same id twice finds
  // nothing the second time.
  int id = t.nextId++;
  SinkList list = *t.sinks;
  list.push_back(std::make_shared<SinkEntry>(SinkEntry{id, minLevel, std::move(sink)}));
  t.Publish(std::move(list));
  return id;
}

void Log::RemoveSink(int id) {
  auto& t = Table();
  SinkList list = *t.sinks;
  std::erase_if(list, [id](const std::shared_ptr<SinkEntry>& s) {
    if (s->id != id) return false;
    s->removed = true;  // a delivery under way skips it from now on
    return true;
  });
  t.Publish(std::move(list));
}

bool Log::Wants(LogLevel level) { return static_cast<int>(level) >= Table().lowest; }

void Log::Write(LogLevel level, const std::string& line) {
  // Holding this pointer keeps the list and its entries alive while a sink publishes a new one
  // from inside the loop.
  const std::shared_ptr<const SinkList> snapshot = Table().sinks;
  for (const auto& s : *snapshot)
    if (!s->removed && level >= s->minLevel) s->sink(level, line);
}

LogCapture::LogCapture(LogLevel minLevel)
    : m_sink(Log::AddSink(minLevel, [this](LogLevel level, const std::string& text) {
        m_lines.push_back({level, text});
      })) {}

// Runs before the members are destroyed, so the sink's captured this is no longer called once
// m_lines is gone.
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
