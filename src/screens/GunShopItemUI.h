#pragma once
// One gun of the gun shop. A locked gun shows its locked area (a lock and how
// to unlock it); an unlocked one its stars, "LEVEL {0}", the buying price and
// the upgrade price ("Max Level" once at the top, where the upgrade button is
// off and shows no coin: the catalogue would answer with the out-of-coin notice). Where there is
// no board to put a unit on (the menu) the buy button gives way to a note
// that units are bought in battle, as a purchase there would take the coins
// for nothing; on a full board, to a note saying so, as the catalogue would
// refuse the buy without a word.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace Tavrin::Engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class GunStatSO;

class GunShopItemUI : public Engine::Component {
 public:
  static constexpr std::string_view kMaxLevel = "Max Level";
  static constexpr std::string_view kNoBoard = "Buy warriors\nin battle";
  static constexpr std::string_view kBoardFull = "The board\nis full";

  Engine::Ref<Engine::SceneObject> m_lockedArea;
  Engine::Ref<Engine::SceneObject> m_unlockedArea;
  Engine::Ref<Engine::UiImage> m_gunIcon;
  Engine::Ref<Engine::RectTransform> m_starGrid;
  Engine::Prefab m_starTemplate;
  Engine::Ref<Engine::Text> m_levelCountingTxt;
  Engine::Ref<Engine::Text> m_gunNumberTxt;
  Engine::Ref<Engine::Text> m_upgradePriceTxt;
  // Beside the upgrade price; hidden at the top level, where there is no price.
  Engine::Ref<Engine::UiImage> m_upgradeCoin;
  Engine::Ref<Engine::Text> m_buyingPriceTxt;
  Engine::Ref<Engine::Button> upgradeBtn;
  Engine::Ref<Engine::Button> buyingBtn;
  // Shown instead of the buy button where no unit can be placed, saying why.
  Engine::Ref<Engine::Text> m_buyNoteTxt;

  // Nothing without a record.
  void UpdateUI(int gunId, const GunStatSO* stat);
};

}  // namespace Tavrin::Plumeward
