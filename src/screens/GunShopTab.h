#pragma once
// The shop's gun page: one entry per gun of the catalogue, rebuilt each time
// the page opens and after every purchase or upgrade made from it; and again
// on every BUY_GUN while enabled, once the board has placed the unit, so the
// entries see a board that has just filled up. A shortage of coins shows the
// out-of-coin notice in the shop's place.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "foundation/ActionManagerExtension.h"
#include "screens/TabContent.h"

namespace Tavrin::Engine {
class RectTransform;
}

namespace Tavrin::Plumeward {

class GunStatSO;

class GunShopTab : public TabContent, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  Engine::Ref<Engine::RectTransform> m_gridRoot;
  // Builds one entry: its root carries a GunShopItemUI.
  Engine::Prefab m_itemTemplate;

  void LoadContent() override;
  void UpdateUI();

  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void RegisterEvents() override;
  void UnregisterEvents() override;

 private:
  void OnGunBought(const Engine::Payload&) { UpdateUI(); }

  void Buy(int gunId);
  void Upgrade(int gunId);

  std::vector<GunStatSO>* m_gunStats = nullptr;
  ActionEventDispatcher::EventHandler m_OnGunBought{this, &GunShopTab::OnGunBought};
};

}  // namespace Tavrin::Plumeward
