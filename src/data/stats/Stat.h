#pragma once
// The base of the upgradeable stat records (guns, enemies, the shield, passive
// skills). A record is an authored data asset shared by reference: everyone who
// names it sees the same in-memory values. Guns, skills and the shield keep their
// grown state as a JSON text inside the player record; Load puts it back over
// the asset's values, so once saved, the stored values win over later asset edits.
//
// Records never charge coins: callers charge first, then upgrade.
#include <functional>
#include <string>
#include <string_view>

#include "data/assets/AssetCheck.h"
#include "engine/json/Json.h"

namespace Tavrin::Plumeward {

using StatCallback = std::function<void()>;

class Stat {
 public:
  virtual ~Stat() = default;

  std::string id;     // authored identifier
  std::string thumb;  // sprite name of the record's icon; the authored one always wins over a saved text
  // Keys of a saved text this build does not know, written back with the record.
  Engine::Json::UnknownFields unknownFields;

  virtual void Save() {}
  virtual void Save(int /*statId*/) {}
  virtual void Load() {}
  virtual void Load(int /*statId*/) {}
  // At the maximum level: Failed (if given) and nothing else. Otherwise
  // UpgradeCore, Save(statId) / Save(), then Success (if given).
  virtual void Upgrade(int statId, const StatCallback& Success, const StatCallback& Failed);
  virtual void Upgrade(const StatCallback& Success, const StatCallback& Failed);
  virtual void UpgradeCore() = 0;
  virtual void UpgradeToMax(const StatCallback& /*OnUpgrade*/) {}
  virtual bool IsMaxLevel() const = 0;
  // The record's saved text: every serialisable field, id and thumb first.
  virtual std::string ToJson() const = 0;

  // value + step × times, held at the int range so extreme saved values stay defined.
  static int AddSteps(int value, int step, int times);

 protected:
  Stat() = default;
  Stat(const Stat&) = default;
  Stat& operator=(const Stat&) = default;

  template <class V>
  void VisitStat(V& v) {
    v("id", id);
    v("thumb", thumb);
  }

  // Reads a saved text (found at `where` in the player record, e.g.
  // "gunStats[2].stat") over `record`. A text that does not parse or whose values
  // break the record's CheckState leaves the record as it was; it is reported once
  // a run, and the player record is backed up before anything can save over it,
  // once for that text at that place however many starts refuse it again.
  template <class T>
  static void ReadSavedText(T& record, const std::string& text, const std::string& where) {
    if (text.empty() || text == record.m_refusedText) return;
    T loaded = record;
    std::string error;
    if (Engine::Json::FromJsonText(text, loaded, &error, where)) {
      AssetCheck check("GameData", where);
      loaded.CheckState(check);
      if (check.ok()) {
        loaded.thumb = record.thumb;
        loaded.m_refusedText.clear();
        record = std::move(loaded);
        return;
      }
      error = check.Report();
    }
    record.m_refusedText = text;
    ReportRefusedText(record.id, where, text, error);
  }

  // Clamps a level the way the upgrade rules do: below lo gives lo, else above hi gives hi.
  static int ClampLevel(int level, int lo, int hi);

 private:
  static void ReportRefusedText(const std::string& statName, const std::string& where, const std::string& text,
                                const std::string& error);

  // The saved text last refused, so a record loaded again and again reports it once.
  std::string m_refusedText;
};

}  // namespace Tavrin::Plumeward
