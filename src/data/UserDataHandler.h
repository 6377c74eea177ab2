#pragma once
// The one persisted record of the player's progress, kept across scene loads and
// saved as one JSON text under the preference "GameData".
//
// Start-up: Awake gives the creation defaults; the catalogue's start-up then calls
// LoadLocal() once (nothing here calls it). Getters and updaters never write the
// store; whoever changed the record saves it.
//
// A write that fails (a full disk, a read-only folder, a store locked elsewhere)
// leaves the record in memory as the truth: the next write, whoever asks for it,
// writes the whole of it again, and so do the application pausing and quitting
// while a write is owed. The stored text is always one whole record, old or new.
//
// A first run writes nothing until the catalogue's grant, which stores the record
// and the cleared "IsFirstTime" in one transaction (SaveDataEndingFirstRun): a
// crash or a failed write at any moment leaves either no record and the flag
// (a first run again) or both, never a cleared flag over a record without the grant.
//
// Ids are list indices. Getters return the entry in place, or null when the id is
// outside the list; the pointer is valid until that list next changes.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Pref.h"
#include "data/UserDataRecords.h"
#include "engine/core/Handler.h"
#include "foundation/Singleton.h"

namespace Tavrin::Plumeward {

// The saved fields, in stored key order. A plain value, so that a load can be read
// into a copy and kept only when the whole text was good.
struct UserDataFields {
  int coin = 0;
  int curLevelId = 0;
  int gunSelectedIndex = 0;
  SettingUserData setting;
  std::vector<ItemStateUserData> levelStates;
  UpgradeableItemUserData shieldStat;
  std::vector<UpgradeableItemUserData> gunStats;
  std::vector<UpgradeableItemUserData> skillStats;
  std::vector<QuestUserData> questStates;
  std::vector<ChestUserData> chests;
  std::vector<TimeActionUserData> timeActions;
  Engine::Json::UnknownFields unknownFields;

  template <class V>
  void Visit(V& v) {
    v("coin", coin);
    v("curLevelId", curLevelId);
    v("gunSelectedIndex", gunSelectedIndex);
    v("setting", setting);
    v("levelStates", levelStates);
    v("shieldStat", shieldStat);
    v("gunStats", gunStats);
    v("skillStats", skillStats);
    v("questStates", questStates);
    v("chests", chests);
    v("timeActions", timeActions);
  }
};

class UserDataHandler : public Singleton<UserDataHandler>, public UserDataFields {
 public:
  // Listeners are optional; none is bound by the game's code.
  Engine::Event<> OnInit;
  Engine::Event<> OnLocalLoaded;
  Engine::Event<> OnCloudLoaded;  // nothing fires it
  Engine::Event<> OnDataLoaded;

  // Claims the kept single instance, then resets setting, levelStates, timeActions,
  // gunStats, questStates and chests. coin, curLevelId, gunSelectedIndex, skillStats
  // and shieldStat keep whatever the object was built with.
  void Awake() override;

  // First run (IsFirstTime): Init. Otherwise LoadData, write the record, OnLocalLoaded.
  // A stored record without any "IsFirstTime" (a flag lost, a store restored by
  // hand) is the player's: it is read as on a later run, with a warning, and the
  // flag is cleared with the next write. Only when that record cannot be read is
  // it a first run (the text is backed up by LoadData).
  void LoadLocal();
  // LoadLocal has run: the record holds the stored progress, or a first run's
  // settings. Whoever writes the record on its own start waits for this.
  bool IsLoaded() const { return m_loaded; }
  // First-run settings (music 0.55, sound 1.0), OnInit. Writes nothing: the
  // catalogue's grant writes the first record.
  void Init();
  // Applies the stored text over the record and fires OnDataLoaded; true when it
  // did. No text: nothing. A "GameData" that cannot be read (a text that does not
  // parse or does not fit, or an integer) leaves the record as it was, logs an
  // error naming the path and reason, and is copied under a backup key first
  // (Pref::BackUpGameData).
  bool LoadData();
  // Writes the whole record to "GameData".
  void SaveData();
  // Writes the whole record and clears "IsFirstTime", in one transaction.
  void SaveDataEndingFirstRun();
  // Pref::IsFirstTime as this run sees it: false once a clear waits for the next write.
  bool IsFirstTime() const { return !m_endFirstRun && Pref::IsFirstTime(); }

  // Failed writes since the last one that went through; above 0, a write is owed.
  int FailedWrites() const { return m_failedWrites; }
  // Some write failed in this run (the player is told once).
  bool SaveFailedThisRun() const { return m_saveFailedThisRun; }

  // A write owed is tried again.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  bool IsEnoughCoin(int coinChecking) const { return coin >= coinChecking; }

  // Null when idx < 0 or idx >= count.
  template <class T>
  static T* GetValue(std::vector<T>& list, int idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(idx)];
  }
  // Replaces the entry at idx; an idx at or past the count appends at the end (the
  // new index is the old count); a negative idx does nothing.
  template <class T>
  static void UpdateValue(std::vector<T>& list, int idx, T value) {
    if (idx < 0) return;
    if (static_cast<size_t>(idx) < list.size())
      list[static_cast<size_t>(idx)] = std::move(value);
    else
      list.push_back(std::move(value));
  }

  static UpgradeableItemUserData* GetItemData(std::vector<UpgradeableItemUserData>& list,
                                              int itemId);
  static void UpdateItemData(std::vector<UpgradeableItemUserData>& list, int itemId,
                             UpgradeableItemUserData value);
  // Existing entries only.
  static void UpdateItemUnlocked(std::vector<UpgradeableItemUserData>& list, int itemId,
                                 bool isUnlocked);
  static void UpdateItemStat(std::vector<UpgradeableItemUserData>& list, int itemId,
                             std::string_view stat);

  ItemStateUserData* CurLvData() { return GetLevelData(curLevelId); }

  UpgradeableItemUserData* GetGunData(int gunId);
  void UpdateGunData(int gunId, UpgradeableItemUserData value);
  void UpdateGunUnlocked(int gunId, bool isUnlocked);
  void UpdateGunStat(int id, std::string_view stat);
  bool IsGunUnlocked(int gunId);

  UpgradeableItemUserData* GetSkillData(int skillId);
  void UpdateSkillData(int skillId, UpgradeableItemUserData value);
  void UpdateSkillStat(int skillId, std::string_view stat);

  UpgradeableItemUserData& GetShieldData() { return shieldStat; }
  void UpdateShieldData(UpgradeableItemUserData value) { shieldStat = std::move(value); }

  ItemStateUserData* GetLevelData(int levelId);
  void UpdateLevelData(int levelId, ItemStateUserData value);
  void UpdateLevelUnlocked(int levelId, bool isUnlocked);
  bool IsLevelUnlocked(int levelId);

  QuestUserData* GetQuestData(int questId);
  void UpdateQuestData(int questId, QuestUserData value);

  void UpdateChest(int chestId, ChestUserData value);

 private:
  struct StoredGameData {
    StoredValue value;
    std::string cause;
  };

  // Every write of "GameData" goes through here, so an unread text is never lost.
  // False when the record could not be written.
  bool WriteRecord();
  bool TryWrite();
  // LoadLocal's reads; false for a first run (Init done).
  bool ReadStoredRecord();
  // Copies what "GameData" held under a backup key and returns that key; empty when
  // the store refused, and the value is then held and retried before every write.
  std::string SecureStored(StoredGameData stored);

  // A stored value that could not be read, or was about to be replaced unread, and
  // that the store refused to back up: "GameData" is not written while it is set.
  std::optional<StoredGameData> m_unsecured;
  // "IsFirstTime" is cleared with the next successful write of the record.
  bool m_endFirstRun = false;
  bool m_loaded = false;
  int m_failedWrites = 0;
  // A read failed at start: what the store holds is unknown, so it is not replaced.
  bool m_storeUnread = false;
  bool m_saveFailedThisRun = false;
};

}  // namespace Tavrin::Plumeward
