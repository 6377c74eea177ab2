/*
 * Fills one shop entry from a gun's stat, working out everything afresh from the record, the board
 * and the catalogue on each call. It keeps no state and watches no events, so the owner must call
 * UpdateUI again after a change. Clicks are not bound here either: the owner attaches them to the
 * two public buttons.
 */
#include "screens/GunShopItemUI.h"

#include <string>

#include "board/IBoardQuery.h"
#include "content/IconImage.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "data/stats/GunStatSO.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/Helper.h"
#include "foundation/InterfaceSlot.h"
#include "foundation/NumberText.h"
#include "screens/StarRow.h"

namespace Tavrin::Plumeward {

namespace {

void Show(const Engine::Ref<Engine::SceneObject>& area, bool show) {
  if (Engine::SceneObject* o = area.Get()) o->SetActive(show);
}

// Falls back to the unreduced price when there is no catalogue to apply the passive skill.
int RealPrice(int price, PassiveSkillType reduction) {
  const DataGroup* data = DataGroup::Ins();
  return data ? data->GetRealGunPrice(price, reduction) : price;
}

}  // namespace

void GunShopItemUI::UpdateUI(int gunId, const GunStatSO* stat) {
  if (!stat) return;
  UserDataHandler* record = UserDataHandler::Ins();
  // Without a record the gun counts as locked. The fields below are filled in either way; only the
  // two areas switch.
  const bool unlocked = record && record->IsGunUnlocked(gunId);
  Show(m_lockedArea, !unlocked);
  Show(m_unlockedArea, unlocked);
  DrawStars(m_starGrid ? &m_starGrid->transform() : nullptr, m_starTemplate, stat->level, stat->maxLevel);
  const IBoardQuery* board = InterfaceSlot<IBoardQuery>::Get();
  // Three cases: no board gives the battle note, a full board the full note, and a board with room
  // the buy button.
  const bool placeable = board && !board->IsAllNodeFull();
  if (Engine::Text* buying = m_buyingPriceTxt.Get())
    buying->SetText(Helper::BigCurrencyFormat(RealPrice(stat->buyingPrice, PassiveSkillType::REDUCE_BUYING_PRICE)));
  if (Engine::Button* buy = buyingBtn.Get()) buy->gameObject().SetActive(placeable);
  if (Engine::Text* note = m_buyNoteTxt.Get()) {
    // With room on the board this also picks the full-board text, but the next line then hides the
    // note.
    note->SetText(board ? kBoardFull : kNoBoard);
    note->gameObject().SetActive(!placeable);
  }
  if (Engine::Text* upgrade = m_upgradePriceTxt.Get())
    upgrade->SetText(stat->IsMaxLevel()
                         ? std::string(kMaxLevel)
                         : Helper::BigCurrencyFormat(RealPrice(stat->upgradePrice, PassiveSkillType::REDUCE_UPGRADE_PRICE)));
  if (Engine::Button* upgrade = upgradeBtn.Get()) upgrade->interactable = !stat->IsMaxLevel();
  if (Engine::UiImage* coin = m_upgradeCoin.Get()) coin->gameObject().SetActive(!stat->IsMaxLevel());
  if (Engine::Text* level = m_levelCountingTxt.Get()) level->SetText("LEVEL " + std::to_string(stat->level));
  // Ids start at 0 and the numbers shown at 1, so gun 0 reads "01".
  if (Engine::Text* number = m_gunNumberTxt.Get()) number->SetText(NumberText::TwoDigits(gunId + 1));
  ShowIcon(m_gunIcon.Get(), stat->thumb);
}

}  // namespace Tavrin::Plumeward
