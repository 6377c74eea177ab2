#pragma once
// The collected skills of the game, one per SkillCollectedType. The two rains
// (RainOfFireball, RainOfMissile) fire bullets and carry a RainOfBulletSO; the
// others a plain SkillCollectedSO.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/UserDataRecords.h"
#include "data/assets/AssetCheck.h"
#include "progression/RainOfBulletSO.h"
#include "progression/SkillCollectedSO.h"

namespace Tavrin::Plumeward {

// Authored flat: the asset's fields sit beside the type.
struct SkillCollectedEntry {
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 0> kOptionalKeys{{}};
  SkillCollectedType type = SkillCollectedType::FreezeAllEnemy;
  SkillCollectedSO skillStat;

  template <class V>
  void Visit(V& v) {
    v("type", type);
    skillStat.Visit(v);
  }
};

struct RainOfBulletEntry {
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 0> kOptionalKeys{{}};
  SkillCollectedType type = SkillCollectedType::RainOfFireball;
  RainOfBulletSO skillStat;

  template <class V>
  void Visit(V& v) {
    v("type", type);
    skillStat.Visit(v);
  }
};

class SkillCollectedTableSO {
 public:
  static constexpr std::string_view kFileName = "collected_skills.json";

  std::vector<SkillCollectedEntry> skills;
  std::vector<RainOfBulletEntry> rainOfBullets;

  static bool FiresBullets(SkillCollectedType type);
  // The stat of `type`, or null when the table has none.
  const SkillCollectedSO* GetSkillStat(SkillCollectedType type) const;

  template <class V>
  void Visit(V& v) {
    v("skills", skills);
    v("rainOfBullets", rainOfBullets);
  }
  // poolKeys: the pool keys a rain's bullets may be taken from.
  void Validate(const AssetCheck& check, const std::vector<std::string>& poolKeys) const;
};

}  // namespace Tavrin::Plumeward
