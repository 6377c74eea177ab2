#include "data/QuestGroupSO.h"

namespace Tavrin::Plumeward {

void QuestGroupSO::Validate(const AssetCheck& check) const {
  // Quests are found by their index; the quest list shows them all.
  check.AtLeastOne("quests", quests.size(), "quest");
  for (size_t i = 0; i < quests.size(); ++i) quests[i].Validate(check.Field("quests").Element(i));
}

}  // namespace Tavrin::Plumeward
