#pragma once
// Presents what the player has just received (a chest, a quest, the level
// bonus): callers add items to a fresh copy, then show it through the
// registry. Shown, it draws one entry per item in the order they were added,
// announces the reward once (GET_REWARD, only when there is something to
// show) and closes itself 2 s of game time later, posting
// REWARD_DIALOG_CLOSED. It stops play while shown and gives back only the
// pause it took: a dialog that closes over a paused, won or lost level
// leaves that state as it found it.
#include <string>
#include <string_view>
#include <vector>

#include "data/RewardDialogItem.h"
#include "dialogs/Dialog.h"
#include "engine/core/Prefab.h"
#include "flow/GameController.h"

namespace Tavrin::Engine {
class RectTransform;
}

namespace Tavrin::Plumeward {

class RewardDialog : public Panekit::Dialog {
 public:
  static constexpr float kAutoCloseDelay = 2.0f;

  // The entries' parent, whose layout places them.
  Engine::Ref<Engine::RectTransform> m_gridRoot;
  // Builds one entry: a RewardItemUI at its root.
  Engine::Prefab m_itemTemplate;
  // The icon name of coin rewards.
  std::string m_coinIconSp = "coin";

  // A fresh copy from the registry, not shown yet; null (logged) without a
  // registry or when the Reward template carries no RewardDialog.
  static RewardDialog* Make();

  void AddRewardItem(RewardDialogItem item);
  void AddCoinRewardItem(int amount);
  const std::vector<RewardDialogItem>& RewardItems() const { return m_rewardItems; }

  void Show() override;
  void Close() override;
  bool ReceiveMessage(std::string_view method) override;

 private:
  void DrawItems();

  std::vector<RewardDialogItem> m_rewardItems;
  // Shown again after a dialog above it closed, it does not announce twice.
  bool m_announced = false;
  GameController::PauseClaim m_pause;
};

}  // namespace Tavrin::Plumeward
