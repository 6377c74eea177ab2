/*
 * Opens the player's chests, treating the end of the record's list as the top of a stack.
 * OpenChest takes the newest chest out, grants its skill charges and coins while filling the
 * dialog, and saves; only then does it raise onChestOpened, show the dialog, count the quest step
 * and call the caller's function, in that order. The player record is looked up on each call, so
 * no chest state is kept here.
 */
#include "progression/ChestController.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "progression/SkillCollectedManager.h"
#include "screens/RewardDialog.h"

namespace Tavrin::Plumeward {

const ChestUserData* ChestController::CurrentChest() const {
  const UserDataHandler* record = UserDataHandler::Ins();
  return record && !record->chests.empty() ? &record->chests.back() : nullptr;
}

int ChestController::ChestRemaining() const {
  const UserDataHandler* record = UserDataHandler::Ins();
  return record ? static_cast<int>(record->chests.size()) : 0;
}

bool ChestController::OpenChest(const std::function<void()>& OnOpenChest) {
  UserDataHandler* record = UserDataHandler::Ins();
  if (!record || record->chests.empty()) return false;
  // Taken out first: whatever the calls below do, this chest opens once.
  const ChestUserData chest = std::move(record->chests.back());
  record->chests.pop_back();

  RewardDialog* dialog = RewardDialog::Make();
  if (dialog) dialog->AddCoinRewardItem(chest.coinsBonus);
  SkillCollectedManager* skills = SkillCollectedManager::Ins();
  for (const SkillBonusUserData& bonus : chest.skillBonusList) {
    // Without the skill manager the charges are skipped, but the coins below are still granted.
    if (!skills) continue;
    skills->AddSkill(bonus.type, bonus.bonusAmount);
    const SkillController* controller = skills->GetSkillController(bonus.type);
    if (dialog && controller)
      dialog->AddRewardItem({controller->skillStat ? controller->skillStat->skillIcon : "", bonus.bonusAmount});
  }
  // Starting from 0LL makes the whole sum long long, so it is clamped at the int limits instead of
  // overflowing.
  record->coin = static_cast<int>(std::clamp<long long>(0LL + record->coin + chest.coinsBonus, INT_MIN, INT_MAX));
  record->SaveData();
  onChestOpened.Invoke();

  // The opened chest is no longer counted: of 2 chests stored at the start 1 remains and the
  // dialog stacks, of 1 none remains and it replaces.
  if (dialog)
    if (Panekit::DialogDB* dialogs = Panekit::DialogDB::Ins())
      dialogs->Show(dialog, ChestRemaining() > 0 ? Panekit::ShowType::STACK : Panekit::ShowType::REPLACE_CURRENT);
  if (DataGroup* data = DataGroup::Ins()) data->UpdateQuests(QuestType::OpenChest, 1, true);
  if (OnOpenChest) OnOpenChest();
  return true;
}

}  // namespace Tavrin::Plumeward
