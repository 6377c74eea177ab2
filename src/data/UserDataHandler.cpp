/*
 * Loads, holds and saves the player record, and reaches its list entries by index. LoadLocal
 * chooses between a first run and a stored record, with LoadData parsing the text and Init giving
 * the first settings. Saves pass through WriteRecord, which counts failures, to TryWrite, which
 * refuses while the stored value is unread or not yet backed up. A pending end of the first run is
 * remembered until a write succeeds. The gun, skill, level, quest and chest methods change memory
 * only, through GetValue and UpdateValue.
 */
#include "data/UserDataHandler.h"

#include "data/Pref.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Log;

constexpr const char* kTag = "[UserDataHandler] ";
constexpr std::string_view kGameData = "GameData";

}  // namespace

void UserDataHandler::Awake() {
  MakeSingleton(true);
  // An instance that did not become the singleton stops here, before it resets anything.
  if (Ins() != this) return;
  setting = SettingUserData();
  levelStates.clear();
  timeActions.clear();
  gunStats.clear();
  questStates.clear();
  chests.clear();
}

void UserDataHandler::LoadLocal() {
  // A read that fails looks like an absent key; taken for a first run, the next
  // write would replace the player's record unread.
  const int failedReads = Engine::PlayerPrefs::Store().FailedReads();
  const bool laterRun = ReadStoredRecord();
  // The counts are compared rather than tested for zero, so only failures during these reads block
  // writing.
  if (Engine::PlayerPrefs::Store().FailedReads() != failedReads) {
    m_storeUnread = true;
    Log::Error(kTag, "the store could not be read at start; nothing is written over it in this run");
  }
  m_loaded = true;
  if (!laterRun) return;
  // Writes back at once, which also stores a flag clear left pending by ReadStoredRecord. After a
  // failed read TryWrite refuses this write, and it counts as failed.
  WriteRecord();
  OnLocalLoaded.Invoke();
}

// Flag and text together decide: a cleared flag loads the record; no text starts a first run; a
// text with the flag set is backed up and replaced; a text with no flag at all is loaded.
bool UserDataHandler::ReadStoredRecord() {
  if (!Pref::IsFirstTime()) {
    // The result is not used: with the flag cleared, a text that cannot be read does not bring
    // back the first run or its grant.
    LoadData();
    return true;
  }
  if (!Pref::HasGameData()) {
    Init();
    return false;
  }
  if (Pref::HasIsFirstTime()) {
    // The flag says first run over a stored record: replaced unread, so kept first.
    const std::string stored = Pref::GameData();
    const std::string key = SecureStored({stored, stored});
    if (!key.empty())
      Log::Warning(kTag, "\"GameData\" found with \"IsFirstTime\" set: starting a first run; the old text is kept under \"",
                   key, "\"");
    Init();
    return false;
  }
  // No flag at all: the record is the player's, unless it cannot be read.
  if (!LoadData()) {
    Init();
    return false;
  }
  Log::Warning(kTag, "\"GameData\" found without \"IsFirstTime\": the stored record is read and the flag is set false");
  // LoadLocal's write right after this stores the cleared flag together with the record.
  m_endFirstRun = true;
  return true;
}

void UserDataHandler::Init() {
  setting.musicVol = 0.55f;
  setting.soundVol = 1.0f;
  OnInit.Invoke();
}

bool UserDataHandler::LoadData() {
  // Tested before the text, because an integer reads as an empty text and would pass for an absent
  // record.
  if (const auto number = Pref::GameDataNumber()) {
    const std::string key = SecureStored({*number, "integer " + std::to_string(*number)});
    Log::Error(kTag, "cannot load \"GameData\" (GameData: expected a record text, found the integer ", *number,
               "); the record keeps what it held",
               key.empty() ? std::string() : "; the value is kept under \"" + key + "\"");
    return false;
  }
  const std::string stored = Pref::GameData();
  if (stored.empty()) return false;
  std::string error;
  // The cast limits parsing to the saved fields, leaving the events and the write state out of it.
  if (!Engine::Json::FromJsonText(stored, static_cast<UserDataFields&>(*this), &error, kGameData)) {
    const std::string key = SecureStored({stored, stored});
    Log::Error(kTag, "cannot load \"GameData\" (", error, "); the record keeps what it held",
               key.empty() ? std::string() : "; the text is kept under \"" + key + "\"");
    return false;
  }
  OnDataLoaded.Invoke();
  return true;
}

void UserDataHandler::SaveData() { WriteRecord(); }

void UserDataHandler::SaveDataEndingFirstRun() {
  // Stays set if the write fails, so a later plain SaveData still clears the flag along with the
  // record.
  m_endFirstRun = true;
  WriteRecord();
}

bool UserDataHandler::WriteRecord() {
  if (TryWrite()) {
    if (m_failedWrites > 0)
      Log::Info(kTag, "the record is saved again, after ", m_failedWrites, " failed write",
                m_failedWrites == 1 ? "" : "s");
    m_failedWrites = 0;
    return true;
  }
  // Only the first failure in a row is logged. Three failures and then a success give one error
  // and one note of 3 failed writes.
  if (m_failedWrites++ == 0)
    Log::Error(kTag, "the record cannot be saved; it is kept in memory and written again at the next save");
  m_saveFailedThisRun = true;
  return false;
}

bool UserDataHandler::TryWrite() {
  if (m_storeUnread) return false;
  // Tries the owed backup again first; success resets m_unsecured inside SecureStored. The value
  // is passed as a copy, so that reset does not touch the argument in use.
  if (m_unsecured && SecureStored(*m_unsecured).empty()) return false;
  const std::string text = Engine::Json::ToJsonText(static_cast<const UserDataFields&>(*this));
  // The text is the whole record, so one successful write makes up for all the failed ones before
  // it.
  if (!(m_endFirstRun ? Pref::SetGameDataEndingFirstRun(text) : Pref::SetGameData(text))) return false;
  m_endFirstRun = false;
  return true;
}

void UserDataHandler::OnApplicationPause(bool paused) {
  // Acts on pausing, not on resuming, and only while a write is owed.
  if (paused && m_failedWrites > 0) WriteRecord();
}

void UserDataHandler::OnApplicationQuit() {
  // The count includes the attempt just made: after 2 earlier failures the message says 3.
  if (m_failedWrites > 0 && !WriteRecord())
    Log::Error(kTag, "quitting with progress that could not be saved (", m_failedWrites, " failed writes)");
}

std::string UserDataHandler::SecureStored(StoredGameData stored) {
  std::string key = Pref::BackUpGameData(stored.value, stored.cause);
  if (key.empty()) {
    m_unsecured = std::move(stored);
    Log::Error(kTag, "cannot back up the stored \"GameData\"; \"GameData\" is not written until it is");
  } else {
    m_unsecured.reset();
  }
  return key;
}

UpgradeableItemUserData* UserDataHandler::GetItemData(std::vector<UpgradeableItemUserData>& list,
                                                      int itemId) {
  return GetValue(list, itemId);
}

void UserDataHandler::UpdateItemData(std::vector<UpgradeableItemUserData>& list, int itemId,
                                     UpgradeableItemUserData value) {
  UpdateValue(list, itemId, std::move(value));
}

void UserDataHandler::UpdateItemUnlocked(std::vector<UpgradeableItemUserData>& list, int itemId,
                                         bool isUnlocked) {
  if (auto* item = GetItemData(list, itemId)) item->isUnlocked = isUnlocked;
}

void UserDataHandler::UpdateItemStat(std::vector<UpgradeableItemUserData>& list, int itemId,
                                     std::string_view stat) {
  if (auto* item = GetItemData(list, itemId)) item->stat = stat;
}

UpgradeableItemUserData* UserDataHandler::GetGunData(int gunId) {
  return GetItemData(gunStats, gunId);
}

// With three guns stored, id 7 is appended at index 3, so GetGunData(7) still returns null
// afterwards.
void UserDataHandler::UpdateGunData(int gunId, UpgradeableItemUserData value) {
  UpdateItemData(gunStats, gunId, std::move(value));
}

void UserDataHandler::UpdateGunUnlocked(int gunId, bool isUnlocked) {
  UpdateItemUnlocked(gunStats, gunId, isUnlocked);
}

void UserDataHandler::UpdateGunStat(int id, std::string_view stat) {
  UpdateItemStat(gunStats, id, stat);
}

// An id outside the list reads as locked.
bool UserDataHandler::IsGunUnlocked(int gunId) {
  const auto* gun = GetGunData(gunId);
  return gun != nullptr && gun->isUnlocked;
}

UpgradeableItemUserData* UserDataHandler::GetSkillData(int skillId) {
  return GetItemData(skillStats, skillId);
}

void UserDataHandler::UpdateSkillData(int skillId, UpgradeableItemUserData value) {
  UpdateItemData(skillStats, skillId, std::move(value));
}

void UserDataHandler::UpdateSkillStat(int skillId, std::string_view stat) {
  UpdateItemStat(skillStats, skillId, stat);
}

ItemStateUserData* UserDataHandler::GetLevelData(int levelId) {
  return GetValue(levelStates, levelId);
}

void UserDataHandler::UpdateLevelData(int levelId, ItemStateUserData value) {
  UpdateValue(levelStates, levelId, value);
}

// Does not create an entry: unlocking a level that has none changes nothing, so UpdateLevelData
// must add it first.
void UserDataHandler::UpdateLevelUnlocked(int levelId, bool isUnlocked) {
  if (auto* level = GetLevelData(levelId)) level->isUnlocked = isUnlocked;
}

bool UserDataHandler::IsLevelUnlocked(int levelId) {
  const auto* level = GetLevelData(levelId);
  return level != nullptr && level->isUnlocked;
}

// Quest reads its progress and claim state through this; a null entry there means neither
// completed nor claimed.
QuestUserData* UserDataHandler::GetQuestData(int questId) { return GetValue(questStates, questId); }

void UserDataHandler::UpdateQuestData(int questId, QuestUserData value) {
  UpdateValue(questStates, questId, value);
}

// A new chest lands at its own id only when that id equals the current count, so new chests need
// adding in id order.
void UserDataHandler::UpdateChest(int chestId, ChestUserData value) {
  UpdateValue(chests, chestId, std::move(value));
}

}  // namespace Tavrin::Plumeward
