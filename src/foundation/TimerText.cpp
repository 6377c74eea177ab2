#include "foundation/TimerText.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/ui/Text.h"

namespace Tavrin {
namespace {

// Two digits, with a sign for negatives ("-01"), as a D2 format writes them.
void Append2(std::string& out, long long v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, v < 0 ? "-%02lld" : "%02lld", v < 0 ? -v : v);
  out += buf;
}

// Whole seconds of a time. From 2^62 seconds on (infinity included) the clock
// shows its largest reading of that sign, and zero for NaN: a float cast out
// of an integer's range is undefined.
long long WholeSeconds(float time) {
  constexpr float kLimit = 0x1p62f;
  constexpr long long kLargestReading = 24 * 3600 - 1;
  if (std::isnan(time)) return 0;
  if (time >= kLimit) return kLargestReading;
  if (time <= -kLimit) return -kLargestReading;
  return static_cast<long long>(time);
}

}  // namespace

void TimerText::Start() {
  UpdateText();
  if (runOnStart) Run();
}

void TimerText::Run(Engine::Component* host) {
  if (m_isRunning) return;
  m_isRunning = true;
  Engine::Component* on = host ? host : this;
  m_clockHost = on;
  m_clock = on->StartRoutine(Clock(this));
}

void TimerText::SetTime(float value) {
  timeValue = value < 0 ? 0 : value;
  UpdateText();
}

void TimerText::AddTime(float seconds) {
  timeValue += seconds;
  UpdateText();
}

void TimerText::Stop() {
  m_isRunning = false;
  if (Engine::Component* host = m_clockHost.Get()) host->StopRoutine(m_clock);
  m_clock = {};
}

void TimerText::Resume() {
  m_isRunning = true;
  m_clockHost = this;
  m_clock = StartRoutine(Clock(this));
}

Engine::Routine TimerText::Clock(Engine::Ref<TimerText> self) {
  // The routine may run on another component: the timer itself can go first.
  for (;;) {
    if (!self) co_return;
    if (!self->m_isRunning) {
      self->m_clock = {};
      self->OnCountDownComplete.Invoke();
      co_return;
    }
    self->UpdateText();
    co_await Engine::WaitSeconds{1.0f};
    if (!self) co_return;
    if (self->countUp) {
      self->timeValue += 1;
    } else if (self->timeValue == 0) {
      self->m_isRunning = false;
    } else {
      self->OnCounting.Invoke();
      if (!self) co_return;
      self->timeValue -= 1;
    }
  }
}

void TimerText::UpdateText() {
  const long long total = WholeSeconds(timeValue);
  long long hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
  std::string text;
  if (showMinute && showHour && showSecond) {
    Append2(text, hours), text += ':', Append2(text, minutes), text += ':', Append2(text, seconds);
  } else if (showMinute && showHour) {
    Append2(text, hours), text += ':', Append2(text, minutes);
  } else if (showMinute) {
    Append2(text, minutes), text += ':', Append2(text, seconds);
  } else {
    Append2(text, seconds);
  }
  if (auto* label = GetComponent<Engine::Text>()) {
    label->SetText(text);
    label->SetColor(timeValue > timeOutNotice ? normal : timeOut);
  }
}

}  // namespace Tavrin
