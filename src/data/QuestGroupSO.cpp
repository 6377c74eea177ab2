#include "data/QuestGroupSO.h"

namespace Tavrin::Plumeward {

void QuestGroupSO::Validate(const AssetCheck& check) const {
  for (size_t i = 0; i < quests.size(); ++i) quests[i].Validate(check.Field("quests").Element(i));
}

}  // namespace Tavrin::Plumeward
