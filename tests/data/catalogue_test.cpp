/*
 * Exercises the player's purchases, upgrades, quests and level choice, the start-up that builds or
 * restores the saved record, and the loading of the data folder. The fixture assembles a bus, a
 * player record and a DataGroup over small assets of its own; a test then calls the DataGroup and
 * reads the outcome from the record, the stored text and the ordered list of callbacks and events.
 * Start-up tests put a failing, shared or file-backed store under the preferences before the scene
 * starts and run the program again over what was kept. The load tests damage a copy of the real
 * folder and compare the exact message. Assets are changed before start-up or, where a test needs
 * it, in place afterwards, because the DataGroup works on the fixture's own objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/IVolumeControl.h"
#include "board/IBoardQuery.h"
#include "data/DataGroup.h"
#include "data/GameCatalogue.h"
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "data/assets/AssetFile.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/InterfaceSlot.h"
#include "support/EngineFixture.h"
#include "support/FaultyStore.h"
#include "support/TempDir.h"

namespace Tavrin::Plumeward {
namespace {

namespace fs = std::filesystem;
using ActionEventDispatcher::EventHandler;
using ActionEventDispatcher::GameplayAction;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Payload;
using Engine::PlayerPrefs;
using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// A board that is as full as the test says; it fills the board slot while it lives.
class FakeBoard : public Engine::Component, public IBoardQuery {
 public:
  // Read at the moment of the query, so a test may change it after the board has filled its slot.
  bool full = false;
  bool IsAllNodeFull() const override { return full; }
  void Awake() override { InterfaceSlot<IBoardQuery>::Fill(this); }
};

// Records volume calls in order with their values. It fills its slot in Awake, so a test creates
// it before the catalogue starts in order to catch the start-up calls.
class FakeVolumes : public Engine::Component, public IVolumeControl {
 public:
  std::vector<std::pair<std::string, float>> calls;
  void SetMusicVolume(float vol) override { calls.emplace_back("music", vol); }
  void SetSoundVolume(float vol) override { calls.emplace_back("sound", vol); }
  void Awake() override { InterfaceSlot<IVolumeControl>::Fill(this); }
};

// Level is left at its default of 0. The numbers are chosen for easy tracing: a purchase at level
// 0 raises the buying price by 5, and an upgrade costs 20 before any reduction.
GunStatSO MakeGun(const std::string& id, int buyingPrice) {
  GunStatSO gun;
  gun.id = id;
  gun.thumb = id + "_icon";
  gun.numberOfBullets = 1;
  gun.poolKey = "board_" + id;
  gun.damage = 10;
  gun.fireRate = 1;
  gun.maxLevel = 2;
  gun.buyingPrice = buyingPrice;
  gun.upgradePrice = 20;
  gun.dmgUp = 6;
  gun.buyingPriceUp = 5;
  gun.upgradePriceUp = 10;
  return gun;
}

// The price step shows after one upgrade: 50 becomes 75. The type decides whether the bonus
// touches a price at all; GUN_DAMAGE_UP, the fixture's default, leaves prices as they are.
PassiveSkillSO MakeSkill(PassiveSkillType type, float bonusRate) {
  PassiveSkillSO skill;
  skill.id = Engine::EnumName(type);
  skill.type = type;
  skill.bonusRate = bonusRate;
  skill.description = "skill";
  skill.maxLevel = 3;
  skill.upgradePrice = 50;
  skill.bonusRateUp = 0.05f;
  skill.upgradePriceUp = 25;
  return skill;
}

Quest MakeQuest(QuestType type, int amountRequired, int bonus) {
  Quest quest;
  quest.type = type;
  quest.amountRequired = amountRequired;
  quest.bonus = bonus;
  return quest;
}

// The balance in the stored "GameData", or -1 when nothing is stored.
int StoredCoin() {
  // The -1 keeps "nothing stored" apart from a stored balance of 0, which several tests expect.
  const std::string text = Pref::GameData();
  if (text.empty()) return -1;
  UserDataFields stored;
  std::string error;
  // EXPECT, not ASSERT, because a function that returns a value cannot use the fatal macros. After
  // a failed parse the test is marked failed and whatever the fields hold is returned.
  EXPECT_TRUE(Engine::Json::FromJsonText(text, stored, &error)) << error;
  return stored.coin;
}

// The catalogue over small assets of the test's own: 3 guns, 1 passive skill,
// 5 levels, 3 quests. Callbacks and bus events are recorded in `seen`, each
// with the balance in the record and in the store at that moment.
class CatalogueTest : public Testing::EngineTest {
 protected:
  // One callback or event. The payload is -1 when it carries no integer, as for the plain
  // callbacks, and storedCoin is -1 when the store holds no record.
  struct Observation {
    std::string what;
    int payload;
    int coin;
    int storedCoin;
  };

  void SetUp() override {
    EngineTest::SetUp();
    // Drops a store left by an earlier test, so that start-up meets no saved record and behaves as
    // a first run unless the test stores something first.
    PlayerPrefs::SetStore(nullptr);
    config.startingCoin = 300;
    guns.gunStats = {MakeGun("pistol", 10), MakeGun("shotgun", 30), MakeGun("rifle", 90)};
    skills.skillStats = {MakeSkill(PassiveSkillType::GUN_DAMAGE_UP, 0.1f)};
    levels.waveControllers.resize(5);
    quests.quests = {MakeQuest(QuestType::EnemyKill, 5, 100), MakeQuest(QuestType::OpenChest, 2, 40),
                     MakeQuest(QuestType::EnemyKill, 3, 60)};
  }
  void TearDown() override {
    EngineTest::TearDown();
    // Some tests install stores that wrap their own disk object; dropping the store here keeps it
    // from reaching the next test.
    PlayerPrefs::SetStore(nullptr);
  }

  // The data scene's kept managers: the bus, the player record, then the
  // catalogue, which starts on the first frame.
  void StartUp() {
    // The bus is created first so that the handlers are registered before anything can post. They
    // read `record`, which must be set by the time an event arrives; it is assigned before the
    // first frame runs.
    auto* bus = SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    // An event missing from this list would never appear in `seen`, so a test that expects silence
    // covers just these six.
    for (GameplayAction id :
         {GameplayAction::BUY_GUN, GameplayAction::UPGRADE_GUN, GameplayAction::UPGRADE_SKILL,
          GameplayAction::SKILL_BOOSTER_UPDATE, GameplayAction::BUY_BOOSTER, GameplayAction::UPDATE_QUEST})
      bus->RegisterEvent(id, EventHandler::From([this, id](const Payload& p) { Observe(Engine::EnumName(id), p); }));
    record = SceneObject::Create("UserData")->AddComponent<UserDataHandler>();
    data = SceneObject::Create("DataGroup")->AddComponent<DataGroup>();
    // The assets are attached after AddComponent and before Step, so the catalogue can use them
    // from its first frame but not in Awake.
    data->gameConfig = &config;
    data->gunShopData = &guns;
    data->skillShopData = &skills;
    data->levelManagerData = &levels;
    data->questData = &quests;
    Step();
    // Whatever start-up posted is dropped, so a test's list begins with its own first action.
    seen.clear();
  }

  // Started, with `coin` coins saved.
  void StartWith(int coin) {
    // Start-up has already granted the starting coins on a first run; the balance is then
    // overwritten and saved, so memory and store agree before the action under test. Gun 0 and
    // level 0 are the ones unlocked at this point.
    StartUp();
    record->coin = coin;
    record->SaveData();
  }

  // Makes a callback that records its label together with the balances at the moment it is called,
  // which is how the tests see whether saving came first.
  OperationCallback Note(const std::string& what) {
    return [this, what] { Observe(what, {}); };
  }
  // Reads the store at the time of the call rather than at the end of the test. A callback made
  // before the write would therefore show the old stored balance.
  void Observe(const std::string& what, const Payload& p) {
    seen.push_back({what, p.AsInt(-1), record->coin, StoredCoin()});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& s : seen) names.push_back(s.what);
    return names;
  }
  // Every callback and event saw the balance `coin`, already saved.
  void ExpectAllSaw(int coin) const {
    // Passes on an empty list, so callers also check Names() to prove that something was recorded.
    for (const auto& s : seen) {
      EXPECT_EQ(s.coin, coin) << s.what;
      EXPECT_EQ(s.storedCoin, coin) << s.what << ": the record is written before callbacks and events";
    }
  }

  // The catalogue is given pointers to these objects, so a price or level it raises shows here,
  // and a test can change an asset after start-up and have it take effect.
  GameConfigSO config;
  GunShopSO guns;
  SkillShopSO skills;
  LevelManagerSO levels;
  QuestGroupSO quests;
  // Null until start-up. Both components belong to their scene objects; the fixture just points at
  // them, and a second StartUp after a restart replaces the pointers.
  UserDataHandler* record = nullptr;
  DataGroup* data = nullptr;
  std::vector<Observation> seen;
};

// ---- prices ----

struct PriceCase {
  // One price computation: the skills present, the base price, the skill type that applies to it,
  // and the price expected after the reduction.
  const char* name;
  std::vector<std::pair<PassiveSkillType, float>> skills;
  int price;
  PassiveSkillType affected;
  int expected;
};
// GoogleTest finds this by argument lookup and prints the case name in a failure in place of the
// raw bytes of the struct. The other PrintTo functions serve the same end.
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

class RealGunPrice : public CatalogueTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(RealGunPrice, TakesTheRoundedBonusOfTheFirstSkillOfItsType) {
  const auto& c = GetParam();
  // The fixture's default skill is removed so that the case alone decides which skills exist and
  // in what order; the order matters when two share a type.
  skills.skillStats.clear();
  for (const auto& [type, rate] : c.skills) skills.skillStats.push_back(MakeSkill(type, rate));
  StartUp();
  EXPECT_EQ(data->GetRealGunPrice(c.price, c.affected), c.expected);
  // Halves go to even by rule, not by whatever rounding mode is set.
  const int mode = std::fegetround();
  // Under this mode a rounding that follows the environment would turn 2.5 into 3 and give 7 for
  // the first case, where 8 is expected.
  std::fesetround(FE_UPWARD);
  const int upward = data->GetRealGunPrice(c.price, c.affected);
  // Restored before the check, so that neither the assertion nor a later test runs with the
  // changed mode.
  std::fesetround(mode);
  EXPECT_EQ(upward, c.expected);
}

// Short names for the two price-reducing types, used in the table below and in the purchase and
// upgrade tests.
constexpr auto kBuy = PassiveSkillType::REDUCE_BUYING_PRICE;
constexpr auto kUpgrade = PassiveSkillType::REDUCE_UPGRADE_PRICE;

// For 10 at 0.25 the bonus is 2.5, which goes to the even 2 and leaves 8; for 14 it is 3.5, which
// goes to 4 and leaves 10. For 12 at 0.3 it is 3.6, so 4 comes off. With two skills of the type
// the first counts: 14 less 7, not less 1. A bonus of 150 on a price of 100 gives 0, not -50. The
// last argument names the tests after their cases, so the names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Catalogue, RealGunPrice,
                         ::testing::Values(PriceCase{"HalfDownToEven", {{kBuy, 0.25f}}, 10, kBuy, 8},
                                           PriceCase{"HalfUpToEven", {{kBuy, 0.25f}}, 14, kBuy, 10},
                                           PriceCase{"AboveHalf", {{kBuy, 0.3f}}, 12, kBuy, 8},
                                           PriceCase{"NoSkillOfTheType", {{kUpgrade, 0.25f}}, 10, kBuy, 10},
                                           PriceCase{"NoSkills", {}, 14, kBuy, 14},
                                           PriceCase{"FirstOfTwoOfTheType", {{kBuy, 0.5f}, {kBuy, 0.1f}}, 14, kBuy, 7},
                                           PriceCase{
                                               "UpgradePrice", {{kBuy, 0.1f}, {kUpgrade, 0.25f}}, 10, kUpgrade, 8},
                                           PriceCase{"ReductionPastThePriceIsFree", {{kBuy, 1.5f}}, 100, kBuy, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- buying a gun ----

TEST_F(CatalogueTest, BuyingWithExactlyThePriceChargesSavesCallsBackThenPosts) {
  // The balance equals the price of gun 0, the boundary at which a purchase must still go through
  // and leave 0. One coin less is covered by the OneCoinShort case.
  StartWith(10);
  data->BuyGun(0, guns.gunStats[0], Note("success"), Note("failed"));
  EXPECT_THAT(Names(), ElementsAre("success", "BUY_GUN"));
  // Both the callback and the event must find 0 in memory and in the store, which fixes the order:
  // charge, save, call back, post.
  ExpectAllSaw(0);
  EXPECT_EQ(seen[1].payload, 0) << "the gun id";
  EXPECT_EQ(guns.gunStats[0].buyingPrice, 15) << "raised by one step at level 0, in memory";
  EXPECT_EQ(record->gunStats[0].stat, "") << "the raised price is not saved into the gun's text here";
}

TEST_F(CatalogueTest, BuyingUsesTheReducedPrice) {
  // Replaced before start-up, in place of the default skill that does not touch prices.
  skills.skillStats = {MakeSkill(kBuy, 0.25f)};
  StartWith(100);
  // 14 at 0.25 gives a bonus of 3.5, rounded to 4, so the gun costs 10 and 90 coins remain.
  // Rounding the half down would charge 11 and leave 89.
  guns.gunStats[0].buyingPrice = 14;
  data->BuyGun(0, guns.gunStats[0], Note("success"), Note("failed"));
  EXPECT_THAT(Names(), ElementsAre("success", "BUY_GUN"));
  ExpectAllSaw(90);
}

// A purchase that must leave the balance, the price and the stored text as they were. `seen` tells
// a refusal that reports failure from one that stays silent.
struct RefusedPurchase {
  const char* name;
  int gunId;
  bool boardFull;
  int coin;
  std::vector<std::string> seen;  // empty: a silent no-op
};
void PrintTo(const RefusedPurchase& c, std::ostream* os) { *os << c.name; }

class RefusedGunPurchase : public CatalogueTest, public ::testing::WithParamInterface<RefusedPurchase> {};

TEST_P(RefusedGunPurchase, ChangesNothing) {
  const auto& c = GetParam();
  StartWith(c.coin);
  // The board appears after start-up and no frame runs before the purchase, so it has to be in its
  // slot as soon as it is created and be asked at the time of buying.
  SceneObject::Create("Board")->AddComponent<FakeBoard>()->full = c.boardFull;
  // The call needs some gun object even for an id outside the list: 7 borrows gun 2 and -1 borrows
  // gun 0. The unclamped id is still what BuyGun receives, so for -1 the gun itself is unlocked
  // and affordable, and the id is what must stop the purchase.
  GunStatSO& gun = guns.gunStats[static_cast<size_t>(std::clamp(c.gunId, 0, 2))];
  const int priceBefore = gun.buyingPrice;
  // Comparing the whole text catches a change to any saved field, not just the balance.
  const std::string storedBefore = Pref::GameData();

  data->BuyGun(c.gunId, gun, Note("success"), Note("failed"));
  EXPECT_EQ(Names(), c.seen);
  EXPECT_EQ(record->coin, c.coin);
  EXPECT_EQ(gun.buyingPrice, priceBefore);
  EXPECT_EQ(Pref::GameData(), storedBefore);
}

// The first four cases hold 1000 coins, far above any price here, so the refusal must come from
// the lock, the id or the board. The last has 9 coins for a price of 10 and is the one case that
// calls the failure callback.
INSTANTIATE_TEST_SUITE_P(Catalogue, RefusedGunPurchase,
                         ::testing::Values(RefusedPurchase{"LockedGun", 1, false, 1000, {}},
                                           RefusedPurchase{"NoEntry", 7, false, 1000, {}},
                                           RefusedPurchase{"NegativeId", -1, false, 1000, {}},
                                           RefusedPurchase{"FullBoard", 0, true, 1000, {}},
                                           RefusedPurchase{"OneCoinShort", 0, false, 9, {"failed"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueTest, ABoardThatIsGoneCountsAsNotFull) {
  StartWith(100);
  auto* board = SceneObject::Create("Board")->AddComponent<FakeBoard>();
  // Left full on purpose: if the destroyed board were still consulted, the purchase would be
  // refused.
  board->full = true;
  Engine::Destroy(&board->gameObject());
  // Runs a frame after the destroy request, so the board is gone before the purchase looks for it.
  Step();
  data->BuyGun(0, guns.gunStats[0], Note("success"), Note("failed"));
  EXPECT_THAT(Names(), ElementsAre("success", "BUY_GUN"));
}

// ---- upgrades ----

TEST_F(CatalogueTest, GunUpgradeChargesTheReducedPriceAndPostsAfterSuccess) {
  // The upgrade type applies here, where the purchase test uses the buying type. The saved gun
  // text must be filled by an upgrade, whereas a purchase leaves it empty.
  skills.skillStats = {MakeSkill(kUpgrade, 0.25f)};
  StartWith(100);
  data->UpgradeGun(0, guns.gunStats[0], Note("success"), Note("failed"));
  EXPECT_THAT(Names(), ElementsAre("success", "UPGRADE_GUN"));
  ExpectAllSaw(85);  // 20 less 5
  EXPECT_EQ(seen[1].payload, 0);
  EXPECT_EQ(guns.gunStats[0].level, 1);
  EXPECT_NE(record->gunStats[0].stat, "") << "the upgraded record is saved";
}

TEST_F(CatalogueTest, UpgradesAtTheMaximumAreRefusedBeforeCharging) {
  StartWith(100);
  // 100 coins would cover the gun's 20 and the skill's 50, so the refusal can come from the level
  // alone. It is reported through the failure callback, with no event and no charge.
  guns.gunStats[0].level = guns.gunStats[0].maxLevel;
  skills.skillStats[0].level = skills.skillStats[0].maxLevel;
  data->UpgradeGun(0, guns.gunStats[0], Note("gun success"), Note("gun failed"));
  data->UpgradeSkill(0, skills.skillStats[0], Note("skill success"), Note("skill failed"));
  EXPECT_THAT(Names(), ElementsAre("gun failed", "skill failed"));
  ExpectAllSaw(100);
  EXPECT_EQ(guns.gunStats[0].level, guns.gunStats[0].maxLevel);
  EXPECT_EQ(skills.skillStats[0].level, skills.skillStats[0].maxLevel);
}

TEST_F(CatalogueTest, GunUpgradeOfALockedGunOrWithTooFewCoins) {
  StartWith(19);
  // Gun 1 is both locked and, at 19 coins against a price of 20, out of reach. Silence shows that
  // the lock is checked before the price, since a lack of coins would call the failure callback.
  data->UpgradeGun(1, guns.gunStats[1], Note("success"), Note("failed"));
  EXPECT_THAT(Names(), IsEmpty()) << "locked: no callback";
  // Gun 0 is unlocked and one coin out of reach: the default skill does not reduce its price of
  // 20.
  data->UpgradeGun(0, guns.gunStats[0], Note("success"), Note("failed"));
  EXPECT_THAT(Names(), ElementsAre("failed"));
  EXPECT_EQ(record->coin, 19);
  EXPECT_EQ(guns.gunStats[0].level, 0);
}

TEST_F(CatalogueTest, SkillUpgradeChargesTheFullPriceThenPostsBothEvents) {
  // A skill that halves upgrade prices is itself being upgraded. At the full 50 the balance falls
  // from 60 to 10; if it reduced its own price it would cost 25 and leave 35.
  skills.skillStats = {MakeSkill(kUpgrade, 0.5f)};
  StartWith(60);
  data->UpgradeSkill(0, skills.skillStats[0], Note("success"), Note("failed"));
  EXPECT_THAT(Names(), ElementsAre("success", "SKILL_BOOSTER_UPDATE", "UPGRADE_SKILL"));
  ExpectAllSaw(10);  // no reduction of its own price
  EXPECT_EQ(skills.skillStats[0].level, 1);
  EXPECT_EQ(skills.skillStats[0].upgradePrice, 75);
  EXPECT_NE(record->skillStats[0].stat, "");

  // The price is now 75 against 10 coins, so the same call fails. The recorded list grows by the
  // failure alone, without further events.
  data->UpgradeSkill(0, skills.skillStats[0], Note("success"), Note("failed"));
  EXPECT_THAT(Names(), ElementsAre("success", "SKILL_BOOSTER_UPDATE", "UPGRADE_SKILL", "failed"));
  EXPECT_EQ(record->coin, 10);
}

// ---- levels and boosters ----

TEST_F(CatalogueTest, SelectingALevelNeedsItUnlocked) {
  StartWith(0);
  // Level 0 is unlocked from the first run and level 2 is added here, so of the five levels 3 is
  // still locked and 9 does not exist.
  record->UpdateLevelUnlocked(2, true);
  // Both refusals are silent: the notes would show up in the list below if they were called, and
  // the current level stays at 0.
  data->SelectLevel(nullptr, 3, Note("locked"));
  data->SelectLevel(nullptr, 9, Note("missing"));
  EXPECT_EQ(record->curLevelId, 0);
  data->SelectLevel(record->GetLevelData(2), 2, Note("selected"));
  EXPECT_EQ(record->curLevelId, 2);
  EXPECT_THAT(Names(), ElementsAre("selected"));
  UserDataFields stored;
  // Read back from the store because a selection must be saved by the call itself; nothing here
  // saves the record after it.
  ASSERT_TRUE(Engine::Json::FromJsonText(Pref::GameData(), stored, nullptr));
  EXPECT_EQ(stored.curLevelId, 2);
}

// A booster whose timed action notes when it starts.
class FakeBooster : public IBoosterTimer {
 public:
  // Keeps a borrowed pointer, so the stat must outlive the booster. Null stands for a booster that
  // has no asset.
  explicit FakeBooster(const BoosterSO* stat) : m_stat(stat) {}
  const BoosterSO* Stat() const override { return m_stat; }
  void SetTimeAction() override {
    // A booster without a start callback is valid and simply does nothing when its time begins.
    if (m_started) m_started();
  }
  void OnStart(OperationCallback started) { m_started = std::move(started); }

 private:
  const BoosterSO* m_stat;
  OperationCallback m_started;
};

TEST_F(CatalogueTest, BoosterPurchaseStartsItsTimeBeforeSaving) {
  BoosterSO stat;
  stat.price = 40;
  FakeBooster booster(&stat);
  StartWith(40);
  // Differs both from -1, which means an empty store, and from any balance used here, so a timed
  // action that never ran cannot pass for one that did.
  int storedAtStart = -2;
  // Reads the store from inside the timed action. Seeing the old 40 there shows that the record
  // had not yet been written when the time started.
  booster.OnStart([&] { storedAtStart = StoredCoin(); });

  data->BuyBooster(&booster, Note("success"), Note("failed"));
  EXPECT_EQ(storedAtStart, 40) << "the time starts after the charge, before the write";
  EXPECT_THAT(Names(), ElementsAre("success", "BUY_BOOSTER"));
  ExpectAllSaw(0);

  // The first purchase used up all 40 coins, so the second reports failure and adds no event.
  data->BuyBooster(&booster, Note("success"), Note("failed"));
  EXPECT_THAT(Names(), ElementsAre("success", "BUY_BOOSTER", "failed"));
}

// These are silent refusals: with 100 coins in hand neither callback may run, unlike a purchase
// that fails for lack of coins.
TEST_F(CatalogueTest, BoosterPurchaseWithoutABoosterOrItsAssetDoesNothing) {
  StartWith(100);
  FakeBooster noStat(nullptr);
  data->BuyBooster(nullptr, Note("success"), Note("failed"));
  data->BuyBooster(&noStat, Note("success"), Note("failed"));
  EXPECT_THAT(Names(), IsEmpty());
  EXPECT_EQ(record->coin, 100);
}

// ---- quests ----

struct QuestProgress {
  // One way of applying the same amount of 3 to the same starting states, with the amounts
  // expected afterwards.
  const char* name;
  bool incremental;
  int first, second;  // amounts of the two EnemyKill quests after UpdateQuests(EnemyKill, 3, ...)
};
void PrintTo(const QuestProgress& c, std::ostream* os) { *os << c.name; }

class QuestProgressTest : public CatalogueTest, public ::testing::WithParamInterface<QuestProgress> {};

TEST_P(QuestProgressTest, AdvancesEveryQuestOfTheTypeWithoutSaving) {
  const auto& c = GetParam();
  StartWith(0);
  // Set after the save in StartWith, so memory already differs from the stored text; the
  // comparison at the end then shows that UpdateQuests did not write it.
  record->questStates = {{5, false}, {1, false}, {2, false}};
  const std::string storedBefore = Pref::GameData();
  data->UpdateQuests(QuestType::EnemyKill, 3, c.incremental);
  EXPECT_EQ(record->questStates[0].amount, c.first);
  EXPECT_EQ(record->questStates[1].amount, 1) << "another type";
  EXPECT_EQ(record->questStates[2].amount, c.second);
  // Two quests advance but one event is posted, so listeners hear once per call and not once per
  // quest.
  EXPECT_THAT(Names(), ElementsAre("UPDATE_QUEST"));
  EXPECT_EQ(Pref::GameData(), storedBefore);
}

// Starting from 5 and 2 with an amount of 3: raising keeps the larger value, giving 5 and 3, while
// adding gives 8 and 5. The added amounts may pass the required 5 and 3; progress is not capped.
INSTANTIATE_TEST_SUITE_P(Catalogue, QuestProgressTest,
                         ::testing::Values(QuestProgress{"RaiseOnly", false, 5, 3},
                                           QuestProgress{"Incremental", true, 8, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueTest, QuestProgressOfATypeWithoutQuestsPostsNothing) {
  StartWith(0);
  // Quests 0 and 2 are of this type; quest 1 is an OpenChest quest between them, so ids are
  // positions in the whole list.
  EXPECT_THAT(data->GetQuestIds(QuestType::EnemyKill), ElementsAre(0, 2));
  data->UpdateQuests(QuestType::UseBooster, 1, true);
  EXPECT_THAT(Names(), IsEmpty());
  // Ids without a saved entry are skipped, but the quests of the type still post.
  record->questStates.resize(1);
  // Quest 2 no longer has a saved entry. Quest 0 goes from 0 to 2, the missing entry is not
  // created, and the event is still posted.
  data->UpdateQuests(QuestType::EnemyKill, 2, true);
  EXPECT_EQ(record->questStates.size(), 1u);
  EXPECT_EQ(record->questStates[0].amount, 2);
  EXPECT_THAT(Names(), ElementsAre("UPDATE_QUEST"));
}

TEST_F(CatalogueTest, AQuestIsPaidOnceAndOnlyWhenCompleted) {
  StartWith(10);
  // Against the required 5, 2 and 3, quests 0 and 2 are complete and quest 1 is one short, hence
  // two claimable.
  record->questStates = {{5, false}, {1, false}, {9, false}};
  EXPECT_EQ(data->QuestClaimableCounting(), 2);

  // An unfinished quest and a missing one are both ignored without a callback, an event or a
  // payment.
  data->ClaimAQuest(&quests.quests[1], 1, Note("uncompleted"));
  data->ClaimAQuest(nullptr, 0, Note("no quest"));
  EXPECT_THAT(Names(), IsEmpty());

  // Pays the bonus of 100 on top of 10, saving before the callback and the event. One claimable
  // quest remains, the third.
  data->ClaimAQuest(&quests.quests[0], 0, Note("claimed"));
  EXPECT_THAT(Names(), ElementsAre("claimed", "UPDATE_QUEST"));
  ExpectAllSaw(110);
  EXPECT_TRUE(record->questStates[0].isClaimed);
  EXPECT_EQ(data->QuestClaimableCounting(), 1);

  // The amount still meets the requirement, so the claimed mark is what must stop a second
  // payment.
  data->ClaimAQuest(&quests.quests[0], 0, Note("twice"));
  EXPECT_THAT(Names(), ElementsAre("claimed", "UPDATE_QUEST"));
  EXPECT_EQ(record->coin, 110);
}

TEST_F(CatalogueTest, CountsNoQuestsWithoutAQuestList) {
  StartWith(0);
  // A state that would be complete for quest 0 is left in place, so a count taken from the saved
  // states without the list would not be 0.
  record->questStates = {{5, false}};
  data->questData = nullptr;
  EXPECT_EQ(data->QuestClaimableCounting(), 0);
  EXPECT_THAT(data->GetQuestIds(QuestType::EnemyKill), IsEmpty());
}

// ---- the current level ----

struct LevelCase {
  // A current level, which may lie outside the five, and what the catalogue makes of it.
  int curLevelId;
  int template_;      // index of the returned template; curLevelId afterwards
  bool maxGameLevel;  // before the call
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.curLevelId; }

class CurrentLevel : public CatalogueTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(CurrentLevel, IsHeldWithinTheLevelsInMemoryOnly) {
  const auto& c = GetParam();
  StartWith(0);
  record->curLevelId = c.curLevelId;
  // Asked before CurWaveTemplate, because that call changes the current level: 7 becomes 4, for
  // which the answer would be false.
  EXPECT_EQ(data->IsMaxGameLevel(), c.maxGameLevel);
  const std::string storedBefore = Pref::GameData();
  // Compares addresses, so the catalogue must hand out its own element and not a copy.
  EXPECT_EQ(data->CurWaveTemplate(), &levels.waveControllers[static_cast<size_t>(c.template_)]);
  EXPECT_EQ(record->curLevelId, c.template_);
  EXPECT_EQ(Pref::GameData(), storedBefore);
}

// With 5 levels the last index is 4. Values of 5 and 7 count as past the end and are held to 4,
// while 4 itself is still a level to play; -1 is raised to 0.
INSTANTIATE_TEST_SUITE_P(Catalogue, CurrentLevel,
                         ::testing::Values(LevelCase{7, 4, true}, LevelCase{5, 4, true}, LevelCase{4, 4, false},
                                           LevelCase{2, 2, false}, LevelCase{-1, 0, false}));

// ---- start-up ----

TEST_F(CatalogueTest, FirstRunGrantsTheStartingCoinsAndTheFirstChest) {
  // Created before start-up so that the volume slot is filled when the catalogue sets the volumes.
  auto* volumes = SceneObject::Create("Audio")->AddComponent<FakeVolumes>();
  StartUp();
  EXPECT_EQ(record->coin, 300);
  ASSERT_EQ(record->chests.size(), 1u);
  const ChestUserData& chest = record->chests[0];
  EXPECT_EQ(chest.openPrice, 0);
  EXPECT_EQ(chest.coinsBonus, 500);
  ASSERT_EQ(chest.skillBonusList.size(), 2u);
  EXPECT_EQ(chest.skillBonusList[0].type, SkillCollectedType::RainOfMissile);
  EXPECT_EQ(chest.skillBonusList[0].bonusAmount, 1);
  EXPECT_EQ(chest.skillBonusList[1].type, SkillCollectedType::FreezeAllEnemy);
  EXPECT_EQ(chest.skillBonusList[1].bonusAmount, 1);
  EXPECT_FALSE(Pref::IsFirstTime());

  ASSERT_EQ(record->levelStates.size(), 5u);
  ASSERT_EQ(record->gunStats.size(), 3u);
  ASSERT_EQ(record->skillStats.size(), 1u);
  ASSERT_EQ(record->questStates.size(), 3u);
  // The record gets one entry per catalogue item, with just the first level and the first gun
  // open.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(record->levelStates[i].isUnlocked, i == 0) << "level " << i;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(record->gunStats[i].isUnlocked, i == 0) << "gun " << i;
    EXPECT_EQ(record->gunStats[i].stat, "");
    EXPECT_EQ(record->questStates[i].amount, 0);
    EXPECT_FALSE(record->questStates[i].isClaimed);
    // The fixture gives its quests no ids, so start-up must have numbered them by position. The
    // saved states are matched to quests by that number.
    EXPECT_EQ(quests.quests[i].Id(), static_cast<int>(i));
  }
  EXPECT_TRUE(record->skillStats[0].isUnlocked);
  EXPECT_THAT(volumes->calls, ElementsAre(Pair("music", 0.55f), Pair("sound", 1.0f)));
  EXPECT_EQ(StoredCoin(), 300) << "the record is written";
}

TEST_F(CatalogueTest, FirstRunInTestingModeUnlocksEverythingWithAMillionCoins) {
  config.testingModeEnable = true;
  // A second skill is added so that the check covers one beyond the first, which an ordinary first
  // run is already known to open.
  skills.skillStats.push_back(MakeSkill(kBuy, 0.1f));
  StartUp();
  EXPECT_EQ(record->coin, 1000000);
  for (const auto& level : record->levelStates) EXPECT_TRUE(level.isUnlocked);
  for (const auto& gun : record->gunStats) EXPECT_TRUE(gun.isUnlocked);
  for (const auto& skill : record->skillStats) EXPECT_TRUE(skill.isUnlocked);
  // Keeps the loop over the levels from passing on an empty list.
  EXPECT_EQ(record->levelStates.size(), 5u);
}

TEST_F(CatalogueTest, StartsWithoutAssetsOrAudio) {
  // Built by hand because StartUp would attach the fixture's assets. The record still gets its
  // first chest, while everything sized by an asset stays empty.
  SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  record = SceneObject::Create("UserData")->AddComponent<UserDataHandler>();
  data = SceneObject::Create("DataGroup")->AddComponent<DataGroup>();
  Step();
  EXPECT_EQ(record->coin, 0) << "no configuration: no starting coins";
  EXPECT_EQ(record->chests.size(), 1u);
  EXPECT_THAT(record->levelStates, IsEmpty());
  EXPECT_THAT(record->gunStats, IsEmpty());
  EXPECT_EQ(data->LevelBonus(), 0);
  EXPECT_EQ(data->CurWaveTemplate(), nullptr);
  // With no levels at all, the current level of 0 already counts as past the last one.
  EXPECT_TRUE(data->IsMaxGameLevel());
}

// A level index found in the store, the index start-up must settle on, and the warning it must
// log.
struct SavedLevel {
  int saved;
  int held;
  const char* warning;  // empty: none
};
void PrintTo(const SavedLevel& c, std::ostream* os) { *os << c.saved; }

class SavedLevelOutOfRange : public CatalogueTest, public ::testing::WithParamInterface<SavedLevel> {};

TEST_P(SavedLevelOutOfRange, IsHeldWithinTheLevelsAtStartUp) {
  const auto& c = GetParam();
  // The flag and the record are both stored before start-up, so this counts as a later run and the
  // saved 50 coins stay without a grant.
  Pref::SetIsFirstTime(false);
  Pref::SetGameData(R"({"coin":50,"curLevelId":)" + std::to_string(c.saved) + "}");
  // Must exist before start-up, since that is when the warning is logged.
  LogCapture log(LogLevel::Warning);
  StartUp();
  EXPECT_EQ(record->curLevelId, c.held);
  if (*c.warning)
    EXPECT_THAT(log.Texts(), ElementsAre(c.warning));
  else
    EXPECT_THAT(log.Texts(), IsEmpty());
  EXPECT_EQ(record->coin, 50) << "a later run: no grant";
}

// A saved index may equal the number of levels, so the upper bound here is 5. This is wider than
// the bound of 4 that applies when a wave template is asked for, and it lets "all completed"
// survive a restart.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, SavedLevelOutOfRange,
    ::testing::Values(
        SavedLevel{3, 3, ""}, SavedLevel{5, 5, ""},  // 5: every level completed
        SavedLevel{INT_MAX, 5,
                   "[DataGroup] the saved level index 2147483647 lies outside the 5 levels; level 5 is used"},
        SavedLevel{-40, 0, "[DataGroup] the saved level index -40 lies outside the 5 levels; level 0 is used"}));

// ---- the first-run grant when writes fail ----

// The first run's process dies at the write numbered by the parameter; the next
// run starts on what the store kept.
class FirstRunKilledAtAWrite : public CatalogueTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstRunKilledAtAWrite, NeverLosesTheGrant) {
  // Stands for the disk. The test and the store wrapped around it share it, so its contents
  // outlast the store that is replaced at the restart.
  auto disk = std::make_shared<Engine::MemoryPreferenceStore>();
  PlayerPrefs::SetStore(std::make_unique<Testing::FaultyStore>(disk, Testing::FaultyStore::DiesAt(GetParam())));
  {
    const LogCapture quiet(LogLevel::Error);
    StartUp();
  }
  RestartApplication();
  // The same disk without a fault rule. The second start must end with one grant whether the first
  // run had written nothing, a part or all of it.
  PlayerPrefs::SetStore(std::make_unique<Testing::FaultyStore>(disk));
  StartUp();
  EXPECT_EQ(record->coin, 300);
  EXPECT_EQ(record->chests.size(), 1u);
  EXPECT_EQ(StoredCoin(), 300);
  EXPECT_FALSE(Pref::IsFirstTime());
}

// The end of the range is excluded, so the run dies at writes 1, 2, 3 and 4 in turn.
INSTANTIATE_TEST_SUITE_P(Catalogue, FirstRunKilledAtAWrite, ::testing::Range(1, 5));

TEST_F(CatalogueTest, AGrantWhoseWriteFailedIsWrittenWithTheFlagAtTheNextSave) {
  auto disk = std::make_shared<Engine::MemoryPreferenceStore>();
  auto owned = std::make_unique<Testing::FaultyStore>(disk, Testing::FaultyStore::Always());
  // A plain pointer kept for changing the rule later. Ownership goes to PlayerPrefs, so it may be
  // used only until the next SetStore.
  Testing::FaultyStore* store = owned.get();
  PlayerPrefs::SetStore(std::move(owned));
  {
    const LogCapture quiet(LogLevel::Error);
    StartUp();
  }
  // Asks the disk directly. Neither key may be present: a flag written without the record would
  // make the next run skip a grant that was never saved.
  EXPECT_FALSE(disk->HasKey("GameData"));
  EXPECT_FALSE(disk->HasKey("IsFirstTime"));

  // An empty rule lets writes through from here on, as if the disk had recovered during the run.
  store->SetRule({});
  // Any action that saves will do. The purchase costs 10 of the 300 granted coins, so the stored
  // 290 proves that the grant was still held in memory and went out with this save.
  data->BuyGun(0, guns.gunStats[0], nullptr, nullptr);
  EXPECT_EQ(StoredCoin(), 290);
  EXPECT_FALSE(Pref::IsFirstTime()) << "the flag went with the record that holds the grant";

  RestartApplication();
  PlayerPrefs::SetStore(std::make_unique<Testing::FaultyStore>(disk));
  StartUp();
  EXPECT_EQ(record->coin, 290) << "no second grant";
  EXPECT_EQ(record->chests.size(), 1u);
}

TEST_F(CatalogueTest, AStoreThatCannotBeReadAtStartIsNeverWrittenOver) {
  auto disk = std::make_shared<Engine::MemoryPreferenceStore>();
  // Put on the disk directly, before any fault is set, as the record of a player with progress to
  // lose.
  disk->SetString("GameData", R"({"coin":777,"curLevelId":3})");
  disk->SetInt("IsFirstTime", 0);
  auto owned = std::make_unique<Testing::FaultyStore>(disk);
  owned->failReads = true;  // a read error at start: taken for absent keys
  // Kept so that reads can be made to work again while PlayerPrefs owns the store.
  Testing::FaultyStore* store = owned.get();
  PlayerPrefs::SetStore(std::move(owned));
  {
    LogCapture errors(LogLevel::Error);
    StartUp();
    EXPECT_TRUE(errors.ContainsSubstring(
        "[UserDataHandler] the store could not be read at start; nothing is written over it in this run"));
  }
  // Reads work again, so the refusal to write below must come from what was remembered at start
  // and not from the present state of the store.
  store->failReads = false;
  {
    const LogCapture quiet(LogLevel::Error);
    data->BuyGun(0, guns.gunStats[0], nullptr, nullptr);
  }
  // The text must be unchanged to the letter. The record in memory was built without these 777
  // coins, and saving it would have destroyed them.
  EXPECT_EQ(disk->GetString("GameData"), R"({"coin":777,"curLevelId":3})");
  EXPECT_TRUE(record->SaveFailedThisRun()) << "the player is told";

  RestartApplication();
  PlayerPrefs::SetStore(std::make_unique<Testing::FaultyStore>(disk));
  StartUp();
  EXPECT_EQ(record->coin, 777);
  EXPECT_EQ(record->curLevelId, 3);
}

TEST_F(CatalogueTest, APlayersRecordWithoutTheFlagGetsNoGrantEvenAtZeroCoins) {
  // A record is present but the first-run flag was never written. The record alone must mark this
  // as a returning player, even though a balance of 0 looks like a new one.
  Pref::SetGameData(R"({"coin":0,"curLevelId":2})");
  {
    const LogCapture quiet(LogLevel::Warning);
    StartUp();
  }
  EXPECT_EQ(record->coin, 0);
  EXPECT_EQ(record->curLevelId, 2);
  EXPECT_TRUE(record->chests.empty());
  // Start-up also settles the flag, so later runs no longer depend on noticing the record.
  EXPECT_FALSE(Pref::IsFirstTime());
  EXPECT_EQ(StoredCoin(), 0);
}

// ---- start-up on a real store ----

TEST_F(CatalogueTest, ALaterRunKeepsTheRecordAndAddsTheNewCatalogueItems) {
  Testing::TempDir dir;
  // Opens the same file for both runs. A failed ASSERT inside the lambda leaves the lambda and not
  // the test.
  const auto open = [&] {
    std::string error;
    auto store = Engine::SqlitePreferenceStore::Open((dir.Path() / "plumeward.db").string(), &error);
    ASSERT_NE(store, nullptr) << error;
    PlayerPrefs::SetStore(std::move(store));
  };

  // An older version of the game: 2 guns, 3 levels.
  guns.gunStats.pop_back();
  levels.waveControllers.resize(3);
  open();
  StartUp();
  ASSERT_EQ(record->coin, 300);
  // Costs 20, so 280 coins are saved. This gives the first run progress that a second grant or a
  // rebuilt record would visibly undo.
  data->UpgradeGun(0, guns.gunStats[0], nullptr, nullptr);
  record->UpdateLevelUnlocked(1, true);
  record->SaveData();
  // Kept to show after the update that the saved text of an old gun is carried over unchanged.
  const std::string gunText = record->gunStats[0].stat;
  ASSERT_NE(gunText, "");
  PlayerPrefs::SetStore(nullptr);  // closes the file

  // The update: 3 guns, 5 levels; a new run of the program over the same file.
  RestartApplication();
  guns.gunStats.push_back(MakeGun("rifle", 90));
  levels.waveControllers.resize(5);
  open();
  StartUp();
  // The old entries must come back as they were, and the added gun and levels must be appended
  // locked. Adding to the catalogue may not shift or reset what the player has.
  EXPECT_EQ(record->coin, 280) << "no second grant";
  EXPECT_EQ(record->chests.size(), 1u);
  ASSERT_EQ(record->gunStats.size(), 3u);
  EXPECT_EQ(record->gunStats[0].stat, gunText);
  EXPECT_TRUE(record->gunStats[0].isUnlocked);
  EXPECT_FALSE(record->gunStats[2].isUnlocked);
  ASSERT_EQ(record->levelStates.size(), 5u);
  EXPECT_TRUE(record->levelStates[1].isUnlocked) << "kept";
  EXPECT_FALSE(record->levelStates[3].isUnlocked) << "added";
  EXPECT_EQ(StoredCoin(), 280);
  UserDataFields stored;
  ASSERT_TRUE(Engine::Json::FromJsonText(Pref::GameData(), stored, nullptr));
  EXPECT_EQ(stored.levelStates.size(), 5u) << "the added entries are written";
  // Closes the database before the temporary folder is removed at the end of this scope; the reset
  // in TearDown would come after that.
  PlayerPrefs::SetStore(nullptr);
}

// ---- loading the data folder ----

using Engine::Json::Value;

// A copy of the real data folder, damaged by the test.
class DataFolder {
 public:
  // Each test damages its own copy, so the real folder stays as it is and the cases do not affect
  // one another.
  DataFolder() { fs::copy(AssetDataDirectory(), m_dir.Path(), fs::copy_options::recursive); }
  const fs::path& path() const { return m_dir.Path(); }

  // Replaces one value at a JSON pointer such as "/gunStats/0/poolKey". A key that does not exist
  // is added, and a final "-" appends to an array; several cases rely on both. A failed ASSERT
  // ends this call but not the calling test.
  void Set(const std::string& file, const std::string& pointer, const Value& value) {
    std::string text, error;
    ASSERT_TRUE(ReadAssetText(path() / file, text, error)) << error;
    auto json = Engine::Json::Parse(text, &error);
    ASSERT_TRUE(json) << error;
    (*json)[Value::json_pointer(pointer)] = value;
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the load reads it.
    std::ofstream(path() / file) << Engine::Json::Dump(*json);
  }

 private:
  Testing::TempDir m_dir;
};

// Damages the copy and returns the message the load must stop with. The
// damage is placed by what the real data holds (`real`), so the cases stand
// whatever content the folder has.
struct BrokenData {
  // The damage and its message are made together, since the expected text often depends on sizes
  // or names found in the real data.
  const char* name;
  std::function<std::string(DataFolder&, const GameCatalogue& real)> damage;
};
void PrintTo(const BrokenData& c, std::ostream* os) { *os << c.name; }

// For damage that is the same whatever the folder holds. The arguments are captured by value
// because the case runs long after this call has returned.
BrokenData Changed(const char* name, std::string file, std::string pointer, Value value, std::string error) {
  return {name, [=](DataFolder& folder, const GameCatalogue&) {
            folder.Set(file, pointer, value);
            return error;
          }};
}

// The shared wording of the rule for sprite, audio clip and prefab names, kept in one place so
// that the expected messages agree.
std::string NameRule(const std::string& kind) {
  return "a " + kind + " name of 1 to 64 letters, digits, \"_\" or \"-\"";
}

// A level whose only wave is one spawner.
Value OneSpawnerWaves(const Value& spawner) { return Value::array({{{"spawners", Value::array({spawner})}}}); }

class BrokenDataFolder : public ::testing::TestWithParam<BrokenData> {};

TEST_P(BrokenDataFolder, StopsTheLoadNamingFileFieldAndExpectation) {
  std::string error;
  // Loading the undamaged folder first supplies the real sizes and names, and shows that a later
  // failure comes from the damage.
  const auto real = GameCatalogue::Load(AssetDataDirectory(), error);
  ASSERT_NE(real, nullptr) << error;
  DataFolder folder;
  const std::string expected = GetParam().damage(folder, *real);
  // Cleared so that the comparison below sees the text of the second load alone.
  error.clear();
  EXPECT_EQ(GameCatalogue::Load(folder.path(), error), nullptr);
  EXPECT_EQ(error, expected);
}

// The fixed cases still lean on some content of the folder: the drop table at index 2, for
// example, must be the one for "brute". The shield icon of 65 letters is one past the limit of 64.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, BrokenDataFolder,
    ::testing::Values(
        Changed("GunOfNoPool", "guns.json", "/gunStats/0/poolKey", "no_such_pool",
                "guns.json: gunStats[0].poolKey: expected the name of a known pool, found \"no_such_pool\""),
        BrokenData{"EnemyOfNoPool",
                   [](DataFolder& folder, const GameCatalogue& real) {
                     // The pool the first enemy is taken from gets another key.
                     const std::string& enemy = real.enemyStats.enemyStats[0].id;
                     // An enemy's id doubles as the key of its pool. The pool is searched for by
                     // that key because its place in the nested lists is not fixed; renaming it
                     // leaves the enemy without one.
                     for (size_t p = 0; p < real.pools.objectPoolers.size(); ++p)
                       for (size_t i = 0; i < real.pools.objectPoolers[p].pools.size(); ++i)
                         if (real.pools.objectPoolers[p].pools[i].id == enemy)
                           folder.Set("pools.json",
                                      "/objectPoolers/" + std::to_string(p) + "/pools/" + std::to_string(i) + "/id",
                                      "renamed_pool");
                     return "enemies.json: enemyStats[0].id: expected the name of a known pool, found \"" + enemy +
                            "\"";
                   }},
        Changed("LevelOfAnUnknownEnemy", "levels.json", "/waveControllers/0/waves",
                OneSpawnerWaves({{"type", "SINGLE"}, {"enemyPoolKey", "dragon"}}),
                "levels.json: waveControllers[0].waves[0].spawners[0].enemyPoolKey: expected the name of a known "
                "enemy, found \"dragon\""),
        Changed("EnemySetOfAnUnknownEnemy", "levels.json", "/waveControllers/0/waves",
                OneSpawnerWaves({{"type", "BUNDLE"},
                                 {"randomEnemy", true},
                                 {"totalEnemy", 2},
                                 {"timeSpawn", 1},
                                 {"enemySet",
                                  {{"enemies", Value::array({{{"enemyPoolKey", "dragon"}, {"weight", 1}}})},
                                   {"totalWeight", 1}}}}),
                "levels.json: waveControllers[0].waves[0].spawners[0].enemySet.enemies[0].enemyPoolKey: expected "
                "the name of a known enemy, found \"dragon\""),
        Changed("LevelWithoutWaves", "levels.json", "/waveControllers/0/waves", Value::array(),
                "levels.json: waveControllers[0].waves: expected at least one wave, found none"),
        Changed("WaveWithoutEnemies", "levels.json", "/waveControllers/0/waves",
                OneSpawnerWaves({{"type", "DELAY"}, {"timeSpawn", 2}}),
                "levels.json: waveControllers[0].waves[0].spawners: expected spawners that spawn at least one "
                "enemy, found none that do"),
        BrokenData{"CollectableOfNoPool",
                   [](DataFolder& folder, const GameCatalogue& real) {
                     // Appended to the end, so its index in the message equals the number of
                     // collectables before the damage.
                     folder.Set("drops.json", "/collectables/-",
                                {{"poolKey", "gem_drop"}, {"minBonus", 1}, {"maxBonus", 2}});
                     return "drops.json: collectables[" + std::to_string(real.drops.collectables.size()) +
                            "].poolKey: expected the name of a known pool, found \"gem_drop\"";
                   }},
        Changed("EnemyWithoutDropTable", "drops.json", "/dropTables/2/id", "brutes",
                "drops.json: dropTables: expected a drop table for the enemy \"brute\" of enemies.json (its id), found "
                "none"),
        Changed("DropOfNoCollectable", "drops.json", "/dropTables/0/collectableItems/0/poolKey", "gem_drop",
                "drops.json: dropTables[0].collectableItems[0].poolKey: expected the name of a known collectable, "
                "found \"gem_drop\""),
        Changed("RainOfNoPool", "collected_skills.json", "/rainOfBullets/0/bulletPoolKey", "laser",
                "collected_skills.json: rainOfBullets[0].bulletPoolKey: expected the name of a known pool, found "
                "\"laser\""),
        BrokenData{"WarriorQuestPastTheGuns",
                   [](DataFolder& folder, const GameCatalogue& real) {
                     // The first gun is not reached by merging, so a list of n guns allows at most
                     // n - 1 unlocks. Asking for n is the smallest amount that can never be
                     // completed.
                     const size_t guns = real.gunShop.gunStats.size();
                     folder.Set("quests.json", "/quests/-",
                                {{"type", "WarriorUnlock"}, {"amountRequired", guns}, {"bonus", 10}});
                     return "quests.json: quests[" + std::to_string(real.quests.quests.size()) +
                            "].amountRequired: expected at most " + std::to_string(guns - 1) +
                            " (a WarriorUnlock quest counts guns first reached by merging: one per gun of guns.json "
                            "after the first), found " +
                            std::to_string(guns);
                   }},
        BrokenData{"ShieldQuestPastItsLevels",
                   [](DataFolder& folder, const GameCatalogue& real) {
                     // The upgrades left from the starting level. One more than that is the
                     // smallest amount out of reach: from level 0 to 5 there are 5 upgrades, so 6
                     // would be refused.
                     const int upgrades = real.shieldStat.maxLevel - real.shieldStat.level;
                     folder.Set("quests.json", "/quests/-",
                                {{"type", "UpgradeShield"}, {"amountRequired", upgrades + 1}, {"bonus", 10}});
                     return "quests.json: quests[" + std::to_string(real.quests.quests.size()) +
                            "].amountRequired: expected at most " + std::to_string(upgrades) +
                            " (an UpgradeShield quest counts shield upgrades: maxLevel - level of shield.json), "
                            "found " +
                            std::to_string(upgrades + 1);
                   }},
        BrokenData{"UnknownQuestType",
                   [](DataFolder& folder, const GameCatalogue& real) {
                     folder.Set("quests.json", "/quests/-",
                                {{"type", "KillBoss"}, {"amountRequired", 1}, {"bonus", 10}});
                     // The message lists the accepted types in full, so adding a quest type means
                     // extending this text.
                     return "quests.json: quests[" + std::to_string(real.quests.quests.size()) +
                            "].type: expected one of LevelUnlock, WarriorUnlock, EnemyKill, UseSkill, UseBooster, "
                            "WavePassed, UpgradeShield, OpenChest, found \"KillBoss\"";
                   }},
        Changed("SpriteNameWithASpace", "guns.json", "/gunStats/0/thumb", "gun icon",
                "guns.json: gunStats[0].thumb: expected " + NameRule("sprite") + ", found \"gun icon\""),
        Changed("EnemyWithoutIcon", "enemies.json", "/enemyStats/0/thumb", "",
                "enemies.json: enemyStats[0].thumb: expected " + NameRule("sprite") + ", found \"\""),
        Changed("ShieldIconTooLong", "shield.json", "/thumb", std::string(65, 'a'),
                "shield.json: thumb: expected " + NameRule("sprite") + ", found \"" + std::string(65, 'a') + "\""),
        Changed("BoosterIconWithAnExtension", "boosters.json", "/boosters/0/icon", "coin.png",
                "boosters.json: boosters[0].icon: expected " + NameRule("sprite") + ", found \"coin.png\""),
        Changed("ClipNameAsAPath", "audio.json", "/btnClick", "../sfx_click",
                "audio.json: btnClick: expected " + NameRule("audio clip") + ", found \"../sfx_click\""),
        Changed("MusicNameWithASpace", "audio.json", "/bgms/0", "battle 2",
                "audio.json: bgms[0]: expected " + NameRule("audio clip") + ", found \"battle 2\""),
        Changed("SkillSoundInAFolder", "collected_skills.json", "/skills/0/triggerSoundFx", "sfx/freeze",
                "collected_skills.json: skills[0].triggerSoundFx: expected " + NameRule("audio clip") +
                    ", found \"sfx/freeze\""),
        Changed("PoolPrefabWithASpace", "pools.json", "/objectPoolers/0/pools/0/poolTemplate", "Board Item",
                "pools.json: objectPoolers[0].pools[0].poolTemplate: expected " + NameRule("prefab") +
                    ", found \"Board Item\""),
        Changed("DialogPrefabName", "dialogs.json", "/dialogs/5", "Pause*",
                "dialogs.json: dialogs[5]: expected " + NameRule("prefab") + ", found \"Pause*\""),
        Changed("MisspeltKey", "config.json", "/startingCoins", 5,
                "config.json: document: unknown key \"startingCoins\""),
        Changed("OwnFaultOfAFile", "shield.json", "/durability", 0,
                "shield.json: durability: expected a value above 0, found 0")),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueLoad, WarnsOfADropTableNoEnemyUses) {
  DataFolder folder;
  // A surplus table is harmless to play, so the load succeeds and just warns; an enemy without a
  // table, the opposite case, stops it.
  folder.Set("drops.json", "/dropTables/-",
             {{"id", "dragon"}, {"collectableItems", Value::array({{{"poolKey", "coin_drop"}, {"spawnRate", 1}}})}});
  std::string error;
  const LogCapture log(LogLevel::Warning);
  EXPECT_NE(GameCatalogue::Load(folder.path(), error), nullptr) << error;
  // The warning lists the enemies of the real folder, so a change to that list changes the text
  // expected here.
  EXPECT_THAT(log.Texts(), ElementsAre("drops.json: no enemy of enemies.json uses the drop table \"dragon\" (the "
                                       "enemies are walker, runner, brute, bomber, knight)"));
}

TEST(CatalogueLoad, StopsAtTheFirstBadFileWithItsMessageOnly) {
  DataFolder folder;
  // Two files are damaged, but the message must speak of this one alone, without the empty clip
  // name being added to it.
  folder.Set("guns.json", "/gunStats/0/poolKey", "nowhere");
  folder.Set("audio.json", "/gameOver", "");
  std::string error;
  EXPECT_EQ(GameCatalogue::Load(folder.path(), error), nullptr);
  EXPECT_EQ(error, "guns.json: gunStats[0].poolKey: expected the name of a known pool, found \"nowhere\"");
}

TEST(CatalogueLoad, NamesAMissingOrUnreadableFile) {
  DataFolder folder;
  fs::remove(folder.path() / "audio.json");
  std::string error;
  EXPECT_EQ(GameCatalogue::Load(folder.path(), error), nullptr);
  EXPECT_EQ(error, "audio.json: cannot read " + (folder.path() / "audio.json").string());

  // The JSON is cut off after a comma, so it cannot be parsed. At the same time audio.json becomes
  // valid JSON with nothing in it, which leaves two faults and tests which is reported.
  std::ofstream(folder.path() / "config.json") << "{\"startingCoin\": 300,";
  std::ofstream(folder.path() / "audio.json") << "{}";
  error.clear();
  EXPECT_EQ(GameCatalogue::Load(folder.path(), error), nullptr);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test; the rest of the message is left open.
  EXPECT_EQ(error.rfind("audio.json: ", 0), 0u) << "audio.json comes before config.json: " << error;
  // Restoring the good file removes the earlier fault, so the load now gets as far as the broken
  // config.json.
  fs::copy_file(AssetDataDirectory() / "audio.json", folder.path() / "audio.json",
                fs::copy_options::overwrite_existing);
  error.clear();
  EXPECT_EQ(GameCatalogue::Load(folder.path(), error), nullptr);
  EXPECT_EQ(error.rfind("config.json: document: invalid JSON", 0), 0u) << error;
}

// ---- the real data folder ----

// Holds whatever content the data folder has: every reference resolves, and
// every level can be played and ended.
TEST(CatalogueContent, EveryReferenceResolvesAndEveryWaveHasEnemies) {
  std::string error;
  const auto catalogue = GameCatalogue::Load(AssetDataDirectory(), error);
  ASSERT_NE(catalogue, nullptr) << error;

  const std::vector<std::string> poolKeys = catalogue->pools.PoolKeys();
  const std::set<std::string> pooled(poolKeys.begin(), poolKeys.end());
  // An enemy named by a level must be both defined and pooled. These are EXPECT checks, so one run
  // lists all the broken references with their places.
  const auto enemy = [&](const std::string& key, const std::string& where) {
    EXPECT_NE(catalogue->enemyStats.Find(key), nullptr) << where << ": enemy " << key;
    EXPECT_TRUE(pooled.count(key)) << where << ": enemy " << key << " has no pool";
  };

  // Without this an empty list would let the loops below pass with nothing checked.
  ASSERT_FALSE(catalogue->levels.waveControllers.empty());
  for (size_t l = 0; l < catalogue->levels.waveControllers.size(); ++l) {
    const auto& level = catalogue->levels.waveControllers[l];
    EXPECT_FALSE(level.waves.empty()) << "level " << l;
    for (size_t w = 0; w < level.waves.size(); ++w) {
      const std::string where = "level " + std::to_string(l) + " wave " + std::to_string(w);
      EXPECT_GT(level.waves[w].CountEnemies(), 0) << where;
      for (const auto& spawner : level.waves[w].spawners) {
        // A delay spawns nothing and so names no enemy to resolve.
        if (spawner.type == Onrush::Onrush_SpawnerType::DELAY) continue;
        // A spawner draws either on its single key or on its weighted set, so only the one in use
        // is checked.
        if (!spawner.randomEnemy) enemy(spawner.enemyPoolKey, where);
        if (spawner.randomEnemy)
          for (const auto& weighted : spawner.enemySet.enemies) enemy(weighted.enemyPoolKey, where);
      }
    }
  }
  for (const auto& gun : catalogue->gunShop.gunStats) EXPECT_TRUE(pooled.count(gun.poolKey)) << "gun " << gun.id;
  // Collected in the first loop and used in the second: a drop table may name only objects listed
  // as collectables, which in turn must have a pool.
  std::set<std::string> dropObjects;
  for (const auto& drop : catalogue->drops.collectables) {
    EXPECT_TRUE(pooled.count(drop.poolKey)) << "drop " << drop.poolKey;
    dropObjects.insert(drop.poolKey);
  }
  for (const auto& table : catalogue->drops.dropTables)
    for (const auto& row : table.table.collectableItems)
      EXPECT_TRUE(dropObjects.count(row.poolKey)) << "drop table " << table.id << ": " << row.poolKey;
  for (const auto& rain : catalogue->collectedSkills.rainOfBullets)
    EXPECT_TRUE(pooled.count(rain.skillStat.bulletPoolKey)) << Engine::EnumName(rain.type);
  // The types are written out because the question is whether each has an entry at all; walking
  // the loaded list could not show a missing one.
  for (SkillCollectedType type : {SkillCollectedType::FreezeAllEnemy, SkillCollectedType::RainOfFireball,
                                  SkillCollectedType::RainOfMissile, SkillCollectedType::ReduceHaftMovement})
    EXPECT_NE(catalogue->collectedSkills.GetSkillStat(type), nullptr) << Engine::EnumName(type);
}

}  // namespace
}  // namespace Tavrin::Plumeward
