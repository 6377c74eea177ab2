#pragma once
// The quest list; a quest's id is its index.
#include <string_view>
#include <vector>

#include "data/Quest.h"
#include "data/assets/AssetCheck.h"

namespace Tavrin::Plumeward {

class QuestGroupSO {
 public:
  static constexpr std::string_view kFileName = "quests.json";

  std::vector<Quest> quests;

  template <class V>
  void Visit(V& v) {
    v("quests", quests);
  }
  void Validate(const AssetCheck& check) const;
};

}  // namespace Tavrin::Plumeward
