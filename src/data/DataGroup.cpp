/*
 * Carries out the purchases, upgrades, level choices and quest claims of the game on the one
 * player record. Prices and limits come from the assets that SetAssets points to, while coins and
 * progress live in UserDataHandler, which each operation fetches anew. SetAssets has to run before
 * Start, because Initialize passes over the entries of an asset that is still null. Gun prices go
 * through the skill bonus and its rounding before they are compared with the coins. Callers learn
 * the outcome from their callbacks, other systems from the posted actions.
 */
#include "data/DataGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "audio/IVolumeControl.h"
#include "board/IBoardQuery.h"
#include "data/GameCatalogue.h"
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/log/Log.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/InterfaceSlot.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

constexpr const char* kTag = "[DataGroup] ";
constexpr int kFirstChestCoins = 500;

// Callers form their sums in long long and narrow them here, so a total past the int range stops
// at its end instead of overflowing: 2147483000 + 1000 becomes 2147483647.
int ClampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// Half-way values go to the even neighbour (2.5 -> 2, 3.5 -> 4), whatever the
// floating-point rounding mode is.
long long RoundHalfToEven(double value) {
  // The floor and the rest decide the rounding: 2.5 gives 2 and 0.5, and stays 2 because 2 is
  // even; 3.5 gives 3 and 0.5, and moves up to 4. For -2.5 the floor is -3, fmod returns -1, and
  // the result is -2, which is why the test is for non-zero and not for 1.
  const double below = std::floor(value);
  const double rest = value - below;
  double rounded = below;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0)) rounded += 1;
  // Clamped while still a double, since converting one outside the integer's range is undefined. A
  // NaN would pass through the clamp, so callers must exclude it.
  return static_cast<long long>(std::clamp<double>(rounded, INT_MIN, INT_MAX));
}

// Calling an empty std::function throws, so optional callbacks go through here.
void Call(const OperationCallback& callback) {
  if (callback) callback();
}

}  // namespace

// Only addresses are kept, so the catalogue must outlive their use here. Changes made through
// them, such as a grown buying price, land in the catalogue itself.
void DataGroup::SetAssets(GameCatalogue& catalogue) {
  gameConfig = &catalogue.gameConfig;
  gunShopData = &catalogue.gunShop;
  skillShopData = &catalogue.skillShop;
  levelManagerData = &catalogue.levels;
  questData = &catalogue.quests;
  shieldData = &catalogue.shieldStat;
}

UserDataHandler* DataGroup::Record(const char* operation) const {
  UserDataHandler* record = UserDataHandler::Ins();
  if (!record) Engine::Log::Error(kTag, operation, ": no player record");
  return record;
}

void DataGroup::Initialize() {
  UserDataHandler* record = Record("Initialize");
  if (!record) return;
  // Loading comes first: the steps below add only what the loaded record lacks, and the volumes
  // are read from it.
  record->LoadLocal();
  HoldLevelWithinLevels();
  LevelDataInitialize();
  GunDataInitialize();
  SkillDataInitialize();
  QuestDataInitialize();
  if (IVolumeControl* audio = InterfaceSlot<IVolumeControl>::Get()) {
    audio->SetMusicVolume(record->setting.musicVol);
    audio->SetSoundVolume(record->setting.soundVol);
  }
  // Both conditions are needed: a record that already holds coins gets neither the grant nor the
  // chest, even while it counts as a first run.
  if (record->IsFirstTime() && record->coin <= 0) {
    // Testing mode replaces the configured starting coins and does not add to them. Without a
    // configuration the grant is 0, but the chest is still given.
    const int grant = TestingMode() ? kTestingCoins : (gameConfig ? gameConfig->startingCoin : 0);
    record->coin = ClampToInt(static_cast<long long>(record->coin) + grant);
    AddFirstChest();
    // The flag only with the record that holds the grant, in one transaction.
    record->SaveDataEndingFirstRun();
    return;
  }
  record->SaveData();
}

void DataGroup::HoldLevelWithinLevels() {
  UserDataHandler* record = UserDataHandler::Ins();
  if (!record || !levelManagerData) return;
  const int levelCount = static_cast<int>(levelManagerData->waveControllers.size());
  // The upper bound is the count and not the last index, because an index equal to the count means
  // that all levels are done (IsMaxGameLevel). With 20 levels, 20 stays, 25 becomes 20 and -3
  // becomes 0.
  const int held = std::clamp(record->curLevelId, 0, levelCount);
  if (held == record->curLevelId) return;
  Engine::Log::Warning(kTag, "the saved level index ", record->curLevelId, " lies outside the ", levelCount,
                       " levels; level ", held, " is used");
  record->curLevelId = held;
}

void DataGroup::LevelDataInitialize() {
  UserDataHandler* record = UserDataHandler::Ins();
  if (!record || !levelManagerData) return;
  for (size_t i = 0; i < levelManagerData->waveControllers.size(); ++i) {
    const int id = static_cast<int>(i);
    // Only missing entries are written, so saved progress survives and levels added to the asset
    // get their entry at the next start. Testing mode therefore does not unlock an entry that is
    // already there.
    if (!record->GetLevelData(id)) record->UpdateLevelData(id, {i == 0 || TestingMode()});
  }
}

void DataGroup::GunDataInitialize() {
  UserDataHandler* record = UserDataHandler::Ins();
  if (!record || !gunShopData) return;
  for (size_t i = 0; i < gunShopData->gunStats.size(); ++i) {
    const int id = static_cast<int>(i);
    // As for levels, an existing entry is left alone; a new one is unlocked for gun 0 or in
    // testing mode.
    if (!record->GetGunData(id)) record->UpdateGunData(id, {{i == 0 || TestingMode()}, ""});
  }
}

void DataGroup::SkillDataInitialize() {
  UserDataHandler* record = UserDataHandler::Ins();
  if (!record || !skillShopData) return;
  for (size_t i = 0; i < skillShopData->skillStats.size(); ++i) {
    const int id = static_cast<int>(i);
    if (!record->GetSkillData(id)) record->UpdateSkillData(id, {{i == 0 || TestingMode()}, ""});
  }
}

void DataGroup::QuestDataInitialize() {
  UserDataHandler* record = UserDataHandler::Ins();
  if (!record || !questData) return;
  for (size_t i = 0; i < questData->quests.size(); ++i) {
    const int id = static_cast<int>(i);
    // The id is set on every start, whether or not the record has an entry, because it belongs to
    // the asset. It is the list index, so reordering the quests would attach saved progress to
    // different ones.
    questData->quests[i].SetId(id);
    if (!record->GetQuestData(id)) record->UpdateQuestData(id, {0, false});
  }
}

void DataGroup::AddFirstChest() {
  UserDataHandler* record = Record("AddFirstChest");
  if (!record) return;
  ChestUserData chest;
  chest.openPrice = 0;
  chest.coinsBonus = kFirstChestCoins;
  chest.skillBonusList = {{SkillCollectedType::RainOfMissile, 1}, {SkillCollectedType::FreezeAllEnemy, 1}};
  // Appends without looking for an earlier chest and without saving; Initialize calls it just
  // before its own save.
  record->chests.push_back(std::move(chest));
}

int DataGroup::LevelBonus() const { return gameConfig ? gameConfig->LevelBonus() : 0; }

int DataGroup::QuestClaimableCounting() const {
  if (!questData) return 0;
  int count = 0;
  for (size_t i = 0; i < questData->quests.size(); ++i) {
    const int id = static_cast<int>(i);
    if (questData->quests[i].IsCompleted(id) && !questData->quests[i].IsClaimed(id)) ++count;
  }
  return count;
}

Onrush::Onrush_WaveControllerTemplate* DataGroup::CurWaveTemplate() {
  UserDataHandler* record = Record("CurWaveTemplate");
  // The empty test also protects the clamp below, whose upper bound would otherwise be -1, under
  // its lower bound of 0.
  if (!record || !levelManagerData || levelManagerData->waveControllers.empty()) return nullptr;
  const int last = static_cast<int>(levelManagerData->waveControllers.size()) - 1;
  // Narrower than HoldLevelWithinLevels: after the last of 20 levels, index 20 becomes 19 and that
  // level is played again. IsMaxGameLevel then answers false until the index moves on, so ask it
  // before calling this.
  record->curLevelId = std::clamp(record->curLevelId, 0, last);
  return &levelManagerData->waveControllers[static_cast<size_t>(record->curLevelId)];
}

bool DataGroup::IsMaxGameLevel() const {
  const UserDataHandler* record = UserDataHandler::Ins();
  const size_t levelCount = levelManagerData ? levelManagerData->waveControllers.size() : 0;
  return record && static_cast<long long>(record->curLevelId) >= static_cast<long long>(levelCount);
}

float DataGroup::GetSkillBonus(PassiveSkillType type, float value) const {
  return skillShopData ? skillShopData->GetSkillBonus(type, value) : 0.0f;
}

int DataGroup::GetRoundedSkillBonus(PassiveSkillType type, int value) const {
  const float bonus = GetSkillBonus(type, static_cast<float>(value));
  // An infinite or NaN bonus counts as 0, which also keeps NaN out of the conversion in
  // RoundHalfToEven.
  return std::isfinite(bonus) ? ClampToInt(RoundHalfToEven(bonus)) : 0;
}

int DataGroup::GetRealGunPrice(int originalPrice, PassiveSkillType affectedType) const {
  // A bonus of 12.5 on a price of 250 is rounded to 12, so the real price is 238.
  const long long reduction = GetRoundedSkillBonus(affectedType, originalPrice);
  // A reduction grown past the price makes the purchase free, never a payout.
  return ClampToInt(std::max(0LL, static_cast<long long>(originalPrice) - reduction));
}

void DataGroup::BuyGun(int gunId, GunStatSO& gunDataSO, const OperationCallback& BuyingSuccess,
                       const OperationCallback& BuyingFailed) {
  UserDataHandler* record = Record("BuyGun");
  if (!record) return;
  const IBoardQuery* board = InterfaceSlot<IBoardQuery>::Get();
  // Without a registered board nothing counts as full, and the purchase can go ahead.
  const bool boardFull = board && board->IsAllNodeFull();
  if (!record->IsGunUnlocked(gunId) || boardFull) return;
  // Taken before InscreaseBuyingPrice runs, so this purchase pays the old price and the next one
  // the raised price.
  const int price = GetRealGunPrice(gunDataSO.buyingPrice, PassiveSkillType::REDUCE_BUYING_PRICE);
  // Having exactly the price is enough and leaves 0 coins. As the real price is never negative,
  // the charge cannot add coins.
  if (record->coin < price) {
    Call(BuyingFailed);
    return;
  }
  record->coin -= price;
  gunDataSO.InscreaseBuyingPrice();
  // Written before the callback and the event, so whatever they start finds the charge already
  // saved.
  record->SaveData();
  Call(BuyingSuccess);
  ActionManagerExtension::PostActionEvent(this, GameplayAction::BUY_GUN, gunId);
}

void DataGroup::UpgradeGun(int gunId, GunStatSO& gunDataSO, const OperationCallback& UpgradeSuccess,
                           const OperationCallback& UpgradeFailed) {
  UserDataHandler* record = Record("UpgradeGun");
  if (!record || !record->IsGunUnlocked(gunId)) return;
  // Charged and then refused by the record, the coins would be lost.
  if (gunDataSO.IsMaxLevel()) {
    Call(UpgradeFailed);
    return;
  }
  const int price = GetRealGunPrice(gunDataSO.upgradePrice, PassiveSkillType::REDUCE_UPGRADE_PRICE);
  if (record->coin < price) {
    Call(UpgradeFailed);
    return;
  }
  record->coin -= price;
  // This save holds the charge; the new level is applied afterwards by Upgrade.
  record->SaveData();
  // The lambda captures by reference, including the caller's callback, so it may only run before
  // UpgradeGun returns and must not be kept. The event is posted from inside it, so it goes out
  // only when Upgrade runs its success callback.
  gunDataSO.Upgrade(
      gunId,
      [&] {
        Call(UpgradeSuccess);
        ActionManagerExtension::PostActionEvent(this, GameplayAction::UPGRADE_GUN, gunId);
      },
      nullptr);
}

void DataGroup::UpgradeSkill(int id, PassiveSkillSO& skillDataSO, const OperationCallback& UpgradeSuccess,
                             const OperationCallback& UpgradeFailed) {
  UserDataHandler* record = Record("UpgradeSkill");
  if (!record) return;
  // Maximum level and too few coins share one callback, so the caller cannot tell from it which of
  // them applied.
  if (skillDataSO.IsMaxLevel() || record->coin < skillDataSO.upgradePrice) {
    Call(UpgradeFailed);
    return;
  }
  record->coin -= skillDataSO.upgradePrice;
  record->SaveData();
  // The same rule as in UpgradeGun: the references captured here end with this call.
  skillDataSO.Upgrade(
      id,
      [&] {
        Call(UpgradeSuccess);
        ActionManagerExtension::PostActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE);
        ActionManagerExtension::PostActionEvent(this, GameplayAction::UPGRADE_SKILL);
      },
      nullptr);
}

void DataGroup::SelectLevel(const ItemStateUserData* /*levelItem*/, int itemId, const OperationCallback& OnSuccess) {
  UserDataHandler* record = Record("SelectLevel");
  // A locked level leaves the record as it was, and OnSuccess is not run.
  if (!record || !record->IsLevelUnlocked(itemId)) return;
  record->curLevelId = itemId;
  record->SaveData();
  Call(OnSuccess);
}

void DataGroup::BuyBooster(IBoosterTimer* boosterCtr, const OperationCallback& BuyingSuccess,
                           const OperationCallback& BuyingFailed) {
  if (!boosterCtr || !boosterCtr->Stat()) return;
  UserDataHandler* record = Record("BuyBooster");
  if (!record) return;
  const int price = boosterCtr->Stat()->price;
  if (record->coin < price) {
    Call(BuyingFailed);
    return;
  }
  record->coin -= price;
  // Started before the save, so anything it changes in the record is written together with the
  // charge.
  boosterCtr->SetTimeAction();
  record->SaveData();
  Call(BuyingSuccess);
  ActionManagerExtension::PostActionEvent(this, GameplayAction::BUY_BOOSTER);
}

std::vector<int> DataGroup::GetQuestIds(QuestType type) const {
  std::vector<int> ids;
  if (!questData) return ids;
  for (size_t i = 0; i < questData->quests.size(); ++i)
    if (questData->quests[i].type == type) ids.push_back(static_cast<int>(i));
  return ids;
}

void DataGroup::UpdateQuests(QuestType type, int amount, bool incremental) {
  if (!questData) return;
  const auto& quests = questData->quests;
  // Checked before the record is fetched, so progress of a type that no quest uses neither logs an
  // error nor posts an event.
  if (std::none_of(quests.begin(), quests.end(), [type](const Quest& quest) { return quest.type == type; })) return;
  UserDataHandler* record = Record("UpdateQuests");
  if (!record) return;
  // In place: every kill counts, and a copy of a state copies its unknown fields.
  for (size_t id = 0; id < quests.size(); ++id) {
    if (quests[id].type != type) continue;
    QuestUserData* state = record->GetQuestData(static_cast<int>(id));
    if (!state) continue;
    // From 3, an incremental 2 gives 5. Otherwise the amount is a best value: from 7, a 5 leaves 7
    // and a 9 gives 9.
    if (incremental)
      state->amount = ClampToInt(static_cast<long long>(state->amount) + amount);
    else
      state->amount = std::max(state->amount, amount);
  }
  ActionManagerExtension::PostActionEvent(this, GameplayAction::UPDATE_QUEST);
}

void DataGroup::ClaimAQuest(const Quest* quest, int id, const OperationCallback& ClaimSuccess) {
  if (!quest) return;
  UserDataHandler* record = Record("ClaimAQuest");
  if (!record) return;
  const QuestUserData* entry = record->GetQuestData(id);
  // Completion and claim are looked up by id, while the bonus comes from quest, so the two
  // arguments must belong together.
  if (!entry || !quest->IsCompleted(id) || quest->IsClaimed(id)) return;
  QuestUserData state = *entry;
  state.isClaimed = true;
  // The claimed mark and the bonus go into the same save, so a reloaded record that holds the
  // coins also holds the mark that stops a second payment.
  record->UpdateQuestData(id, state);
  record->coin = ClampToInt(static_cast<long long>(record->coin) + quest->bonus);
  record->SaveData();
  Call(ClaimSuccess);
  ActionManagerExtension::PostActionEvent(this, GameplayAction::UPDATE_QUEST);
}

}  // namespace Tavrin::Plumeward
