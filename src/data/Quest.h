#pragma once
// A quest of the quest list: what to do, how much of it, and the coins paid on
// claim. Its progress lives in the player record's questStates, at the quest's id.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "data/assets/AssetCheck.h"
#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

enum class QuestType {
  LevelUnlock = 0,
  WarriorUnlock = 1,
  EnemyKill = 2,
  UseSkill = 3,
  UseBooster = 4,
  WavePassed = 5,
  UpgradeShield = 6,
  OpenChest = 7,
};

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::QuestType> {
  using E = Plumeward::QuestType;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::LevelUnlock, "LevelUnlock"},
      {E::WarriorUnlock, "WarriorUnlock"},
      {E::EnemyKill, "EnemyKill"},
      {E::UseSkill, "UseSkill"},
      {E::UseBooster, "UseBooster"},
      {E::WavePassed, "WavePassed"},
      {E::UpgradeShield, "UpgradeShield"},
      {E::OpenChest, "OpenChest"},
  });
};

}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class Quest {
 public:
  QuestType type = QuestType::LevelUnlock;
  int amountRequired = 0;
  int bonus = 0;  // coins paid on claim

  // The quest's index in the quest list, set at start-up (not authored).
  int Id() const { return m_id; }
  void SetId(int id) { m_id = id; }

  // The text of `type` with {0} replaced by amountRequired, e.g. "Kill 20 Enemies";
  // empty for a value that names no quest type.
  std::string GetQuestDesctiption(QuestType questType) const;

  // The player record's questStates entry `id` exists and has reached amountRequired.
  bool IsCompleted(int id) const;
  // The player record's questStates entry `id` exists and is claimed.
  bool IsClaimed(int id) const;

  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 0> kOptionalKeys{{}};
  template <class V>
  void Visit(V& v) {
    v("type", type);
    v("amountRequired", amountRequired);
    v("bonus", bonus);
  }
  void Validate(const AssetCheck& check) const;

 private:
  int m_id = 0;
};

}  // namespace Tavrin::Plumeward
