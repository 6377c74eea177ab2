/*
 * Paints one tile from the player's saved state for a level, with a single unlocked flag driving
 * number, lock and tint.
 */
#include "screens/LevelItemUI.h"

#include "data/UserDataHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/NumberText.h"

namespace Tavrin::Plumeward {

namespace {
constexpr Engine::Color kLockedTint = Engine::Color::Hex(0x9A9AA6);
}

void LevelItemUI::UpdateUI(int levelId) {
  UserDataHandler* record = UserDataHandler::Ins();
  const ItemStateUserData* state = record ? record->GetLevelData(levelId) : nullptr;
  // Leaves the tile as it was; nothing is reset to a locked look.
  if (!state) return;
  const bool unlocked = state->isUnlocked;
  if (Engine::Text* number = m_levelCountingTxt.Get()) {
    number->SetText(NumberText::TwoDigits(levelId + 1));
    number->gameObject().SetActive(unlocked);
  }
  if (Engine::UiImage* lock = m_lockIcon.Get()) lock->gameObject().SetActive(!unlocked);
  // Only the tint changes: the button is not disabled here, so a locked tile still takes clicks.
  if (Engine::Button* button = levelBtn.Get()) button->normalColor = unlocked ? Engine::Color::White() : kLockedTint;
}

}  // namespace Tavrin::Plumeward
