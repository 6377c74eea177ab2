/*
 * Fills one quest entry from two sources: the quest gives the text, bonus and required amount, and
 * the player's record gives the progress and claimed flag. From these come two booleans that
 * choose the sprites and the caption together. Claimed is tested before completed throughout,
 * since a claimed quest normally meets its amount as well.
 */
#include "screens/QuestItemUI.h"

#include <algorithm>
#include <string>

#include "data/Quest.h"
#include "data/UserDataHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/NumberText.h"

namespace Tavrin::Plumeward {
namespace {

void ShowSprite(Engine::UiImage* image, const QuestItemUI::SpriteRef& sprite) {
  if (!image) return;
  image->SetSprite(sprite);
  // An image without a sprite is switched off, and comes back on when a later call brings one.
  image->SetEnabled(sprite != nullptr);
}

}  // namespace

void QuestItemUI::UpdateUI(const Quest& quest) {
  UserDataHandler* record = UserDataHandler::Ins();
  const QuestUserData* state = record ? record->GetQuestData(quest.Id()) : nullptr;
  if (!state) return;
  const bool claimed = state->isClaimed;
  // Reaching the amount is enough: 60 of 60 and 75 of 60 both count as completed.
  const bool completed = state->amount >= quest.amountRequired;
  if (Engine::Text* text = m_descriptionTxt.Get()) text->SetText(quest.GetQuestDesctiption(quest.type));
  if (Engine::Text* text = m_bonusTxt.Get()) text->SetText(NumberText::Grouped(quest.bonus));
  Engine::Button* button = claimBtn.Get();
  if (auto* background = button ? button->GetComponent<Engine::UiImage>() : nullptr) {
    background->SetSprite(claimed ? m_claimedBtnBgSp : (completed ? m_canClaimBtnBgSp : m_notClaimBtnBgSp));
    ShowSprite(m_checkMarkIcon.Get(), claimed ? m_checkMarkSp : m_coinIconSp);
  }
  if (Engine::Text* caption = m_claimTxt.Get()) {
    if (claimed)
      caption->SetText(kClaimedCaption);
    else if (completed)
      caption->SetText(kClaimCaption);
    else
      caption->SetText(std::to_string(std::max(0, state->amount)) + "/" + std::to_string(quest.amountRequired));
  }
}

}  // namespace Tavrin::Plumeward
