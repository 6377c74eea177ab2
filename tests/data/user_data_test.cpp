/*
 * Checks how a player's record is held in memory, turned into JSON and kept in the preference
 * store, including what happens when the stored text is absent, unreadable, from a newer build or
 * cannot be written. The fixture resets the shared store around each of its tests and records the
 * events a handler fires, so a test can tell which start-up path ran. Most handler tests prepare
 * the store first, then create a handler, call a load or save, and compare the stored text with
 * the record's own JSON. The flag for the first run and the text under "GameData" together decide
 * the path, so both must be in place before LoadLocal is called. A last group puts a store that
 * refuses writes between the handler and a memory store, which the tests read directly to see what
 * really arrived.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/EngineFixture.h"
#include "support/FaultyStore.h"
#include "support/TempDir.h"

namespace Tavrin::Plumeward {
namespace {

namespace fs = std::filesystem;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using Engine::Ref;
using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The store is static state shared through PlayerPrefs, so tests built on this fixture depend on
// the resets before and after them. A key left behind, such as the first-run flag, would send the
// next LoadLocal down another path.
class UserDataTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Tests that install no store of their own still write and read preferences after this, and
    // they expect absent keys to give their defaults.
    PlayerPrefs::SetStore(nullptr);
  }
  void TearDown() override {
    // The application is torn down while the test's store is still installed; the store is dropped
    // only afterwards.
    EngineTest::TearDown();
    PlayerPrefs::SetStore(nullptr);
  }

  // A handler whose four events append their names to `events`.
  UserDataHandler* CreateHandler() {
    // The listeners capture the fixture, so the order in `events` is the order in which the
    // handler fired them.
    auto* handler = SceneObject::Create("UserData")->AddComponent<UserDataHandler>();
    handler->OnInit.Add([this] { events.push_back("OnInit"); });
    handler->OnDataLoaded.Add([this] { events.push_back("OnDataLoaded"); });
    handler->OnLocalLoaded.Add([this] { events.push_back("OnLocalLoaded"); });
    return handler;
  }

  // Leaves the store as a run after the first finds it. The flag matters as much as the text: a
  // record without the flag takes a different path, with a warning.
  static void StoreLaterRun(const std::string& gameData) {
    Pref::SetIsFirstTime(false);
    Pref::SetGameData(gameData);
  }

  // The cast selects the plain fields, so the result can be compared as a string both with the
  // stored text and with the JSON of a separately built UserDataFields.
  static std::string RecordText(const UserDataHandler& handler) {
    return Engine::Json::ToJsonText(static_cast<const UserDataFields&>(handler));
  }

  // Grows over the whole test; a test that starts a second handler has to clear it first.
  std::vector<std::string> events;
};

// --- generic list helpers ---

struct UpdateCase {
  const char* name;
  // The list starts with this many entries, whose amounts are 0 to count - 1.
  int count;
  int idx;
  std::vector<int> expected;  // amounts after UpdateValue(list, idx, {amount 99})
};

// Needs no engine fixture, since the helper under test is static and works on a plain vector.
class UpdateValueTest : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(UpdateValueTest, ReplacesInsideAppendsPastTheEndIgnoresNegative) {
  const UpdateCase& c = GetParam();
  std::vector<QuestUserData> list;
  // Each amount equals its index, so the final amounts show which entry was replaced and that the
  // others kept their places.
  for (int i = 0; i < c.count; ++i) list.push_back({i, false});
  UserDataHandler::UpdateValue(list, c.idx, QuestUserData{99, true});
  std::vector<int> amounts;
  for (const auto& quest : list) amounts.push_back(quest.amount);
  EXPECT_EQ(amounts, c.expected);
}

// An index past the end is not padded up to: with two entries and index 5 the new one lands at
// index 2, giving 0, 1, 99. Inside the list the entry is replaced, so three entries and index 1
// give 0, 99, 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateValueTest,
    ::testing::Values(UpdateCase{"FarPastTheEndAppendsAtCount", 2, 5, {0, 1, 99}},
                      UpdateCase{"InsideReplaces", 3, 1, {0, 99, 2}},
                      UpdateCase{"AtCountAppends", 2, 2, {0, 1, 99}},
                      UpdateCase{"EmptyListAppends", 0, 3, {99}},
                      UpdateCase{"NegativeDoesNothing", 2, -1, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GetValueTest, GivesTheEntryInPlaceOrNoneOutsideTheList) {
  std::vector<QuestUserData> list{{4, false}, {5, true}};
  ASSERT_NE(UserDataHandler::GetValue(list, 1), nullptr);
  // The pointer refers to the vector's own element, not to a copy. It therefore stops being valid
  // when an append makes the vector reallocate.
  EXPECT_EQ(UserDataHandler::GetValue(list, 1), &list[1]);
  EXPECT_EQ(UserDataHandler::GetValue(list, -1), nullptr);
  EXPECT_EQ(UserDataHandler::GetValue(list, 2), nullptr);
  std::vector<QuestUserData> empty;
  EXPECT_EQ(UserDataHandler::GetValue(empty, 0), nullptr);

  // The index given to UpdateValue is not necessarily where the entry can be found later: 5 on a
  // list of two stores at 2, so looking it up under 5 gives null.
  UserDataHandler::UpdateValue(list, 5, QuestUserData{6, false});
  EXPECT_EQ(UserDataHandler::GetValue(list, 5), nullptr) << "the append went to index 2";
  EXPECT_EQ(UserDataHandler::GetValue(list, 2)->amount, 6);
}

TEST_F(UserDataTest, FlagAndStatHelpersChangeOnlyExistingEntries) {
  auto* data = CreateHandler();
  // The lists start empty, so index 0 appends one entry to each; the flag and stat helpers below
  // need an existing entry to change.
  data->UpdateGunData(0, {});
  data->UpdateLevelData(0, {});
  data->UpdateSkillData(0, {});

  data->UpdateGunUnlocked(0, true);
  data->UpdateGunStat(0, R"({"level":2})");
  data->UpdateSkillStat(0, R"({"level":3})");
  data->UpdateLevelUnlocked(0, true);
  // The three values lie before the list, exactly at its size and far past it. Index 1 is the
  // telling one, because UpdateValue would append there while these helpers must not.
  for (int outside : {-1, 1, 7}) {
    data->UpdateGunUnlocked(outside, true);
    data->UpdateGunStat(outside, "x");
    data->UpdateSkillStat(outside, "x");
    data->UpdateLevelUnlocked(outside, true);
    EXPECT_FALSE(data->IsGunUnlocked(outside));
    EXPECT_FALSE(data->IsLevelUnlocked(outside));
  }
  EXPECT_EQ(data->gunStats.size(), 1u);
  EXPECT_EQ(data->skillStats.size(), 1u);
  EXPECT_EQ(data->levelStates.size(), 1u);
  EXPECT_TRUE(data->IsGunUnlocked(0));
  EXPECT_TRUE(data->IsLevelUnlocked(0));
  EXPECT_EQ(data->GetGunData(0)->stat, R"({"level":2})");
  EXPECT_EQ(data->GetSkillData(0)->stat, R"({"level":3})");

  // Quest and chest updates do append. The call with -1 is dropped, and the one with 4 on an empty
  // list lands at index 0, which leaves one entry in each.
  data->UpdateQuestData(-1, {1, false});
  data->UpdateChest(-1, {});
  data->UpdateQuestData(4, {1, false});
  data->UpdateChest(4, {});
  EXPECT_EQ(data->questStates.size(), 1u);
  EXPECT_EQ(data->chests.size(), 1u);

  // curLevelId still holds 0 here, which selects the only level entry; 3 is then past the end and
  // gives null rather than a fallback level.
  EXPECT_EQ(data->CurLvData(), data->GetLevelData(0));
  data->curLevelId = 3;
  EXPECT_EQ(data->CurLvData(), nullptr);

  data->UpdateShieldData({{true}, "shield"});
  EXPECT_EQ(data->GetShieldData().stat, "shield");
  // The handler holds 0 coins, so a price of 0 is affordable and 1 is not: having exactly the
  // price is enough.
  EXPECT_TRUE(data->IsEnoughCoin(0));
  EXPECT_FALSE(data->IsEnoughCoin(1));
  EXPECT_FALSE(PlayerPrefs::HasKey("GameData")) << "helpers never write the store";
}

// --- preferences ---

TEST_F(UserDataTest, PrefAccessorsUseTheKeyNamesAndTheirAbsentDefaults) {
  // These defaults describe a store that has not been written to. The first-run flag has to read
  // as true when absent, or a new player would be treated as a returning one.
  EXPECT_EQ(Pref::GameData(), "");
  EXPECT_TRUE(Pref::IsFirstTime());
  EXPECT_EQ(Pref::bestScore(), 0);
  EXPECT_EQ(Pref::SpriteOrder(), 0);

  Pref::SetGameData("{}");
  Pref::SetIsFirstTime(false);
  Pref::SetSpriteOrder(12);
  Pref::SetBestScore(3);
  // Reading by raw key bypasses the Pref getters. A key name changed in both setter and getter
  // would still agree with itself, but it would no longer find values already stored, and these
  // lines catch that.
  auto& store = PlayerPrefs::Store();
  EXPECT_EQ(store.GetString("GameData"), "{}");
  EXPECT_EQ(store.GetInt("IsFirstTime"), 0);
  EXPECT_EQ(store.GetInt("SpriteOrder"), 12);
  EXPECT_EQ(store.GetInt("BestScore"), 3);
  EXPECT_FALSE(Pref::IsFirstTime());
}

struct GetBoolCase {
  const char* name;
  // An empty optional leaves the key unwritten, which is different from storing 0.
  std::optional<int> stored;
  bool defaultVal;
  bool expected;
};

class PrefGetBoolTest : public UserDataTest, public ::testing::WithParamInterface<GetBoolCase> {};

// The test for true is equality with 1, not being nonzero: a stored 2 reads as false even with a
// default of true.
TEST_P(PrefGetBoolTest, TrueExactlyForOneOrTheDefaultWhenAbsent) {
  const GetBoolCase& c = GetParam();
  if (c.stored) PlayerPrefs::SetInt("flag", *c.stored);
  EXPECT_EQ(Pref::GetBool("flag", c.defaultVal), c.expected);
}

// In the cases with a stored value the default is the opposite of the expected result, so falling
// back to it by mistake would fail.
INSTANTIATE_TEST_SUITE_P(Cases, PrefGetBoolTest,
                         ::testing::Values(GetBoolCase{"One", 1, false, true},
                                           GetBoolCase{"Zero", 0, true, false},
                                           GetBoolCase{"Two", 2, true, false},
                                           GetBoolCase{"AbsentTrue", std::nullopt, true, true},
                                           GetBoolCase{"AbsentFalse", std::nullopt, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataTest, SetBoolStoresOneOrZero) {
  Pref::SetBool("a", true);
  Pref::SetBool("b", false);
  EXPECT_EQ(PlayerPrefs::Store().GetInt("a"), 1);
  EXPECT_EQ(PlayerPrefs::Store().GetInt("b"), 0);
}

struct BestScoreCase {
  const char* name;
  // Empty means that no best score has been written yet.
  std::optional<int> stored;
  int set;
  int expected;
};

class BestScoreTest : public UserDataTest, public ::testing::WithParamInterface<BestScoreCase> {};

// A stored zero counts as no score yet, so anything replaces it, even -4. Over any other value
// only a higher score is written: 10 over 20 leaves 20, and 10 over 5 gives 10.
TEST_P(BestScoreTest, WritesOnlyOverALowerOrZeroValue) {
  const BestScoreCase& c = GetParam();
  if (c.stored) PlayerPrefs::SetInt("BestScore", *c.stored);
  Pref::SetBestScore(c.set);
  EXPECT_EQ(Pref::bestScore(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BestScoreTest,
                         ::testing::Values(BestScoreCase{"LowerOverHigherKeeps", 20, 10, 20},
                                           BestScoreCase{"OverZeroStores", 0, 10, 10},
                                           BestScoreCase{"OverAbsentStores", std::nullopt, 10, 10},
                                           BestScoreCase{"HigherStores", 5, 10, 10},
                                           BestScoreCase{"ZeroOverHigherKeeps", 20, 0, 20},
                                           BestScoreCase{"NegativeOverZeroStores", 0, -4, -4}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- creation and start-up ---

TEST_F(UserDataTest, CreationResetsSettingAndFiveListsAndKeepsTheRest) {
  Ref<SceneObject> object = SceneObject::Create("UserData");
  // Adding the component to an inactive object holds back its creation step, so the fields can be
  // filled first and the later activation shows which of them it resets.
  object->SetActive(false);
  auto* data = object->AddComponent<UserDataHandler>();
  data->coin = 7;
  data->curLevelId = 2;
  data->gunSelectedIndex = 1;
  data->skillStats = {{{true}, "skill"}};
  data->shieldStat = {{true}, "shield"};
  data->setting.musicVol = 0.9f;
  data->setting.isAutoSpawnGun = true;
  data->levelStates = {{true}};
  data->gunStats = {{{true}, "gun"}};
  data->questStates = {{1, true}};
  data->chests = {{}};
  data->timeActions = {{"boost_time", "1"}};

  // Activation registers the instance and resets the settings and the level, gun, quest, chest and
  // time action lists. Coins, level id, selected gun, skill stats and shield keep what was set
  // above, so code that relies on a fresh record cannot count on creation for those.
  object->SetActive(true);
  EXPECT_EQ(UserDataHandler::Ins(), data);
  EXPECT_FLOAT_EQ(data->setting.musicVol, 0.3f);
  EXPECT_FLOAT_EQ(data->setting.soundVol, 1.0f);
  EXPECT_FALSE(data->setting.isUserRated);
  EXPECT_FALSE(data->setting.isAutoSpawnGun);
  EXPECT_TRUE(data->levelStates.empty());
  EXPECT_TRUE(data->gunStats.empty());
  EXPECT_TRUE(data->questStates.empty());
  EXPECT_TRUE(data->chests.empty());
  EXPECT_TRUE(data->timeActions.empty());
  EXPECT_EQ(data->coin, 7);
  EXPECT_EQ(data->curLevelId, 2);
  EXPECT_EQ(data->gunSelectedIndex, 1);
  ASSERT_EQ(data->skillStats.size(), 1u);
  EXPECT_EQ(data->shieldStat.stat, "shield");
  EXPECT_EQ(Pref::GameData(), "") << "creation loads and writes nothing";
}

TEST_F(UserDataTest, TheRecordSurvivesSceneLoadsAndASecondCopyDestroysItsOwnObject) {
  app->scenes().Register("Next", [] {});
  auto* first = CreateHandler();
  first->coin = 40;
  Ref<SceneObject> second = SceneObject::Create("UserData copy");
  second->AddComponent<UserDataHandler>();
  // The second handler marks its object for destruction while it is being added, but the object
  // goes away only with the next step, when the Ref turns empty.
  EXPECT_TRUE(second->IsDestroying());
  Step();
  EXPECT_FALSE(second);
  app->scenes().LoadScene("Next");
  Step();
  // The instance is still the first handler after the scene change, with its coins intact, so
  // neither the duplicate nor the load replaced it.
  ASSERT_EQ(UserDataHandler::Ins(), first);
  EXPECT_EQ(first->coin, 40);
}

TEST_F(UserDataTest, FirstRunInitialisesWithoutReadingOrWriting) {
  auto* data = CreateHandler();
  data->LoadLocal();
  // A first run raises the music volume from the 0.3 that creation sets to 0.55. Other tests use
  // this difference to tell the two paths apart.
  EXPECT_FLOAT_EQ(data->setting.musicVol, 0.55f);
  EXPECT_FLOAT_EQ(data->setting.soundVol, 1.0f);
  EXPECT_THAT(events, ElementsAre("OnInit"));
  EXPECT_FALSE(Pref::HasGameData()) << "the grant writes the first record, with the flag";
  EXPECT_TRUE(Pref::IsFirstTime()) << "only the catalogue's first-run grant clears it";
  EXPECT_FALSE(PlayerPrefs::HasKey(Pref::BackupKey(1)));

  data->coin = 300;
  // Writes the record and clears the flag in one call. A record stored without its flag would be
  // reported with a warning at the next start.
  data->SaveDataEndingFirstRun();
  EXPECT_EQ(Pref::GameData(), RecordText(*data));
  EXPECT_FALSE(Pref::IsFirstTime());
}

TEST_F(UserDataTest, LaterRunAppliesTheStoredTextRewritesItAndFiresBothEvents) {
  // The gun's stat is itself a JSON text held in a string, which is why its quotes are escaped
  // here. The settings give only musicVol, so soundVol must stay at 1.0.
  StoreLaterRun(R"({"coin":120,"curLevelId":1,"setting":{"musicVol":0.25},)"
                R"("gunStats":[{"isUnlocked":true,"stat":"{\"level\":4}"}],"sceneName":"Data"})");
  auto* data = CreateHandler();
  data->LoadLocal();
  EXPECT_EQ(data->coin, 120);
  EXPECT_EQ(data->curLevelId, 1);
  EXPECT_FLOAT_EQ(data->setting.musicVol, 0.25f);
  EXPECT_FLOAT_EQ(data->setting.soundVol, 1.0f) << "absent inside a nested record: kept";
  ASSERT_EQ(data->gunStats.size(), 1u);
  EXPECT_EQ(data->gunStats[0].stat, R"({"level":4})");
  EXPECT_THAT(events, ElementsAre("OnDataLoaded", "OnLocalLoaded"));
  // LoadLocal saves after loading, so the stored text is now the complete record, including the
  // fields that the text above left out.
  EXPECT_EQ(Pref::GameData(), RecordText(*data));
}

TEST_F(UserDataTest, LaterRunWithoutStoredTextKeepsTheDefaults) {
  Pref::SetIsFirstTime(false);
  auto* data = CreateHandler();
  data->LoadLocal();
  // The volume stays at creation's 0.3 because the flag rules out a first run. OnDataLoaded is not
  // fired either, since there was no text to apply, yet the record is still written.
  EXPECT_FLOAT_EQ(data->setting.musicVol, 0.3f);
  EXPECT_THAT(events, ElementsAre("OnLocalLoaded"));
  EXPECT_EQ(Pref::GameData(), RecordText(*data));
}

using Testing::TempDir;

TEST_F(UserDataTest, ASqliteFileReopenedGivesTheSecondStartTheFirstStartsRecord) {
  TempDir dir;
  const std::string path = dir.File("plumeward.db");
  // The lambda returns nothing because ASSERT_NE needs a void function. A failed assertion leaves
  // only the lambda, not the test.
  const auto open = [&] {
    std::string error;
    auto store = Engine::SqlitePreferenceStore::Open(path, &error);
    ASSERT_NE(store, nullptr) << error;
    PlayerPrefs::SetStore(std::move(store));
  };

  open();
  auto* first = CreateHandler();
  first->LoadLocal();
  // What the catalogue's first-run start-up does after LoadLocal.
  first->UpdateGunData(0, {{true}, ""});
  first->coin = 500;
  first->UpdateChest(
      0,
      {0, 500, {{SkillCollectedType::RainOfMissile, 1}, {SkillCollectedType::FreezeAllEnemy, 1}}});
  Pref::SetIsFirstTime(false);
  first->SaveData();
  // Kept as text because `first` belongs to the application that is replaced below and must not be
  // used after that.
  const std::string saved = RecordText(*first);
  PlayerPrefs::SetStore(nullptr);  // closes the file

  // A new run of the program: a fresh application and the file opened again.
  RestartApplication();
  events.clear();
  open();
  auto* second = CreateHandler();
  // Still 0 before loading, which proves that the 500 checked later comes from the reopened file
  // and not from state left in memory.
  EXPECT_EQ(second->coin, 0);
  second->LoadLocal();
  EXPECT_THAT(events, ElementsAre("OnDataLoaded", "OnLocalLoaded"));
  EXPECT_EQ(RecordText(*second), saved);
  EXPECT_EQ(second->coin, 500);
  ASSERT_EQ(second->chests.size(), 1u);
  ASSERT_EQ(second->chests[0].skillBonusList.size(), 2u);
  EXPECT_EQ(second->chests[0].skillBonusList[0].type, SkillCollectedType::RainOfMissile);
  EXPECT_TRUE(second->IsGunUnlocked(0));
  // The first run's volume came back from the file; without the load it would be creation's 0.3.
  EXPECT_FLOAT_EQ(second->setting.musicVol, 0.55f);
}

// --- the stored JSON ---

UserDataFields FullRecord() {
  UserDataFields r;
  r.coin = 1234;
  r.curLevelId = 3;
  r.gunSelectedIndex = 2;
  r.setting = {0.55f, 0.7f, true, true};
  r.levelStates = {{true}, {false}};
  // The stat contains quotes that are already escaped once, so writing it inside the record needs
  // a second level of escaping.
  r.shieldStat = {{true}, R"({"level":2,"name":"Shield \"A\""})"};
  r.gunStats = {{{true}, R"({"level":1})"}, {{false}, ""}};
  r.skillStats = {{{true}, R"({"level":5})"}};
  r.questStates = {{7, false}, {10, true}};
  r.chests = {
      {0, 500, {{SkillCollectedType::RainOfMissile, 1}, {SkillCollectedType::FreezeAllEnemy, 2}}}};
  r.timeActions = {{"DoubleCoin_time", "1700000000.25"}};
  return r;
}

// Returns the keys in the document's own iteration order, so comparing the result with ElementsAre
// checks order as well as presence.
std::vector<std::string> Keys(const Engine::Json::Value& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST(UserDataJsonTest, AFullRecordRoundTripsWithKeysInDeclaredOrderAndStatsAsStrings) {
  const UserDataFields original = FullRecord();
  const std::string text = Engine::Json::ToJsonText(original);
  std::string error;
  const auto doc = Engine::Json::Parse(text, &error);
  ASSERT_TRUE(doc) << error;

  EXPECT_THAT(Keys(*doc), ElementsAre("coin", "curLevelId", "gunSelectedIndex", "setting",
                                      "levelStates", "shieldStat", "gunStats", "skillStats",
                                      "questStates", "chests", "timeActions"));
  EXPECT_THAT(Keys((*doc)["setting"]),
              ElementsAre("musicVol", "soundVol", "isUserRated", "isAutoSpawnGun"));
  EXPECT_THAT(Keys((*doc)["chests"][0]), ElementsAre("openPrice", "coinsBonus", "skillBonusList"));
  EXPECT_THAT(Keys((*doc)["chests"][0]["skillBonusList"][0]), ElementsAre("type", "bonusAmount"));
  EXPECT_THAT(Keys((*doc)["questStates"][0]), ElementsAre("amount", "isClaimed"));
  EXPECT_THAT(Keys((*doc)["timeActions"][0]), ElementsAre("key", "value"));
  EXPECT_THAT(Keys((*doc)["gunStats"][0]), ElementsAre("isUnlocked", "stat"));
  EXPECT_EQ((*doc)["chests"][0]["skillBonusList"][0]["type"], 2) << "enums as their number";

  const auto& stat = (*doc)["shieldStat"]["stat"];
  ASSERT_TRUE(stat.is_string()) << "a stat record is nested as a JSON text";
  EXPECT_EQ(stat.get<std::string>(), original.shieldStat.stat);
  // Traces the double escaping: a plain quote in the stat is written as a backslash and a quote,
  // while its already escaped quote becomes three backslashes and a quote.
  EXPECT_THAT(text, HasSubstr(R"("stat":"{\"level\":2,\"name\":\"Shield \\\"A\\\"\"}")"));

  UserDataFields read;
  ASSERT_TRUE(Engine::Json::FromJsonText(text, read, &error)) << error;
  // Writing the parsed record again and comparing texts covers all its written fields at once. The
  // direct reads after it guard against a value that is lost in the same way on both passes.
  EXPECT_EQ(Engine::Json::ToJsonText(read), text);
  EXPECT_FLOAT_EQ(read.setting.soundVol, 0.7f);
  EXPECT_EQ(read.timeActions[0].key, "DoubleCoin_time");
  EXPECT_EQ(read.chests[0].skillBonusList[1].bonusAmount, 2);
}

TEST_F(UserDataTest, APartialDocumentReplacesPresentFieldsAndWholeListsOnly) {
  auto* data = CreateHandler();
  // Assigns only the base part, so the handler keeps its listeners while its record is replaced.
  static_cast<UserDataFields&>(*data) = FullRecord();
  StoreLaterRun(R"({"coin":5,"questStates":[{"amount":1}],"setting":{"soundVol":0.2}})");
  data->LoadData();

  EXPECT_EQ(data->coin, 5);
  ASSERT_EQ(data->questStates.size(), 1u) << "a list is replaced as a whole, not merged";
  // The former list held amounts 7 and 10. The document's single entry replaces both, and its
  // missing isClaimed is false from the entry's default, not carried over from an old entry.
  EXPECT_EQ(data->questStates[0].amount, 1);
  EXPECT_FALSE(data->questStates[0].isClaimed) << "elements start from their defaults";
  EXPECT_FLOAT_EQ(data->setting.soundVol, 0.2f);
  EXPECT_FLOAT_EQ(data->setting.musicVol, 0.55f);

  UserDataFields expected = FullRecord();
  expected.coin = 5;
  expected.questStates = {{1, false}};
  expected.setting.soundVol = 0.2f;
  // Comparing the whole text shows that fields the document does not mention were left as they
  // were.
  EXPECT_EQ(RecordText(*data), Engine::Json::ToJsonText(expected));
  // LoadData alone does not fire OnLocalLoaded; that event belongs to LoadLocal.
  EXPECT_THAT(events, ElementsAre("OnDataLoaded"));
}

// --- a record from a newer build ---

struct NewerRecordCase {
  const char* name;
  // A plain function pointer is enough because the lambdas given in the cases capture nothing.
  void (*add)(Engine::Json::Value& doc);  // the newer build's keys
  // Zero means no replacement. The large case passes 50u << 20, which is 52,428,800 bytes.
  size_t bulk = 0;                        // bytes that replace the text "BULK" in the stored text
};

// GoogleTest finds this by argument lookup and prints the case name; without it a failing
// parameter would be shown as raw bytes.
void PrintTo(const NewerRecordCase& c, std::ostream* out) { *out << c.name; }

// Spliced in rather than built in the document: every pass over a 50 MB text
// costs seconds under the sanitizers.
std::string WithBulk(std::string text, size_t bulk) {
  if (bulk == 0) return text;
  // The search includes the opening quote and the replacement starts one character later, so only
  // the four letters go and both quotes stay. The letter r needs no escaping, so the result is
  // still valid JSON. With a nonzero size the text must contain the marker.
  const size_t at = text.find("\"BULK\"");
  return text.replace(at + 1, 4, std::string(bulk, 'r'));
}

class NewerBuildRecord : public UserDataTest, public ::testing::WithParamInterface<NewerRecordCase> {};

TEST_P(NewerBuildRecord, IsWrittenBackWithEveryKeyThisBuildDoesNotKnow) {
  TempDir dir;
  std::string error;
  auto store = Engine::SqlitePreferenceStore::Open(dir.File("plumeward.db"), &error);
  ASSERT_NE(store, nullptr) << error;
  PlayerPrefs::SetStore(std::move(store));
  Engine::Json::Value doc = Engine::Json::ToJson(FullRecord());
  GetParam().add(doc);
  const std::string stored = WithBulk(Engine::Json::Dump(doc), GetParam().bulk);
  StoreLaterRun(stored);

  auto* data = CreateHandler();
  data->LoadLocal();
  EXPECT_EQ(data->coin, 1234) << "read as usual";
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of 50 MB each, as
  // EXPECT_EQ would.
  EXPECT_TRUE(Pref::GameData() == stored) << "the start-up write gives back the text unchanged";

  data->coin = 7;
  // Changes a known field in an entry that holds unknown keys in one of the cases, so keeping
  // those keys has to work for edited entries and not just for untouched ones.
  data->chests[0].coinsBonus = 9;
  data->SaveData();
  // The same two changes are made to the expected document, whose dump must match exactly. That
  // also fixes the position of the unknown keys in the text.
  doc["coin"] = 7;
  doc["chests"][0]["coinsBonus"] = 9;
  EXPECT_TRUE(Pref::GameData() == WithBulk(Engine::Json::Dump(doc), GetParam().bulk))
      << "changes of known fields leave the others alone";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewerBuildRecord,
    ::testing::Values(
        NewerRecordCase{"TopLevelKey",
                        [](Engine::Json::Value& doc) { doc["seasonPass"] = {{"tier", 3}, {"claimed", {1, 2}}}; }},
        NewerRecordCase{"KeysInsideListEntries",
                        [](Engine::Json::Value& doc) {
                          // Unknown keys are added to first and later entries and at two depths,
                          // so they have to be kept for each entry and not just once for the list.
                          doc["chests"][0]["rarity"] = "epic";
                          doc["chests"][0]["skillBonusList"][1]["expires"] = 17;
                          doc["gunStats"][1]["skin"] = {{"name", "gold"}, {"owned", true}};
                          doc["timeActions"][0]["zone"] = "UTC";
                        }},
        NewerRecordCase{"KeyInsideANestedRecord",
                        [](Engine::Json::Value& doc) {
                          doc["setting"]["language"] = "fr";
                          // A key whose value is null must be kept too, not taken for an absent
                          // one.
                          doc["shieldStat"]["paint"] = nullptr;
                        }},
        NewerRecordCase{"FiftyMegabytesInAListEntry",
                        [](Engine::Json::Value& doc) { doc["questStates"][1]["replay"] = "BULK"; }, 50u << 20}),
    [](const auto& info) { return std::string(info.param.name); });

// --- unreadable stored text ---

struct BadTextCase {
  const char* name;
  const char* text;
  // Names the path to the faulty value, such as levelStates[1] for the second entry, so a log line
  // is enough to find it.
  const char* error;  // part of the error line
};

class UnreadableGameDataTest : public UserDataTest,
                               public ::testing::WithParamInterface<BadTextCase> {};

TEST_P(UnreadableGameDataTest, KeepsTheRecordNamesTheFaultAndBacksTheTextUp) {
  const BadTextCase& c = GetParam();
  auto* data = CreateHandler();
  // Values unlike those in the bad texts. Two of these texts hold a readable coin of 5 before the
  // fault, so a load that applied fields as it went would leave 5 here instead of 33.
  data->coin = 33;
  data->UpdateLevelData(0, {true});
  const std::string before = RecordText(*data);
  StoreLaterRun(c.text);

  LogCapture errors(LogLevel::Error);
  data->LoadLocal();
  EXPECT_EQ(RecordText(*data), before);
  ASSERT_EQ(errors.Lines().size(), 1u);
  EXPECT_THAT(errors.Lines()[0].text, HasSubstr("cannot load \"GameData\""));
  EXPECT_THAT(errors.Lines()[0].text, HasSubstr(c.error));
  EXPECT_THAT(errors.Lines()[0].text, HasSubstr("\"GameData.backup.1\""));
  EXPECT_THAT(events, ElementsAre("OnLocalLoaded")) << "no OnDataLoaded";
  EXPECT_EQ(PlayerPrefs::GetString("GameData.backup.1"), c.text);
  // The rewrite holds the record from memory. It may replace the unreadable text only because that
  // text has already been copied to the backup key.
  EXPECT_EQ(Pref::GameData(), before) << "the start-up write went ahead after the backup";

  // A further save finds a readable record in the store and must leave the backup alone.
  data->SaveData();
  EXPECT_EQ(PlayerPrefs::GetString("GameData.backup.1"), c.text);
}

// The truncated text is 30 characters long, so its error is at column 31, just past the end.
// 4294967296 is 2 to the power 32, which would become 0 if it were cut down to 32 bits instead of
// being refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableGameDataTest,
    ::testing::Values(
        BadTextCase{"Truncated", R"({"coin":5,"levelStates":[{"isU)",
                    "GameData: invalid JSON: parse error at line 1, column 31: syntax error"},
        BadTextCase{"WrongTypeInAList",
                    R"({"coin":5,"levelStates":[{"isUnlocked":true},{"isUnlocked":"yes"}]})",
                    "GameData.levelStates[1].isUnlocked: expected a boolean, found string"},
        BadTextCase{"NotAnObject", "[1,2]", "GameData: expected an object"},
        BadTextCase{"IntegerOutOfRange", R"({"coin":4294967296})",
                    "GameData.coin: expected an integer"},
        BadTextCase{"StatNotAString", R"({"shieldStat":{"stat":{"level":1}}})",
                    "GameData.shieldStat.stat: expected a string, found object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataTest, EachDifferentUnreadableTextGetsItsOwnBackupAndRepeatsAreNotCopied) {
  auto* data = CreateHandler();
  const LogCapture quiet(LogLevel::Error);
  StoreLaterRun("{oops");
  data->LoadLocal();
  // LoadLocal has already written a good record over the bad text, so the text is put back to make
  // the second load meet it again.
  Pref::SetGameData("{oops");
  data->LoadData();
  EXPECT_FALSE(PlayerPrefs::HasKey(Pref::BackupKey(2))) << "the same text is kept once";
  Pref::SetGameData(R"({"coin":"many"})");
  data->LoadData();
  EXPECT_EQ(PlayerPrefs::GetString(Pref::BackupKey(1)), "{oops");
  EXPECT_EQ(PlayerPrefs::GetString(Pref::BackupKey(2)), R"({"coin":"many"})");
  // The single event comes from LoadLocal; neither of the failed LoadData calls adds one.
  EXPECT_THAT(events, ElementsAre("OnLocalLoaded"));
}

TEST_F(UserDataTest, ANewBackupGoesAfterTheLastOneNeverIntoAGap) {
  // Backups of a store from before the backup counter.
  PlayerPrefs::SetString(Pref::BackupKey(1), "old one");
  PlayerPrefs::SetString(Pref::BackupKey(2), "old two");
  auto* data = CreateHandler();
  const LogCapture quiet(LogLevel::Error);
  // With keys 1 and 2 in use and no counter stored, the next number has to be found from the keys
  // themselves, which gives 3.
  StoreLaterRun("{a");
  data->LoadData();
  EXPECT_EQ(PlayerPrefs::GetString(Pref::BackupKey(3)), "{a");

  // Opens a gap before the newest backup. The next text still goes to 4, so a higher number
  // continues to mean a later backup.
  PlayerPrefs::DeleteKey(Pref::BackupKey(1));
  Pref::SetGameData("{b");
  data->LoadData();
  EXPECT_EQ(PlayerPrefs::GetString(Pref::BackupKey(4)), "{b");
  EXPECT_FALSE(PlayerPrefs::HasKey(Pref::BackupKey(1))) << "a gap is left alone";
  EXPECT_EQ(PlayerPrefs::GetString(Pref::BackupKey(2)), "old two");
}

// A readable record outweighs the missing flag: it is loaded as on a later run, and the flag is
// then stored as false so that the next start needs no such decision.
TEST_F(UserDataTest, ARecordWithoutAnyFirstRunFlagIsThePlayersAndClearsTheFlag) {
  const std::string old = R"({"coin":999,"curLevelId":4})";
  Pref::SetGameData(old);
  auto* data = CreateHandler();
  LogCapture warnings(LogLevel::Warning);
  data->LoadLocal();
  EXPECT_EQ(data->coin, 999);
  EXPECT_EQ(data->curLevelId, 4);
  EXPECT_THAT(events, ElementsAre("OnDataLoaded", "OnLocalLoaded"));
  EXPECT_THAT(warnings.Texts(),
              ElementsAre("[UserDataHandler] \"GameData\" found without \"IsFirstTime\": the stored record is "
                          "read and the flag is set false"));
  EXPECT_TRUE(Pref::HasIsFirstTime());
  EXPECT_FALSE(Pref::IsFirstTime());
  EXPECT_FALSE(data->IsFirstTime());
  EXPECT_EQ(Pref::GameData(), RecordText(*data));
  // The record was read successfully, so there was nothing to preserve before the rewrite.
  EXPECT_FALSE(PlayerPrefs::HasKey(Pref::BackupKey(1)));
}

// With neither a flag nor a readable record there is nothing to continue from, so OnInit fires.
// Had the flag been false, the same text would have led to OnLocalLoaded instead.
TEST_F(UserDataTest, AnUnreadableRecordWithoutTheFlagIsBackedUpAndAFirstRunBegins) {
  Pref::SetGameData("{torn");
  auto* data = CreateHandler();
  LogCapture errors(LogLevel::Error);
  data->LoadLocal();
  EXPECT_THAT(events, ElementsAre("OnInit"));
  EXPECT_TRUE(data->IsFirstTime());
  EXPECT_EQ(PlayerPrefs::GetString(Pref::BackupKey(1)), "{torn");
  EXPECT_TRUE(errors.ContainsSubstring("cannot load \"GameData\""));
}

TEST_F(UserDataTest, ARecordUnderASetFirstRunFlagIsBackedUpBeforeInitReplacesIt) {
  const std::string old = R"({"coin":999,"curLevelId":4})";
  Pref::SetGameData(old);
  // An explicit true is obeyed, unlike a missing flag: the record is not read even though it would
  // parse. It is copied first because the first run's save will replace it.
  Pref::SetIsFirstTime(true);
  auto* data = CreateHandler();
  LogCapture warnings(LogLevel::Warning);
  data->LoadLocal();
  EXPECT_EQ(data->coin, 0) << "taken for a first run: not read";
  EXPECT_THAT(events, ElementsAre("OnInit"));
  EXPECT_EQ(PlayerPrefs::GetString(Pref::BackupKey(1)), old);
  ASSERT_EQ(warnings.Lines().size(), 1u);
  EXPECT_THAT(warnings.Lines()[0].text, HasSubstr("\"GameData.backup.1\""));
}

// Refuses every write that names a backup key while *refuse holds.
Testing::FaultyStore::Rule RefuseBackups(const bool* refuse) {
  // Returning true refuses the whole batch, even if only one of its writes names a backup key. The
  // flag is read through the pointer at each call, so a test can lift the refusal later; the
  // pointed-to variable must outlive those calls.
  return [refuse](int, std::span<const Engine::PreferenceWrite> writes) {
    for (const auto& write : writes)
      if (*refuse && write.key.starts_with("GameData.backup")) return true;
    return false;
  };
}

// What an unreadable "GameData" can hold: a text that does not parse, or an
// integer (never written by this game).
struct UnreadableValue {
  const char* name;
  StoredValue value;
};

void PrintTo(const UnreadableValue& c, std::ostream* out) { *out << c.name; }

// Writes the value under its own type, since an integer and a text of the same digits are
// different stored values.
void Store(std::string_view key, const StoredValue& value) {
  if (const int* number = std::get_if<int>(&value))
    PlayerPrefs::SetInt(key, *number);
  else
    PlayerPrefs::SetString(key, std::get<std::string>(value));
}

// Tries the integer getter first, then the text getter, and returns an empty optional when neither
// finds a value. The type is kept, so a comparison also notices a 77 that came back as text.
std::optional<StoredValue> Stored(std::string_view key) {
  if (const auto number = PlayerPrefs::Store().GetInt(key)) return StoredValue(*number);
  if (auto text = PlayerPrefs::Store().GetString(key)) return StoredValue(std::move(*text));
  return std::nullopt;
}

class UnreadableStoredValue : public UserDataTest, public ::testing::WithParamInterface<UnreadableValue> {};

// The order is backup first, overwrite second. While the backup is refused, both the write in
// LoadLocal and the later save must hold back, even though the store would accept "GameData"
// itself.
TEST_P(UnreadableStoredValue, ThatCannotBeBackedUpIsNeverOverwritten) {
  bool refuse = true;
  PlayerPrefs::SetStore(std::make_unique<Testing::FaultyStore>(std::make_shared<Engine::MemoryPreferenceStore>(),
                                                                 RefuseBackups(&refuse)));
  Pref::SetIsFirstTime(false);
  Store("GameData", GetParam().value);
  auto* data = CreateHandler();
  LogCapture errors(LogLevel::Error);
  data->LoadLocal();
  data->coin = 10;
  data->SaveData();
  EXPECT_EQ(Stored("GameData"), GetParam().value);
  EXPECT_TRUE(errors.ContainsSubstring("cannot back up the stored \"GameData\""));

  // The handler still owes the backup, so the next save first copies the old value to key 1 and
  // only then writes the record.
  refuse = false;
  data->SaveData();
  EXPECT_EQ(Stored(Pref::BackupKey(1)), GetParam().value);
  EXPECT_EQ(Pref::GameData(), RecordText(*data));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableStoredValue,
                         ::testing::Values(UnreadableValue{"Text", std::string("{broken")},
                                           UnreadableValue{"Integer", 77}),
                         [](const auto& info) { return std::string(info.param.name); });

// A text getter alone finds nothing under a key that holds an integer, which would look like a
// store without a record. The error line proves that the two are told apart.
TEST_F(UserDataTest, AGameDataStoredAsAnIntegerIsReportedAndKeptNotTakenForNoRecord) {
  Pref::SetIsFirstTime(false);
  PlayerPrefs::SetInt("GameData", 77);
  auto* data = CreateHandler();
  data->coin = 33;
  LogCapture errors(LogLevel::Error);
  data->LoadLocal();
  EXPECT_THAT(errors.Texts(),
              ElementsAre("[UserDataHandler] cannot load \"GameData\" (GameData: expected a record text, found the "
                          "integer 77); the record keeps what it held; the value is kept under \"GameData.backup.1\""));
  // The backup is an integer as well, so the original value is kept exactly and not converted to
  // text.
  EXPECT_EQ(PlayerPrefs::Store().GetInt(Pref::BackupKey(1)), 77);
  EXPECT_EQ(data->coin, 33);
  EXPECT_THAT(events, ElementsAre("OnLocalLoaded")) << "no OnDataLoaded";
  EXPECT_EQ(Pref::GameData(), RecordText(*data)) << "written after the backup";
}

// --- writes that fail ---

class FailedWritesTest : public UserDataTest {
 protected:
  // The base setup resets the store, so the refusing one has to be installed after it. Storing the
  // flag is the first write that passes through, which is why the messages below count from there.
  void SetUp() override {
    UserDataTest::SetUp();
    auto owned = std::make_unique<Testing::FaultyStore>(disk);
    store = owned.get();
    PlayerPrefs::SetStore(std::move(owned));
    Pref::SetIsFirstTime(false);
    data = CreateHandler();
  }

  // The coin of the text on the disk; fails the test unless it is a whole record.
  int DiskCoin() {
    // Reads the memory store underneath, past the refusing wrapper, so it sees only what was
    // really written. The result is -1 when there is no record yet.
    const auto text = disk->GetString("GameData");
    if (!text) return -1;
    UserDataFields stored;
    std::string error;
    EXPECT_TRUE(Engine::Json::FromJsonText(*text, stored, &error)) << error;
    // Writing the parsed record again must reproduce the text exactly, so a text with missing
    // fields fails even if it parses.
    EXPECT_EQ(*text, Engine::Json::ToJsonText(stored)) << "one whole record";
    return stored.coin;
  }

  // Shared with the wrapper, so the test can still look at the contents while PlayerPrefs owns the
  // wrapper.
  std::shared_ptr<Engine::MemoryPreferenceStore> disk = std::make_shared<Engine::MemoryPreferenceStore>();
  // Points into the installed store and is valid only until another one replaces it.
  Testing::FaultyStore* store = nullptr;
  UserDataHandler* data = nullptr;
};

// Write 1 is the flag from the setup and write 2 the save of 5 coins, so the refused saves are
// writes 3 and 4. The store reports both, while the handler adds its own line only for the first.
TEST_F(FailedWritesTest, KeepTheRecordInMemoryAndTheNextSaveWritesAllOfIt) {
  data->coin = 5;
  data->SaveData();
  store->SetRule(Testing::FaultyStore::Always());
  {
    LogCapture errors(LogLevel::Error);
    data->coin = 10;
    data->SaveData();
    data->UpdateGunData(0, {{true}, ""});
    data->SaveData();
    EXPECT_THAT(errors.Texts(),
                ElementsAre("preferences: cannot write in faulty: write 3 refused",
                            "[UserDataHandler] the record cannot be saved; it is kept in memory and written again "
                            "at the next save",
                            "preferences: cannot write in faulty: write 4 refused"))
        << "the record's own line once per run of failures";
  }
  EXPECT_EQ(data->coin, 10);
  EXPECT_EQ(data->FailedWrites(), 2);
  EXPECT_TRUE(data->SaveFailedThisRun());
  EXPECT_EQ(DiskCoin(), 5) << "the last whole record stays";

  // An empty rule refuses nothing.
  store->SetRule({});
  LogCapture info(LogLevel::Info);
  data->SaveData();
  EXPECT_EQ(DiskCoin(), 10);
  EXPECT_EQ(Pref::GameData(), RecordText(*data));
  // Success sets the count of failures back to 0, but SaveFailedThisRun stays true, so it tells
  // whether a save has failed at some point and not whether one is owed now.
  EXPECT_EQ(data->FailedWrites(), 0);
  EXPECT_TRUE(data->SaveFailedThisRun());
  EXPECT_THAT(info.Texts(), ElementsAre("[UserDataHandler] the record is saved again, after 2 failed writes"));
}

TEST_F(FailedWritesTest, AreTriedAgainWhenTheApplicationPausesOrQuits) {
  store->SetRule(Testing::FaultyStore::Always());
  LogCapture errors(LogLevel::Error);
  data->coin = 10;
  data->SaveData();
  // The counter includes refused attempts, so a retry shows up even when it fails.
  const int written = store->writes();
  app->SetPaused(true);
  EXPECT_EQ(store->writes(), written + 1) << "pausing tried again";
  app->SetPaused(false);
  EXPECT_EQ(store->writes(), written + 1) << "resuming does not";

  // The next pause succeeds and is write number written + 2. The pause after it adds none, because
  // a pause writes only when an earlier save failed.
  store->SetRule({});
  app->SetPaused(true);
  EXPECT_EQ(DiskCoin(), 10);
  app->SetPaused(false);
  app->SetPaused(true);
  EXPECT_EQ(store->writes(), written + 2) << "nothing owed, nothing written";
}

TEST_F(FailedWritesTest, QuittingWithAWriteStillOwedSaysSo) {
  store->SetRule(Testing::FaultyStore::Always());
  LogCapture errors(LogLevel::Error);
  data->coin = 10;
  data->SaveData();
  // Quitting makes one more attempt. The failed save and this failed attempt give the 2 in the
  // message.
  app->NotifyQuit();
  EXPECT_TRUE(errors.ContainsSubstring("[UserDataHandler] quitting with progress that could not be saved (2 failed writes)"));
}

TEST_F(FailedWritesTest, EveryThirdFailingNeverLeavesAPartOfARecordAndTheLastSaveWins) {
  store->SetRule(Testing::FaultyStore::EveryNth(3));
  const LogCapture quiet(LogLevel::Error);
  // Matches what DiskCoin returns for a store without a record, in case no save has got through
  // yet.
  int lastWritten = -1;
  for (int coin = 1; coin <= 30; ++coin) {
    data->coin = coin;
    // The index is one past the end each time, so each round appends an entry and the text grows.
    // A record written only in part would then show in DiskCoin.
    data->UpdateQuestData(coin, {coin, false});
    data->SaveData();
    if (data->FailedWrites() == 0) lastWritten = coin;
    EXPECT_EQ(DiskCoin(), lastWritten) << "after the save of " << coin;
  }
  // Thirty saves of one write each, with every third refused, give ten refusals.
  EXPECT_EQ(store->refused(), 10);
  store->SetRule({});
  // The thirtieth save may or may not have got through, so one more without a rule brings the disk
  // up to the latest record.
  data->SaveData();
  EXPECT_EQ(DiskCoin(), 30);
  EXPECT_EQ(Pref::GameData(), RecordText(*data));
}

TEST_F(FailedWritesTest, ADatabaseLockedByAnotherConnectionIsWrittenOnceItIsFree) {
  TempDir dir;
  const std::string path = dir.File("plumeward.db");
  std::string error;
  auto sqlite = Engine::SqlitePreferenceStore::Open(path, &error);
  ASSERT_NE(sqlite, nullptr) << error;
  // This destroys the refusing store, so `store` must not be used in the rest of the test.
  PlayerPrefs::SetStore(std::move(sqlite));
  data->coin = 1;
  data->SaveData();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, before anything is written, so the
  // handler's next save meets a locked database.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture errors(LogLevel::Error);
    data->coin = 2;
    data->SaveData();
    EXPECT_TRUE(errors.ContainsSubstring("cannot write 'GameData' in " + path + ": database is locked"));
  }
  EXPECT_EQ(data->FailedWrites(), 1);
  // Ending the transaction releases the lock. The next save then writes the current record, with 3
  // coins; the refused 2 was only ever an earlier state of it.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  data->coin = 3;
  data->SaveData();
  EXPECT_EQ(data->FailedWrites(), 0);
  EXPECT_EQ(Pref::GameData(), RecordText(*data));
}

}  // namespace
}  // namespace Tavrin::Plumeward
