// The catalogue. What each benchmark answers:
//   BM_LoadCatalogue      what reading and checking every data file costs at start-up;
//   BM_EnemyRealHp        what one enemy's hit points cost at level 30 (curLevelId 29),
//                         read on every spawn and hit display;
//   BM_BuyGunAndSave      what a gun purchase costs, its full write of the player record
//                         included, on the memory store (the disk is BM_SaveData's).
// bytes = the size of the saved text.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "data/DataGroup.h"
#include "data/GameCatalogue.h"
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "data/assets/AssetFile.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/ActionEventDispatcher.h"

namespace Tavrin::Bench {
namespace {

using namespace Engine;
using Plumeward::DataGroup;
using Plumeward::GameCatalogue;
using Plumeward::UserDataHandler;

std::unique_ptr<GameCatalogue> LoadCatalogue() {
  std::string error;
  auto catalogue = GameCatalogue::Load(Plumeward::AssetDataDirectory(), error);
  if (!catalogue) throw std::runtime_error(error);
  return catalogue;
}

// The data scene's managers over the real catalogue, after the first-run start-up.
struct Setup {
  Setup() {
    PlayerPrefs::SetStore(nullptr);
    app = std::make_unique<Application>();
    SceneObject::Create("bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    record = SceneObject::Create("record")->AddComponent<UserDataHandler>();
    data = SceneObject::Create("catalogue")->AddComponent<DataGroup>();
    data->SetAssets(*catalogue);
    app->Tick(1.0f / 60.0f);
  }
  ~Setup() {
    app.reset();
    PlayerPrefs::SetStore(nullptr);
  }
  std::unique_ptr<GameCatalogue> catalogue = LoadCatalogue();
  std::unique_ptr<Application> app;
  UserDataHandler* record = nullptr;
  DataGroup* data = nullptr;
};

void BM_LoadCatalogue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadCatalogue());
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

void BM_EnemyRealHp(benchmark::State& state) {
  Setup s;
  s.record->curLevelId = 29;
  const auto& enemy = s.catalogue->enemyStats.enemyStats.front();
  for (auto _ : state) benchmark::DoNotOptimize(enemy.RealHp());
}
BENCHMARK(BM_EnemyRealHp)->Unit(benchmark::kNanosecond);

void BM_BuyGunAndSave(benchmark::State& state) {
  Setup s;
  // A record with every gun's and skill's stat text, as after some play.
  for (size_t i = 0; i < s.catalogue->gunShop.gunStats.size(); ++i)
    s.catalogue->gunShop.gunStats[i].Save(static_cast<int>(i));
  for (size_t i = 0; i < s.catalogue->skillShop.skillStats.size(); ++i)
    s.catalogue->skillShop.skillStats[i].Save(static_cast<int>(i));
  auto& gun = s.catalogue->gunShop.gunStats.front();
  const int price = gun.buyingPrice;
  bool bought = true;
  for (auto _ : state) {
    s.record->coin = 1000000;
    gun.buyingPrice = price;
    s.data->BuyGun(0, gun, nullptr, [&] { bought = false; });
  }
  const int charged = s.data->GetRealGunPrice(price, Plumeward::PassiveSkillType::REDUCE_BUYING_PRICE);
  if (!bought || s.record->coin != 1000000 - charged) state.SkipWithError("the purchase did not go through");
  state.counters["bytes"] = static_cast<double>(Plumeward::Pref::GameData().size());
}
BENCHMARK(BM_BuyGunAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tavrin::Bench

BENCHMARK_MAIN();
