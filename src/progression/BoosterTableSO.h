#pragma once
// The boosters of the game, one per BoosterType: each with the name of its timed
// action (its start time is stored in the player record under actionName + "_time")
// and its BoosterSO.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/assets/AssetCheck.h"
#include "progression/BoosterSO.h"

namespace Tavrin::Plumeward {

// Authored flat: the asset's fields sit beside the type and the action name.
struct BoosterEntry {
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 0> kOptionalKeys{{}};
  BoosterType type = BoosterType::DOUBLE_GUN_DAMAGE;
  std::string actionName;
  BoosterSO stat;

  template <class V>
  void Visit(V& v) {
    v("type", type);
    v("actionName", actionName);
    stat.Visit(v);
  }
};

class BoosterTableSO {
 public:
  static constexpr std::string_view kFileName = "boosters.json";

  std::vector<BoosterEntry> boosters;  // the order of the HUD list

  template <class V>
  void Visit(V& v) {
    v("boosters", boosters);
  }
  void Validate(const AssetCheck& check) const;
};

}  // namespace Tavrin::Plumeward
