#pragma once
// The gun selection panel of the HUD: one gun at a time, browsed with next and
// previous, with its number ("01" for the first), icon, upgrade stars, buying
// price and upgrade price ("Max" at the top level), and its buy and upgrade
// buttons.
// - Next goes on only to an unlocked gun, so browsing forward stops at the
//   first locked one; previous stops at the first gun.
// - The gun shown is the record's gunSelectedIndex (saved with the record's
//   next save) and is restored when the panel is built.
// - UPGRADE_GUN and UPGRADE_SKILL redraw the gun shown (prices and stars);
//   AUTO_SPAWN_GUN_DONE (a gun id) shows the gun just placed. Registered while
//   enabled.
// - Buy and upgrade go through the catalogue; too few coins shows the
//   out-of-coin notice. A buy on a full board shows the board-full notice, so
//   the tap is not taken for ignored. A gun at its top level says "Max", with
//   no coin beside it, and its upgrade button takes no press (the catalogue would answer a maxed
//   upgrade as a shortage of coins).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Engine {
class Button;
class RectTransform;
class Text;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class GunStatSO;
class HudNotice;

class GunSelectionUI : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  static constexpr const char* kBoardFull = "The board is full";

  Engine::Ref<Engine::Button> m_buyingBtn;
  Engine::Ref<Engine::UiImage> m_gunIcon;
  Engine::Ref<Engine::Text> m_gunNumberTxt;
  Engine::Ref<Engine::Text> m_buyingPriceTxt;
  Engine::Ref<Engine::Button> m_upgradeBtn;
  Engine::Ref<Engine::Text> m_upgradePriceTxt;
  Engine::Ref<Engine::SceneObject> m_upgradePriceCoin;  // optional: the coin beside the upgrade price
  Engine::Ref<Engine::RectTransform> m_starGrid;
  // A StarItemUI on an image; one copy per upgrade level.
  Engine::Prefab m_starTemplate;
  Engine::Ref<Engine::Button> m_nextBtn;
  Engine::Ref<Engine::Button> m_prevBtn;
  Engine::Ref<HudNotice> m_boardFullNotice;

  void Awake() override;
  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void RegisterEvents() override;
  void UnregisterEvents() override;

  int selectedIndex() const { return m_gunSlectedIdx; }
  void UpdateUI(int index);
  void NextBtnEvent();
  void PrevBtnEvent();
  void Buy();
  void Upgrade();

 private:
  GunStatSO* Shown() const;
  int GunCount() const;
  void DrawBuyingPrice();
  void DrawUpgradePrice(const GunStatSO& stat);
  void DrawStars(const GunStatSO& stat);
  void OnRedraw(const Engine::Payload&) { UpdateUI(m_gunSlectedIdx); }
  void OnAutoSpawnDone(const Engine::Payload& payload);

  std::vector<GunStatSO>* m_gunStats = nullptr;
  int m_gunSlectedIdx = 0;
  ActionEventDispatcher::EventHandler m_OnUpgrade{this, &GunSelectionUI::OnRedraw};
  ActionEventDispatcher::EventHandler m_OnAutoSpawnDone{this, &GunSelectionUI::OnAutoSpawnDone};
};

}  // namespace Tavrin::Plumeward
