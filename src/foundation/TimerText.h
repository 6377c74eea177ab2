#pragma once
// A countdown or count-up clock shown in the Text of its object, ticking once
// a second of game time.
#include "engine/core/Component.h"
#include "engine/core/Handler.h"
#include "engine/math/Vector.h"

namespace Tavrin {

class TimerText : public Engine::Component {
 public:
  Engine::Color normal = Engine::Color::White();
  Engine::Color timeOut = Engine::Color::Red();
  bool countUp = true;
  bool runOnStart = false;
  float timeValue = 0;  // seconds shown; whole seconds in practice
  int timeOutNotice = 5;
  bool showHour = false;
  bool showMinute = true;
  bool showSecond = true;
  Engine::Event<> OnCountDownComplete;
  Engine::Event<> OnCounting;

  bool isRunning() const { return m_isRunning; }

  // Starts the clock on host's routines (on this timer when host is null).
  void Run(Engine::Component* host = nullptr);
  void SetTime(float value);
  void AddTime(float seconds);
  void Stop();
  void Resume();
  void UpdateText();

  void Start() override;

 private:
  static Engine::Routine Clock(Engine::Ref<TimerText> self);

  bool m_isRunning = false;
  Engine::RoutineHandle m_clock;
  Engine::Ref<Engine::Component> m_clockHost;
};

}  // namespace Tavrin
