#pragma once
// One entry of the quest list: the quest's description, its bonus ("n0",
// e.g. "4,000") beside a coin, and the claim button. The three states differ
// by more than colour:
//   in progress  the button shows the progress, "12/60"
//   claimable    the button says "CLAIM"
//   claimed      the button says "CLAIMED" and a check mark replaces the coin
// The button stays clickable in every state; claiming decides what a click does.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace Tavrin::Engine {
class Button;
class Text;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class Quest;

class QuestItemUI : public Engine::Component {
 public:
  using SpriteRef = std::shared_ptr<const Engine::Sprite>;

  static constexpr const char* kClaimCaption = "CLAIM";
  static constexpr const char* kClaimedCaption = "CLAIMED";

  Engine::Ref<Engine::Text> m_descriptionTxt;
  Engine::Ref<Engine::Text> m_bonusTxt;
  Engine::Ref<Engine::UiImage> m_checkMarkIcon;
  SpriteRef m_notClaimBtnBgSp;
  SpriteRef m_canClaimBtnBgSp;
  SpriteRef m_claimedBtnBgSp;
  SpriteRef m_coinIconSp;
  SpriteRef m_checkMarkSp;
  Engine::Ref<Engine::Button> claimBtn;
  // The caption on the claim button.
  Engine::Ref<Engine::Text> m_claimTxt;

  // Nothing when the quest has no saved state.
  void UpdateUI(const Quest& quest);
};

}  // namespace Tavrin::Plumeward
