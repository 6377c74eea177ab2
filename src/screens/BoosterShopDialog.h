#pragma once
// The booster shop: every booster, cheapest first (equal prices in the
// manager's order), with its price and a buy button, or its remaining time
// while it runs. It pauses play while shown (giving back only the pause it
// took, when disabled), and is rebuilt at every show and after every purchase;
// that redraw, which runs before BUY_BOOSTER is posted, is what finds the
// booster just bought running. Too few coins: the out-of-coin notice replaces it.
#include <vector>

#include "dialogs/Dialog.h"
#include "engine/core/Prefab.h"
#include "flow/GameController.h"
#include "progression/BoosterController.h"

namespace Tavrin::Engine {
class RectTransform;
class Text;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class BoosterShopDialog : public Panekit::Dialog {
 public:
  // The layout parent of the entries.
  Engine::Ref<Engine::RectTransform> m_gridRoot;
  // Builds one entry: a BoosterShopItemUI on its root.
  Engine::Prefab m_itemTemplate;
  Engine::Ref<Engine::Text> m_coinCountingTxt;
  // The boosters in display order, as of the last show.
  std::vector<Engine::Ref<BoosterController>> m_boosterCtrs;

  void Show() override;
  void OnDisable() override;

  // The coins, then one entry per booster of m_boosterCtrs.
  void UpdateUI();
  void BuyBoosterBtnEvent(BoosterController* boosterCtr);

  // The manager's boosters by price, equal prices keeping their order.
  static std::vector<Engine::Ref<BoosterController>> SortedByPrice();

 private:
  GameController::PauseClaim m_pause;
};

}  // namespace Tavrin::Plumeward
