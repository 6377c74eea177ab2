#pragma once
// The catalogue component: the game's top-level data assets, and every
// operation that spends or earns coins against them. A kept single instance.
//
// When first started it brings the player record into line with the assets
// (one entry per level, gun, skill and quest), applies the saved volumes,
// makes the first-run grant and writes the record (Initialize). The grant's
// record and the cleared first-run flag are written in one transaction.
//
// Operations charge first, then change, then write the player record, then
// call the success callback, then post their bus event. A shortage calls the
// failure callback and changes nothing; a missing or locked entry, or a full
// board, is a silent no-op. Callbacks may be empty.
#include <functional>
#include <vector>

#include "data/LevelManagerSO.h"
#include "data/Quest.h"
#include "data/QuestGroupSO.h"
#include "data/UserDataRecords.h"
#include "data/stats/GunShopSO.h"
#include "data/stats/GunStatSO.h"
#include "data/stats/PassiveSkillSO.h"
#include "data/stats/ShieldStatSO.h"
#include "data/stats/SkillShopSO.h"
#include "flow/GameConfigSO.h"
#include "foundation/Singleton.h"
#include "progression/IBoosterTimer.h"

namespace Tavrin::Plumeward {

class GameCatalogue;
class UserDataHandler;

using OperationCallback = std::function<void()>;

class DataGroup : public Singleton<DataGroup> {
 public:
  // The assets, owned by the loaded catalogue; any may be null (the start-up
  // steps and the counts then skip it).
  GameConfigSO* gameConfig = nullptr;
  GunShopSO* gunShopData = nullptr;
  SkillShopSO* skillShopData = nullptr;
  LevelManagerSO* levelManagerData = nullptr;
  QuestGroupSO* questData = nullptr;
  ShieldStatSO* shieldData = nullptr;

  // Points the six fields at the catalogue's assets.
  void SetAssets(GameCatalogue& catalogue);

  void Start() override { Initialize(); }

  // gameConfig.LevelBonus (a fresh draw); 0 without a configuration.
  int LevelBonus() const;
  // Quests completed and not yet claimed.
  int QuestClaimableCounting() const;
  // The current level's waves, after holding the record's curLevelId within the
  // levels (kept in memory, not saved). Null without levels or player record.
  Onrush::Onrush_WaveControllerTemplate* CurWaveTemplate();
  // curLevelId at or past the number of levels: the last level was completed.
  bool IsMaxGameLevel() const;

  // One unit of gun `gunId` at its real buying price; its buying price then grows
  // (in memory). Posts BUY_GUN with the gun id.
  void BuyGun(int gunId, GunStatSO& gunDataSO, const OperationCallback& BuyingSuccess,
              const OperationCallback& BuyingFailed);
  // Charges the real upgrade price, saves, then upgrades the record; posts
  // UPGRADE_GUN with the gun id. At the maximum level: the failure callback,
  // nothing charged.
  void UpgradeGun(int gunId, GunStatSO& gunDataSO, const OperationCallback& UpgradeSuccess,
                  const OperationCallback& UpgradeFailed);
  // originalPrice less the skill bonus of `affectedType` on it, the bonus rounded
  // half to even; never below 0.
  int GetRealGunPrice(int originalPrice, PassiveSkillType affectedType) const;
  // skillShopData.GetSkillBonus; 0 without a skill shop.
  float GetSkillBonus(PassiveSkillType type, float value) const;
  // GetSkillBonus on `value`, rounded half to even (2.5 -> 2, 3.5 -> 4).
  int GetRoundedSkillBonus(PassiveSkillType type, int value) const;
  // Adds the missing skillStats entries (skill 0, or every skill in testing mode,
  // unlocked).
  void SkillDataInitialize();
  // No unlock test, no reduction. Posts SKILL_BOOSTER_UPDATE, then UPGRADE_SKILL.
  // At the maximum level: the failure callback, nothing charged.
  void UpgradeSkill(int id, PassiveSkillSO& skillDataSO, const OperationCallback& UpgradeSuccess,
                    const OperationCallback& UpgradeFailed);
  // Makes an unlocked level current and saves. `levelItem` is not used.
  void SelectLevel(const ItemStateUserData* levelItem, int itemId, const OperationCallback& OnSuccess);
  // Charges the booster's price and starts its timed action. Posts BUY_BOOSTER.
  // Nothing without a booster or its asset.
  void BuyBooster(IBoosterTimer* boosterCtr, const OperationCallback& BuyingSuccess,
                  const OperationCallback& BuyingFailed);

  // The ids (list indices, ascending) of the quests of `type`.
  std::vector<int> GetQuestIds(QuestType type) const;
  // Adds `amount` to every quest of `type` (incremental), or raises it to
  // `amount` (never lowers). Not saved here. Posts UPDATE_QUEST when some quest
  // has the type.
  void UpdateQuests(QuestType type, int amount, bool incremental);
  // Pays a completed, unclaimed quest once and saves. Posts UPDATE_QUEST.
  void ClaimAQuest(const Quest* quest, int id, const OperationCallback& ClaimSuccess);

  // Appends the first-run chest: free, 500 coins, one RainOfMissile and one
  // FreezeAllEnemy charge.
  void AddFirstChest();

  // Coins a first run gets in testing mode.
  static constexpr int kTestingCoins = 1000000;

 private:
  void Initialize();
  void LevelDataInitialize();
  void GunDataInitialize();
  void QuestDataInitialize();
  // A saved level index far outside the levels would make every level-scaled
  // value loop that long; held within 0 .. the number of levels.
  void HoldLevelWithinLevels();
  bool TestingMode() const { return gameConfig && gameConfig->testingModeEnable; }
  // The player record, or null (and an error naming `operation`).
  UserDataHandler* Record(const char* operation) const;
};

}  // namespace Tavrin::Plumeward
