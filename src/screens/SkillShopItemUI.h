#pragma once
// One passive skill of the skill shop: its icon, stars, "LEVEL {0}", the
// description followed by the bonus in percent (" {0}%": "Gun damage bonus 5%"
// for a rate of 0.05), and the upgrade price, "Max" at the top (where the
// upgrade button is off and shows no coin).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace Tavrin::Engine {
class Button;
class RectTransform;
class Text;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class PassiveSkillSO;

class SkillShopItemUI : public Engine::Component {
 public:
  static constexpr std::string_view kMax = "Max";

  Engine::Ref<Engine::UiImage> m_previewIcon;
  Engine::Ref<Engine::RectTransform> m_starGrid;
  Engine::Prefab m_starTemplate;
  Engine::Ref<Engine::Text> m_levelCountingTxt;
  Engine::Ref<Engine::Text> descriptionTxt;
  Engine::Ref<Engine::Text> m_upgradePriceTxt;
  // Beside the upgrade price; hidden at the top level, where there is no price.
  Engine::Ref<Engine::UiImage> m_upgradeCoin;
  Engine::Ref<Engine::Button> upgradeBtn;

  // The description with the bonus: description + " {0}%" of bonusRate x 100.
  static std::string Description(const PassiveSkillSO& stat);

  // Nothing without a record.
  void UpdateUI(const PassiveSkillSO* stat);
};

}  // namespace Tavrin::Plumeward
