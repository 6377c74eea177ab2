/*
 * Reads and writes the game's preferences through PlayerPrefs and keeps numbered copies of stored
 * GameData values. Most methods are thin calls that fix a key and a default; changes that must
 * happen together go to the store as one list of writes. Backups use three kinds of key: the
 * numbered copy, the highest number used, and one key per cause that holds the number of its copy.
 */
#include "data/Pref.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "engine/prefs/PlayerPrefs.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::PlayerPrefs;

std::string_view KeyOf(PrefKey key) { return Engine::EnumKeyOf(key).View(); }

std::string BackupPrefix() { return std::string(KeyOf(PrefKey::GameData)) + ".backup."; }

// The highest n in use; kept so a backup never looks for a free key.
std::string LastBackupKey() { return BackupPrefix() + "last"; }

// Names the backup made for a cause. 64 bits of FNV-1a: two causes sharing one is
// far less likely than the disk failing.
std::string CauseKey(std::string_view cause) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : cause) {
    // The cast keeps a byte above 127 from being sign-extended into the upper bits, so the key
    // does not depend on whether char is signed.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  // Sixteen hex digits for 64 bits, plus the terminating null.
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return BackupPrefix() + "for." + digits;
}

int LastBackup() {
  // A negative counter counts as 0, and the upper limit leaves room for the caller to add 1
  // without overflow.
  if (const auto last = PlayerPrefs::Store().GetInt(LastBackupKey())) return std::clamp(*last, 0, INT_MAX - 1);
  // Stores from before the counter numbered their backups from 1 without gaps.
  int n = 0;
  while (PlayerPrefs::HasKey(Pref::BackupKey(n + 1))) ++n;
  // With copies 1 and 2 present and 3 absent this gives 2, so the next backup becomes 3.
  return n;
}

}  // namespace

std::string Pref::GameData() { return PlayerPrefs::GetString(KeyOf(PrefKey::GameData)); }

std::optional<int> Pref::GameDataNumber() { return PlayerPrefs::Store().GetInt(KeyOf(PrefKey::GameData)); }

bool Pref::HasGameData() { return PlayerPrefs::HasKey(KeyOf(PrefKey::GameData)); }

bool Pref::SetGameData(std::string_view json) {
  return PlayerPrefs::SetString(KeyOf(PrefKey::GameData), json);
}

bool Pref::SetGameDataEndingFirstRun(std::string_view json) {
  return PlayerPrefs::Store().Write({{KeyOf(PrefKey::GameData), json}, {KeyOf(PrefKey::IsFirstTime), 0}});
}

bool Pref::IsFirstTime() { return GetBool(KeyOf(PrefKey::IsFirstTime), true); }

bool Pref::HasIsFirstTime() { return PlayerPrefs::HasKey(KeyOf(PrefKey::IsFirstTime)); }

void Pref::SetIsFirstTime(bool isFirstTime) { SetBool(KeyOf(PrefKey::IsFirstTime), isFirstTime); }

int Pref::bestScore() { return PlayerPrefs::GetInt(KeyOf(PrefKey::BestScore)); }

void Pref::SetBestScore(int score) {
  const int stored = bestScore();
  // With 50 stored, 40 is ignored and 60 is written.
  if (stored < score || stored == 0) PlayerPrefs::SetInt(KeyOf(PrefKey::BestScore), score);
}

int Pref::SpriteOrder() { return PlayerPrefs::GetInt(KeyOf(PrefKey::SpriteOrder)); }

void Pref::SetSpriteOrder(int order) { PlayerPrefs::SetInt(KeyOf(PrefKey::SpriteOrder), order); }

void Pref::SetBool(std::string_view key, bool isOn) { PlayerPrefs::SetInt(key, isOn ? 1 : 0); }

bool Pref::GetBool(std::string_view key, bool defaultVal) {
  // An absent key would read as the int 0, which means false, so the default has to be chosen
  // before reading.
  if (!PlayerPrefs::HasKey(key)) return defaultVal;
  return PlayerPrefs::GetInt(key) == 1;
}

std::string Pref::BackupKey(int n) { return BackupPrefix() + std::to_string(n); }

std::string Pref::BackUpGameData(const StoredValue& value, std::string_view cause) {
  auto& store = PlayerPrefs::Store();
  const std::string causeKey = CauseKey(cause);
  // The cause key counts only while the copy it points to still exists; if that copy is gone, a
  // new one is made under a new number.
  if (const auto made = store.GetInt(causeKey); made && store.HasKey(BackupKey(*made))) return BackupKey(*made);
  const int n = LastBackup() + 1;
  std::string key = BackupKey(n);
  // The copy keeps the kind of the original: an integer is stored as an integer and a text as a
  // text.
  const Engine::PreferenceWrite copy =
      std::holds_alternative<int>(value)
          ? Engine::PreferenceWrite{key, std::get<int>(value)}
          : Engine::PreferenceWrite{key, std::string_view(std::get<std::string>(value))};
  // One transaction: a backup is never left without its counter.
  if (!store.Write({copy, {LastBackupKey(), n}, {causeKey, n}})) return {};
  return key;
}

}  // namespace Tavrin::Plumeward
