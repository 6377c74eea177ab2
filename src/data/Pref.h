#pragma once
// The game's preference keys over Engine::PlayerPrefs. A key's text is the name of
// its PrefKey value.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

enum class PrefKey { GameData = 0, IsFirstTime = 1, BestScore = 2, SpriteOrder = 3 };

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::PrefKey> {
  using E = Plumeward::PrefKey;
  static constexpr std::array<std::pair<E, std::string_view>, 4> entries{{
      {E::GameData, "GameData"},
      {E::IsFirstTime, "IsFirstTime"},
      {E::BestScore, "BestScore"},
      {E::SpriteOrder, "SpriteOrder"},
  }};
};

}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class Pref {
 public:
  // The saved player record's JSON text; empty when absent.
  static std::string GameData();
  // False when the store could not be changed (already logged).
  static bool SetGameData(std::string_view json);

  // Absent reads as true.
  static bool IsFirstTime();
  static void SetIsFirstTime(bool isFirstTime);

  // Absent reads as 0. The setter stores the value only over a lower or zero one.
  static int bestScore();
  static void SetBestScore(int score);

  // Absent reads as 0.
  static int SpriteOrder();
  static void SetSpriteOrder(int order);

  // Stored as the int 1 or 0; reads true exactly when the key holds 1.
  static void SetBool(std::string_view key, bool isOn);
  static bool GetBool(std::string_view key, bool defaultVal);

  // Keeps a "GameData" text under the first free key "GameData.backup.<n>" (n from
  // 1), so an older backup is never replaced; a text already kept there is not
  // copied again. Returns the key holding the text, or empty when the store refused.
  static std::string BackUpGameData(std::string_view json);
  static std::string BackupKey(int n);
};

}  // namespace Tavrin::Plumeward
