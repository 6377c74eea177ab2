/*
 * Collects reward items, draws them when shown and closes itself after a delay. Items must be
 * added before Show, which draws the list once and starts the timer. The timer comes back by name
 * through ReceiveMessage, which calls the same Close as any other caller. Pause and closing event
 * are both tied to a showing that really ends.
 */
#include "screens/RewardDialog.h"

#include <utility>

#include "dialogs/DialogDB.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/Helper.h"
#include "screens/RewardItemUI.h"

namespace Tavrin::Plumeward {
namespace {
constexpr std::string_view kClose = "Close";
}  // namespace

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

RewardDialog* RewardDialog::Make() {
  Panekit::DialogDB* db = Panekit::DialogDB::Ins();
  if (!db) {
    Engine::Log::Error("[RewardDialog] no dialog registry to make the reward dialog");
    return nullptr;
  }
  Panekit::Dialog* dialog = db->GetDialog(Panekit::DialogType::Reward);
  // The registry hands out a base Dialog, so the type is checked here. A copy of the wrong type is
  // destroyed, since the caller gets null and could not remove it.
  auto* reward = dynamic_cast<RewardDialog*>(dialog);
  if (dialog && !reward) {
    Engine::Log::Error("[RewardDialog] the Reward template carries no reward dialog");
    Engine::Destroy(&dialog->gameObject());
  }
  return reward;
}

void RewardDialog::AddRewardItem(RewardDialogItem item) { m_rewardItems.push_back(std::move(item)); }

void RewardDialog::AddCoinRewardItem(int amount) { m_rewardItems.emplace_back(m_coinIconSp, amount); }

void RewardDialog::Show() {
  Dialog::Show();
  m_pause.Take();
  DrawItems();
  Invoke(kClose, kAutoCloseDelay);
}

void RewardDialog::Close() {
  const bool closing = isShowing;  // a second close gives back and announces nothing
  // Drops the pending timer, or after an early close it could still fire and cut short a later
  // showing of this dialog.
  CancelInvoke(kClose);
  Dialog::Close();
  if (!closing) return;
  m_pause.GiveBack();
  ActionManagerExtension::PostActionEvent(this, GameplayAction::REWARD_DIALOG_CLOSED);
}

bool RewardDialog::ReceiveMessage(std::string_view method) {
  if (method == kClose) {
    Close();
    return true;
  }
  // Other names go on to the base, so its own messages still arrive.
  return Dialog::ReceiveMessage(method);
}

void RewardDialog::DrawItems() {
  Engine::RectTransform* grid = m_gridRoot.Get();
  if (!grid) return;
  Helper::ClearChilds(&grid->transform());
  if (m_rewardItems.empty() || !m_itemTemplate) return;
  for (const RewardDialogItem& item : m_rewardItems) {
    Engine::SceneObject* entry = m_itemTemplate.Instantiate(&grid->transform());
    if (!entry) continue;
    Helper::AssignToRoot(&grid->transform(), &entry->transform(), {}, {1, 1, 1}, false);
    if (auto* ui = entry->GetComponent<RewardItemUI>()) ui->UpdateUI(item);
  }
  // The first draw finds false, sets true and posts; later draws stop here. An empty list returns
  // earlier and leaves the flag unset, so a later draw with items can still announce.
  if (std::exchange(m_announced, true)) return;
  ActionManagerExtension::PostActionEvent(this, GameplayAction::GET_REWARD);
}

}  // namespace Tavrin::Plumeward
