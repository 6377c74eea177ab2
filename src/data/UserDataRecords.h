#pragma once
// The value records of the saved player record. Each lists its fields in Visit in
// the order they are stored, and keeps the keys it does not know (a newer build's)
// to write them back.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/json/Json.h"

namespace Tavrin::Plumeward {

enum class SkillCollectedType {
  FreezeAllEnemy = 0,
  RainOfFireball = 1,
  RainOfMissile = 2,
  ReduceHaftMovement = 3,
};

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::SkillCollectedType> {
  using E = Plumeward::SkillCollectedType;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::FreezeAllEnemy, "FreezeAllEnemy"},
      {E::RainOfFireball, "RainOfFireball"},
      {E::RainOfMissile, "RainOfMissile"},
      {E::ReduceHaftMovement, "ReduceHaftMovement"},
  });
};

}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

struct ItemStateUserData {
  bool isUnlocked = false;

  Engine::Json::UnknownFields unknownFields;

  template <class V>
  void Visit(V& v) {
    v("isUnlocked", isUnlocked);
  }
};

// stat: the JSON text of one stat record; empty until that record is first saved.
struct UpgradeableItemUserData : ItemStateUserData {
  std::string stat;

  template <class V>
  void Visit(V& v) {
    v("isUnlocked", isUnlocked);
    v("stat", stat);
  }
};

struct QuestUserData {
  int amount = 0;
  bool isClaimed = false;

  Engine::Json::UnknownFields unknownFields;

  template <class V>
  void Visit(V& v) {
    v("amount", amount);
    v("isClaimed", isClaimed);
  }
};

// bonusAmount: charges of that collected skill inside the chest.
struct SkillBonusUserData {
  SkillCollectedType type = SkillCollectedType::FreezeAllEnemy;
  int bonusAmount = 0;

  Engine::Json::UnknownFields unknownFields;

  template <class V>
  void Visit(V& v) {
    v("type", type);
    v("bonusAmount", bonusAmount);
  }
};

struct ChestUserData {
  int openPrice = 0;
  int coinsBonus = 0;
  std::vector<SkillBonusUserData> skillBonusList;

  Engine::Json::UnknownFields unknownFields;

  template <class V>
  void Visit(V& v) {
    v("openPrice", openPrice);
    v("coinsBonus", coinsBonus);
    v("skillBonusList", skillBonusList);
  }
};

struct SettingUserData {
  float musicVol = 0.3f;
  float soundVol = 1.0f;
  bool isUserRated = false;
  bool isAutoSpawnGun = false;

  Engine::Json::UnknownFields unknownFields;

  template <class V>
  void Visit(V& v) {
    v("musicVol", musicVol);
    v("soundVol", soundVol);
    v("isUserRated", isUserRated);
    v("isAutoSpawnGun", isAutoSpawnGun);
  }
};

// key: an action name followed by "_time"; value: a time stamp in seconds as decimal text.
class TimeActionUserData {
 public:
  TimeActionUserData(std::string key, std::string value)
      : key(std::move(key)), value(std::move(value)) {}

  std::string key;
  std::string value;
  Engine::Json::UnknownFields unknownFields;

  template <class V>
  void Visit(V& v) {
    v("key", key);
    v("value", value);
  }

 private:
  // A stamp always names its action; only the reader builds a blank one to fill in.
  friend class Engine::Json::detail::Reader;
  TimeActionUserData() = default;
};

}  // namespace Tavrin::Plumeward
