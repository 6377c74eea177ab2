#pragma once
// One level's outcome as a line of JSON, for the autoplay bot's headless runs:
//   {"level":1,"won":true,"seconds":83.2,"wavesCleared":2,"kills":11,
//    "coinsEarned":240,"coinsSpent":300,"shieldLeft":0.62,"firstWaveLost":0,
//    "coins":240,"profile":"skilled","seed":7}
// seconds is game time from the level's start to its outcome; coins are the
// record's rises and falls sampled once a frame, so every source and sink
// counts, from the start until the line is taken (a bonus claimed after the
// outcome counts when the line is taken after it); shieldLeft is the
// durability rate at the outcome; firstWaveLost is the wave (from 1) the
// level was lost in, 0 for a win; coins is the record's coins when the line
// was taken. Each start begins the figures afresh; the first outcome of an
// attempt freezes all but the coins.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Plumeward {

class LevelSummary : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  LevelSummary(std::string profile, uint64_t seed) : m_profile(std::move(profile)), m_seed(seed) {}

  // The next start counts the coins from `coins` instead of the record's
  // coins then, so what was spent before it (between levels) counts too.
  void OpenWith(long long coins) { m_openingCoins = coins; }

  bool decided() const { return m_decided; }
  // The record's coins at the last sample.
  long long coins() const { return m_lastCoins; }
  // The attempt's line has been taken: its coins stop counting.
  bool taken() const { return m_taken; }
  std::string JsonLine() const;
  // The line, once per attempt: later coins count toward no line.
  std::string TakeLine();

  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void LateUpdate() override { SampleCoins(); }
  void RegisterEvents() override;
  void UnregisterEvents() override;

 private:
  void OnStarting(const Engine::Payload&);
  void OnWavePassed(const Engine::Payload&);
  void OnEnemyDie(const Engine::Payload&);
  void OnCompleted(const Engine::Payload&) { Decide(true); }
  void OnGameover(const Engine::Payload&) { Decide(false); }
  void Decide(bool won);
  void SampleCoins();

  std::string m_profile;
  uint64_t m_seed = 0;
  int m_level = 0;
  bool m_started = false;
  bool m_decided = false;
  bool m_won = false;
  bool m_taken = false;
  int m_waveLost = 0;
  double m_startTime = 0, m_seconds = 0;
  int m_waves = 0, m_kills = 0;
  long long m_lastCoins = 0, m_earned = 0, m_spent = 0;
  std::optional<long long> m_openingCoins;
  float m_shieldLeft = 0;
  ActionEventDispatcher::EventHandler m_OnStarting{this, &LevelSummary::OnStarting};
  ActionEventDispatcher::EventHandler m_OnWavePassed{this, &LevelSummary::OnWavePassed};
  ActionEventDispatcher::EventHandler m_OnEnemyDie{this, &LevelSummary::OnEnemyDie};
  ActionEventDispatcher::EventHandler m_OnCompleted{this, &LevelSummary::OnCompleted};
  ActionEventDispatcher::EventHandler m_OnGameover{this, &LevelSummary::OnGameover};
};

}  // namespace Tavrin::Plumeward
