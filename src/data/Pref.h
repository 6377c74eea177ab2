#pragma once
// The game's preference keys over Engine::PlayerPrefs. A key's text is the name of
// its PrefKey value.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

enum class PrefKey { GameData = 0, IsFirstTime = 1, BestScore = 2, SpriteOrder = 3 };

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::PrefKey> {
  using E = Plumeward::PrefKey;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::GameData, "GameData"},
      {E::IsFirstTime, "IsFirstTime"},
      {E::BestScore, "BestScore"},
      {E::SpriteOrder, "SpriteOrder"},
  });
};

}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

// What a key of the store holds.
using StoredValue = std::variant<int, std::string>;

class Pref {
 public:
  // The saved player record's JSON text; empty when absent (or not a text).
  static std::string GameData();
  // What "GameData" holds when it is an integer, which this game never writes.
  static std::optional<int> GameDataNumber();
  static bool HasGameData();
  // False when the store could not be changed (already logged).
  static bool SetGameData(std::string_view json);
  // The record and the cleared first-run flag in one transaction: both or neither,
  // so the first-run grant can never be lost to a crash between two writes.
  static bool SetGameDataEndingFirstRun(std::string_view json);

  // Absent reads as true.
  static bool IsFirstTime();
  static bool HasIsFirstTime();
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

  // Keeps `value` (a "GameData" text, or whatever "GameData" held) under
  // "GameData.backup.<n>", n one past the last backup, so no backup is ever
  // replaced. `cause` is what made the copy necessary (the unreadable text, a
  // refused stat text with its place): a cause already backed up is not copied
  // again, so a fault seen at every start leaves one backup. Returns the key
  // holding the copy, or empty when the store refused (logged).
  static std::string BackUpGameData(const StoredValue& value, std::string_view cause);
  static std::string BackupKey(int n);
};

}  // namespace Tavrin::Plumeward
