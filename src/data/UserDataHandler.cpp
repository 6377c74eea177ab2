#include "data/UserDataHandler.h"

#include "data/Pref.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Log;

constexpr const char* kTag = "[UserDataHandler] ";
constexpr std::string_view kGameData = "GameData";

}  // namespace

void UserDataHandler::Awake() {
  MakeSingleton(true);
  if (Ins() != this) return;
  setting = SettingUserData();
  levelStates.clear();
  timeActions.clear();
  gunStats.clear();
  questStates.clear();
  chests.clear();
}

void UserDataHandler::LoadLocal() {
  if (Pref::IsFirstTime()) {
    // A record without the first-run flag is replaced unread; keep it recoverable.
    const std::string stored = Pref::GameData();
    if (!stored.empty()) {
      const std::string key = SecureStoredText(stored);
      if (!key.empty())
        Log::Warning(kTag,
                     "\"GameData\" found without \"IsFirstTime\": starting a first run; "
                     "the old text is kept under \"",
                     key, "\"");
    }
    Init();
    return;
  }
  LoadData();
  WriteRecord();
  OnLocalLoaded.Invoke();
}

void UserDataHandler::Init() {
  setting.musicVol = 0.55f;
  setting.soundVol = 1.0f;
  OnInit.Invoke();
  WriteRecord();
}

void UserDataHandler::LoadData() {
  const std::string stored = Pref::GameData();
  if (stored.empty()) return;
  std::string error;
  if (!Engine::Json::FromJsonText(stored, static_cast<UserDataFields&>(*this), &error, kGameData)) {
    const std::string key = SecureStoredText(stored);
    Log::Error(kTag, "cannot load \"GameData\" (", error, "); the record keeps what it held",
               key.empty() ? std::string() : "; the text is kept under \"" + key + "\"");
    return;
  }
  OnDataLoaded.Invoke();
}

void UserDataHandler::SaveData() { WriteRecord(); }

void UserDataHandler::WriteRecord() {
  if (!m_unsecuredText.empty() && SecureStoredText(m_unsecuredText).empty()) return;
  Pref::SetGameData(Engine::Json::ToJsonText(static_cast<const UserDataFields&>(*this)));
}

std::string UserDataHandler::SecureStoredText(const std::string& text) {
  std::string key = Pref::BackUpGameData(text);
  if (key.empty()) {
    m_unsecuredText = text;
    Log::Error(kTag,
               "cannot back up the stored \"GameData\" text; \"GameData\" is not "
               "written until it is");
  } else {
    m_unsecuredText.clear();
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

void UserDataHandler::UpdateGunData(int gunId, UpgradeableItemUserData value) {
  UpdateItemData(gunStats, gunId, std::move(value));
}

void UserDataHandler::UpdateGunUnlocked(int gunId, bool isUnlocked) {
  UpdateItemUnlocked(gunStats, gunId, isUnlocked);
}

void UserDataHandler::UpdateGunStat(int id, std::string_view stat) {
  UpdateItemStat(gunStats, id, stat);
}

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

void UserDataHandler::UpdateLevelUnlocked(int levelId, bool isUnlocked) {
  if (auto* level = GetLevelData(levelId)) level->isUnlocked = isUnlocked;
}

bool UserDataHandler::IsLevelUnlocked(int levelId) {
  const auto* level = GetLevelData(levelId);
  return level != nullptr && level->isUnlocked;
}

QuestUserData* UserDataHandler::GetQuestData(int questId) { return GetValue(questStates, questId); }

void UserDataHandler::UpdateQuestData(int questId, QuestUserData value) {
  UpdateValue(questStates, questId, value);
}

void UserDataHandler::UpdateChest(int chestId, ChestUserData value) {
  UpdateValue(chests, chestId, std::move(value));
}

}  // namespace Tavrin::Plumeward
