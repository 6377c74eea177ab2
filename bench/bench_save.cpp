// Saving the player record. What each benchmark answers:
//   BM_SaveData/sqlite:0      what serialising a ~10 KB record and handing it to the
//                             store costs, without the disk;
//   BM_SaveData/sqlite:1      the same into the real SQLite store (WAL, synchronous=FULL):
//                             what a player waits for after every purchase;
//   BM_LoadData               what reading the record back over itself costs.
// bytes = the size of the saved text.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchStore.h"
#include "CountingAllocator.h"
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

namespace Tavrin::Bench {
namespace {

using namespace Engine;
using Plumeward::UserDataHandler;

// A record the size of a late-game save: 30 levels, 12 guns and 5 skills with
// their stat texts, 10 quests, a few chests and stamps.
void Fill(UserDataHandler& r) {
  r.coin = 123456;
  r.curLevelId = 17;
  for (int i = 0; i < 30; ++i) r.levelStates.push_back({i < 18});
  auto stat = [](int i) {
    return "{\"id\":\"gun_" + std::to_string(i) +
           "\",\"numberOfBullets\":3,\"poolKey\":\"GunItem\",\"damage\":41.5,\"damageMissRange\":0.2,"
           "\"fireRate\":0.45,\"minFireRate\":0.05,\"critRate\":0.12,\"maxLevel\":30,\"level\":12,"
           "\"buyingPrice\":2400,\"upgradePrice\":5100,\"fireRateUp\":0.01,\"dmgUp\":2.5,\"critRateUp\":0.004,"
           "\"buyingPriceUp\":150,\"upgradePriceUp\":420,\"fireRateUpFactor\":2,\"damageUpFactor\":6,"
           "\"critRateUpFactor\":10}";
  };
  for (int i = 0; i < 12; ++i) {
    Plumeward::UpgradeableItemUserData g;
    g.isUnlocked = i < 8;
    g.stat = stat(i);
    r.gunStats.push_back(g);
  }
  for (int i = 0; i < 5; ++i) {
    Plumeward::UpgradeableItemUserData s;
    s.isUnlocked = true;
    s.stat = stat(100 + i);
    r.skillStats.push_back(s);
  }
  r.shieldStat.stat = stat(200);
  for (int i = 0; i < 10; ++i) r.questStates.push_back({i * 3, i % 2 == 0});
  for (int i = 0; i < 3; ++i) {
    Plumeward::ChestUserData c;
    c.coinsBonus = 500;
    c.skillBonusList.push_back({Plumeward::SkillCollectedType::RainOfMissile, 1});
    c.skillBonusList.push_back({Plumeward::SkillCollectedType::FreezeAllEnemy, 2});
    r.chests.push_back(c);
  }
  for (int i = 0; i < 4; ++i) r.timeActions.emplace_back("booster" + std::to_string(i) + "_time", "1766491200.25");
}

struct Setup {
  explicit Setup(bool sqlite) : store(sqlite, "plumeward-bench-save") {
    app = std::make_unique<Application>();
    record = SceneObject::Create("record")->AddComponent<UserDataHandler>();
    Fill(*record);
  }
  ~Setup() { app.reset(); }
  BenchStore store;
  std::unique_ptr<Application> app;
  UserDataHandler* record = nullptr;
};

void BM_SaveData(benchmark::State& state) {
  Setup s(state.range(0) == 1);
  for (auto _ : state) {
    s.record->coin += 1;  // an economy operation changed the record
    s.record->SaveData();
  }
  state.counters["bytes"] = static_cast<double>(Plumeward::Pref::GameData().size());
}
BENCHMARK(BM_SaveData)->ArgName("sqlite")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadData(benchmark::State& state) {
  Setup s(false);
  s.record->SaveData();
  for (auto _ : state) s.record->LoadData();
  state.counters["bytes"] = static_cast<double>(Plumeward::Pref::GameData().size());
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tavrin::Bench

BENCHMARK_MAIN();
