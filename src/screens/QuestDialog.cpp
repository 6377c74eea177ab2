/*
 * Lists quests, and pays for one when its entry is clicked. Show fixes the order once in
 * m_questItems as catalogue indices, and DrawQuestItems builds the entries from that list. Each
 * entry's button leads to ClaimQuest, whose callback draws the list again without sorting it.
 * Quests are looked up by index at each use, so no pointer into the catalogue is kept between
 * calls.
 */
#include "screens/QuestDialog.h"

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Helper.h"
#include "screens/QuestItemUI.h"
#include "screens/RewardDialog.h"

namespace Tavrin::Plumeward {
namespace {

const std::vector<Quest>* CatalogueQuests() {
  const DataGroup* catalogue = DataGroup::Ins();
  return catalogue && catalogue->questData ? &catalogue->questData->quests : nullptr;
}

const Quest* QuestAt(int id) {
  const std::vector<Quest>* quests = CatalogueQuests();
  if (!quests || id < 0 || static_cast<size_t>(id) >= quests->size()) return nullptr;
  return &(*quests)[static_cast<size_t>(id)];
}

}  // namespace

// Splits the indices into two lists and joins them, so each part keeps catalogue order: of five
// quests with 1 and 3 settled, the result is 1, 3, 0, 2, 4. Without a player record nothing counts
// as settled and the order is unchanged.
std::vector<int> QuestDialog::SortByClaimable(const std::vector<Quest>& quests) {
  UserDataHandler* record = UserDataHandler::Ins();
  std::vector<int> front, rest;
  for (size_t i = 0; i < quests.size(); ++i) {
    const int id = static_cast<int>(i);
    const bool hasState = record && record->GetQuestData(id);
    const bool settled = quests[i].IsClaimed(id) || quests[i].IsCompleted(id);
    (hasState && settled ? front : rest).push_back(id);
  }
  front.insert(front.end(), rest.begin(), rest.end());
  return front;
}

void QuestDialog::Show() {
  Dialog::Show();
  m_pause.Take();
  const std::vector<Quest>* quests = CatalogueQuests();
  m_questItems = quests ? SortByClaimable(*quests) : std::vector<int>{};
  DrawQuestItems();
}

void QuestDialog::Close() {
  // Read before the base closes, so that only a close that ends a showing returns the pause.
  const bool closing = isShowing;
  Dialog::Close();
  if (closing) m_pause.GiveBack();
}

void QuestDialog::DrawQuestItems() {
  Engine::RectTransform* grid = m_gridRoot.Get();
  if (!grid) return;
  // Old entries go even when there is no template to build new ones; without this a redraw would
  // add a second set.
  Helper::ClearChilds(&grid->transform());
  if (!m_itemTemplate) return;
  const Engine::Ref<QuestDialog> self(this);
  for (const int id : m_questItems) {
    const Quest* quest = QuestAt(id);
    if (!quest) continue;
    Engine::SceneObject* entry = m_itemTemplate.Instantiate(&grid->transform());
    if (!entry) continue;
    Helper::AssignToRoot(&grid->transform(), &entry->transform(), {}, {1, 1, 1}, false);
    auto* ui = entry->GetComponent<QuestItemUI>();
    if (!ui) continue;
    ui->UpdateUI(*quest);
    if (Engine::Button* button = ui->claimBtn.Get()) {
      button->onClick.Clear();
      // The handler holds a Ref and the index, and checks the dialog again at the click, so it
      // doesn't rely on a raw pointer to either.
      button->onClick.Add(Engine::Handler<>::From([self, id] {
                            if (QuestDialog* dialog = self.Get()) dialog->ClaimQuest(id);
                          }).BoundTo(this));
    }
  }
}

void QuestDialog::ClaimQuest(int questId) {
  DataGroup* catalogue = DataGroup::Ins();
  const Quest* quest = QuestAt(questId);
  if (!catalogue || !quest) return;
  // Copied out so that the callback needs neither the quest pointer nor this dialog to show the
  // reward.
  const int bonus = quest->bonus;
  const Engine::Ref<QuestDialog> self(this);
  catalogue->ClaimAQuest(quest, questId, [self, bonus] {
    if (RewardDialog* reward = RewardDialog::Make()) {
      reward->AddCoinRewardItem(bonus);
      Panekit::DialogDB::Ins()->Show(reward, Panekit::ShowType::STACK);
    }
    if (QuestDialog* dialog = self.Get()) dialog->DrawQuestItems();
  });
}

}  // namespace Tavrin::Plumeward
