#pragma once
// One entry of the reward dialog: the reward's icon and "+" its amount in the
// short coin format.
#include "data/RewardDialogItem.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {
class Text;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class RewardItemUI : public Engine::Component {
 public:
  Engine::Ref<Engine::UiImage> m_icon;
  Engine::Ref<Engine::Text> m_amountTxt;

  // An icon name no icon has keeps the image as built.
  void UpdateUI(const RewardDialogItem& item);
};

}  // namespace Tavrin::Plumeward
