#pragma once
// Every authored data asset of the game, loaded and checked together at
// start-up. The catalogue is the one owner of the assets: components keep
// pointers to them (and to their list entries) for the whole run, so a loaded
// catalogue is never copied, moved or reloaded, and its lists never resized.
#include <filesystem>
#include <memory>
#include <string>

#include "ads/AdConfig.h"
#include "audio/AudioSO.h"
#include "data/LevelManagerSO.h"
#include "data/QuestGroupSO.h"
#include "data/stats/EnemyStatTable.h"
#include "data/stats/GunShopSO.h"
#include "data/stats/ShieldStatSO.h"
#include "data/stats/SkillShopSO.h"
#include "dialogs/DialogTypesSO.h"
#include "flow/GameConfigSO.h"
#include "pooling/PoolersSO.h"
#include "progression/BoosterTableSO.h"
#include "progression/BundleRewardSO.h"
#include "progression/CollectableTableSO.h"
#include "progression/SkillCollectedTableSO.h"

namespace Tavrin::Plumeward {

class GameCatalogue {
 public:
  // Reads every file of `dir` (see assets/data/README.md), each checked on its
  // own and against the files it names. The first bad file or broken reference
  // stops the load: null, and `error` names the file, the field path and what
  // was expected (one line per fault of that file). The caller logs it and
  // does not start the game.
  static std::unique_ptr<GameCatalogue> Load(const std::filesystem::path& dir, std::string& error);

  GameCatalogue(const GameCatalogue&) = delete;
  GameCatalogue& operator=(const GameCatalogue&) = delete;

  Cistern::PoolersSO pools;
  EnemyStatTable enemyStats;
  GunShopSO gunShop;
  SkillShopSO skillShop;
  ShieldStatSO shieldStat;
  LevelManagerSO levels;
  QuestGroupSO quests;
  BoosterTableSO boosters;
  SkillCollectedTableSO collectedSkills;
  BundleRewardSO chestBundle;
  CollectableTableSO drops;
  Panekit::DialogTypesSO dialogs;
  AudioSO audio;
  AdmobConfig ads;
  GameConfigSO gameConfig;

 private:
  GameCatalogue() = default;
  bool LoadFiles(const std::filesystem::path& dir, std::string& error);
};

}  // namespace Tavrin::Plumeward
