#pragma once
// The shop's gun page: one entry per gun of the catalogue, rebuilt each time
// the page opens and after every purchase or upgrade made from it. A shortage
// of coins shows the out-of-coin notice in the shop's place.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "screens/TabContent.h"

namespace Tavrin::Engine {
class RectTransform;
}

namespace Tavrin::Plumeward {

class GunStatSO;

class GunShopTab : public TabContent {
 public:
  Engine::Ref<Engine::RectTransform> m_gridRoot;
  // Builds one entry: its root carries a GunShopItemUI.
  Engine::Prefab m_itemTemplate;

  void LoadContent() override;
  void UpdateUI();

 private:
  void Buy(int gunId);
  void Upgrade(int gunId);

  std::vector<GunStatSO>* m_gunStats = nullptr;
};

}  // namespace Tavrin::Plumeward
