#pragma once
// The shop's skill page: one entry per passive skill of the catalogue, rebuilt
// each time the page opens and after every upgrade made from it. A shortage of
// coins shows the out-of-coin notice in the shop's place.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "screens/TabContent.h"

namespace Tavrin::Engine {
class RectTransform;
}

namespace Tavrin::Plumeward {

class PassiveSkillSO;

class SkillShopTab : public TabContent {
 public:
  Engine::Ref<Engine::RectTransform> m_gridRoot;
  // Builds one entry: its root carries a SkillShopItemUI.
  Engine::Prefab m_itemTemplate;

  void LoadContent() override;
  void UpdateUI();

 private:
  void Upgrade(int skillId);

  std::vector<PassiveSkillSO>* m_skillStats = nullptr;
};

}  // namespace Tavrin::Plumeward
