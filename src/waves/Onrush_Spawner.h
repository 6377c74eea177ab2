#pragma once
// One step of a wave: what to spawn and how long to wait.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/assets/AssetCheck.h"
#include "waves/Onrush_EnemySet.h"
#include "waves/Onrush_SpawnerType.h"

namespace Tavrin::Onrush {

struct Onrush_Spawner {
  Onrush_SpawnerType type = Onrush_SpawnerType::SINGLE;
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 7> kOptionalKeys{{"enemyPoolKey", "enemySet", "randomEnemy", "totalEnemy", "randomTime", "timeSpawn", "timeRange"}};
  std::string enemyPoolKey;  // spawned when randomEnemy is false
  Onrush_EnemySet enemySet;  // drawn from when randomEnemy is true
  bool randomEnemy = false;
  int totalEnemy = 0;  // enemies of a BUNDLE; other types ignore it
  bool randomTime = false;
  float timeSpawn = 0;                     // seconds, when randomTime is false
  std::pair<float, float> timeRange{0, 0};  // seconds, [first, second], when randomTime is true

  // Seconds to wait: a fresh draw from timeRange (both ends included) on every call
  // when randomTime, else timeSpawn.
  float GetTimeSpawn() const;

  template <class V>
  void Visit(V& v) {
    v("type", type);
    v("enemyPoolKey", enemyPoolKey);
    v("enemySet", enemySet);
    v("randomEnemy", randomEnemy);
    v("totalEnemy", totalEnemy);
    v("randomTime", randomTime);
    v("timeSpawn", timeSpawn);
    v("timeRange", timeRange);
  }
  // Checks only what its type reads: the enemy for SINGLE and BUNDLE, the count
  // for BUNDLE, the wait for BUNDLE and DELAY.
  void Validate(const Plumeward::AssetCheck& check, const std::vector<std::string>& enemyKeys) const;
};

}  // namespace Tavrin::Onrush
