#include "data/Pref.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::PlayerPrefs;

std::string_view KeyOf(PrefKey key) { return Engine::EnumKeyOf(key).View(); }

}  // namespace

std::string Pref::GameData() { return PlayerPrefs::GetString(KeyOf(PrefKey::GameData)); }

bool Pref::SetGameData(std::string_view json) {
  return PlayerPrefs::SetString(KeyOf(PrefKey::GameData), json);
}

bool Pref::IsFirstTime() { return GetBool(KeyOf(PrefKey::IsFirstTime), true); }

void Pref::SetIsFirstTime(bool isFirstTime) { SetBool(KeyOf(PrefKey::IsFirstTime), isFirstTime); }

int Pref::bestScore() { return PlayerPrefs::GetInt(KeyOf(PrefKey::BestScore)); }

void Pref::SetBestScore(int score) {
  const int stored = bestScore();
  if (stored < score || stored == 0) PlayerPrefs::SetInt(KeyOf(PrefKey::BestScore), score);
}

int Pref::SpriteOrder() { return PlayerPrefs::GetInt(KeyOf(PrefKey::SpriteOrder)); }

void Pref::SetSpriteOrder(int order) { PlayerPrefs::SetInt(KeyOf(PrefKey::SpriteOrder), order); }

void Pref::SetBool(std::string_view key, bool isOn) { PlayerPrefs::SetInt(key, isOn ? 1 : 0); }

bool Pref::GetBool(std::string_view key, bool defaultVal) {
  if (!PlayerPrefs::HasKey(key)) return defaultVal;
  return PlayerPrefs::GetInt(key) == 1;
}

std::string Pref::BackupKey(int n) {
  return std::string(KeyOf(PrefKey::GameData)) + ".backup." + std::to_string(n);
}

std::string Pref::BackUpGameData(std::string_view json) {
  auto& store = PlayerPrefs::Store();
  for (int n = 1;; ++n) {
    std::string key = BackupKey(n);
    if (!store.HasKey(key)) return store.SetString(key, json) ? key : std::string();
    if (store.GetString(key) == json) return key;
  }
}

}  // namespace Tavrin::Plumeward
