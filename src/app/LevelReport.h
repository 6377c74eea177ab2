#pragma once
// A level's course as lines of text, for headless runs: the level starting,
// each wave beginning ("Wave 1/3 begins: 8 enemies") and cleared ("Wave 1/3
// cleared"), the shield each time its durability drops past another quarter
// ("Shield at 74%"), and the outcome ("Level 1 cleared", "Level 1 failed: the
// shield broke", "Level 1 failed: an enemy reached the wall"). One line per
// event, nothing per frame; an outcome is reported once per attempt.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Plumeward {

class LevelReport : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  using Printer = std::function<void(const std::string&)>;

  explicit LevelReport(Printer print) : m_print(std::move(print)) {}

  // The attempt under way has been won or lost.
  bool decided() const { return m_decided; }

  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void RegisterEvents() override;
  void UnregisterEvents() override;

 private:
  void OnStarting(const Engine::Payload& payload);
  void OnWaveBegin(const Engine::Payload& payload);
  void OnWavePassed(const Engine::Payload& payload);
  void OnShieldHit(const Engine::Payload&);
  void OnShieldRestored(const Engine::Payload&) { m_shieldQuarters = 4; }
  void OnCompleted(const Engine::Payload&);
  void OnGameover(const Engine::Payload&);
  void Decide(const std::string& outcome);

  Printer m_print;
  int m_level = 0;  // 1-based, read when the level starts
  int m_shieldQuarters = 4;  // quarters of durability above which the shield still stands
  bool m_decided = false;
  ActionEventDispatcher::EventHandler m_OnStarting{this, &LevelReport::OnStarting};
  ActionEventDispatcher::EventHandler m_OnWaveBegin{this, &LevelReport::OnWaveBegin};
  ActionEventDispatcher::EventHandler m_OnWavePassed{this, &LevelReport::OnWavePassed};
  ActionEventDispatcher::EventHandler m_OnShieldHit{this, &LevelReport::OnShieldHit};
  ActionEventDispatcher::EventHandler m_OnShieldRestored{this, &LevelReport::OnShieldRestored};
  ActionEventDispatcher::EventHandler m_OnCompleted{this, &LevelReport::OnCompleted};
  ActionEventDispatcher::EventHandler m_OnGameover{this, &LevelReport::OnGameover};
};

}  // namespace Tavrin::Plumeward
