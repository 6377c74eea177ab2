#pragma once
// The quest list. Each show lists the catalogue's quests with the claimable
// and claimed ones first, then the rest, each part in catalogue order (a quest
// without saved state goes with the rest and its entry shows nothing). A claim
// pays through the catalogue, shows the reward dialog stacked over the list
// and redraws the list in place, in the same order: the claimed entry stays
// where it was and takes the claimed look. Like every dialog over the HUD it
// stops play while shown and gives back only the pause it took.
#include <vector>

#include "dialogs/Dialog.h"
#include "engine/core/Prefab.h"
#include "flow/GameController.h"

namespace Tavrin::Engine {
class RectTransform;
}

namespace Tavrin::Plumeward {

class Quest;

class QuestDialog : public Panekit::Dialog {
 public:
  // The entries' parent, whose layout places them.
  Engine::Ref<Engine::RectTransform> m_gridRoot;
  // Builds one entry: a QuestItemUI at its root.
  Engine::Prefab m_itemTemplate;

  // The ids of `quests` (their indices), claimable or claimed first.
  static std::vector<int> SortByClaimable(const std::vector<Quest>& quests);

  // The quest ids in display order.
  const std::vector<int>& QuestItems() const { return m_questItems; }

  void Show() override;
  void Close() override;
  // A completed, unclaimed quest is paid once; any other click does nothing.
  void ClaimQuest(int questId);

 private:
  void DrawQuestItems();

  std::vector<int> m_questItems;
  GameController::PauseClaim m_pause;
};

}  // namespace Tavrin::Plumeward
