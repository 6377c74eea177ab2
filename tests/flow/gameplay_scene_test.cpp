/*
 * Steps the game's own scenes frame by frame over the loaded catalogue and checks what a level
 * does through HUD texts, dialogs, button handlers and the player's record. The fixture loads the
 * catalogue and then the DataTransfer scene, which leaves the kept managers behind; a test calls
 * LoadGameplay before it reads the wave, the shield or the board. The preference store and
 * GameController's state are static and outlive a test, so StartGame replaces them and TearDown
 * clears them again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/enemies/Actor.h"
#include "combat/shield/Shield.h"
#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/GameCatalogue.h"
#include "data/UserDataHandler.h"
#include "data/assets/AssetFile.h"
#include "dialogs/DialogDB.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "foundation/Helper.h"
#include "progression/SkillCollectedManager.h"
#include "screens/GUIManager.h"
#include "screens/LevelFailedDialog.h"
#include "screens/SkillCollectedItemUI.h"
#include "support/EngineFixture.h"
#include "support/SceneSearch.h"
#include "support/StateHash.h"
#include "waves/Onrush_WaveController.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;

using Testing::Find;

// The real scenes over the real catalogue, stepped frame by frame.
class GameplaySceneTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    catalogue = GameCatalogue::Load(AssetDataDirectory(), error);
    ASSERT_TRUE(catalogue) << error;
    StartGame();
  }
  // A first run of the game up to its kept managers, on a store of its own.
  void StartGame() {
    GameController::Reset();
    // The empty store goes in before the first scene loads, so the record starts without anything
    // saved by an earlier run.
    Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    NameGameLayers();
    RegisterGameScenes(app->scenes(), *catalogue);
    Helper::LoadScene(Engine::EnumName(GameScene::DataTransfer), false);
    Step(2);
  }
  // A hash of a level's state after `seconds` of play under `seed`: every
  // enemy handed out (place, hit points, whether still out), the shield, the
  // wave, and the random source's next draw.
  uint64_t PlayLevel(int levelId, unsigned seed, double seconds) {
    // StartGame runs again because the scenes have to be registered with the new application. The
    // seed is set before it, so that draws made while the managers are built count too.
    RestartApplication();
    Engine::Random::InitState(seed);
    StartGame();
    UserDataHandler::Ins()->curLevelId = levelId;
    LoadGameplay();
    StepSeconds(seconds);
    Testing::StateHash hash;
    Onrush::Onrush_WaveController* wave = GameController::Ins()->CurWave();
    hash.Add(static_cast<uint64_t>(wave->CurrentWaveIndex()));
    for (const auto& enemy : wave->enemyRemainings) {
      hash.Add(enemy->transform().position());
      hash.Add(enemy->GetComponent<Actor>()->curHp());
      hash.Add(static_cast<uint64_t>(enemy->activeInHierarchy()));
    }
    hash.Add(GameController::Ins()->CurShield()->durability());
    // Drawing once more catches a run that used more or fewer random numbers without any other
    // visible difference. The extra draw does not disturb a later run, as the next PlayLevel seeds
    // again.
    hash.Add(static_cast<uint64_t>(Engine::Random::NextU32()));
    return hash.value();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
    GameController::Reset();
  }

  // Opens the level named by curLevelId, so a test that wants another level sets the record first.
  // A failed ASSERT here leaves just this helper and not the calling test.
  void LoadGameplay() {
    Helper::LoadScene(Engine::EnumName(GameScene::Gameplay), false);
    Step(2);
    ASSERT_NE(GameController::Ins(), nullptr);
  }
  static std::string TextOf(const std::string& name) {
    SceneObject* o = Find(name);
    const Engine::Text* text = o ? o->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  static void Click(const std::string& name) {
    SceneObject* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    o->GetComponent<Engine::Button>()->onClick.Invoke();
  }
  // The dialog the HUD shows, once it has opened.
  Panekit::Dialog* ShownDialog(Panekit::DialogType type) {
    // Half a second covers the opening. The EXPECT does not stop the test, so a wrong or null
    // dialog can still be returned.
    StepSeconds(0.5);
    Panekit::DialogDB* dialogs = Panekit::DialogDB::Ins();
    EXPECT_TRUE(dialogs->IsShowing(type)) << Engine::EnumName(type);
    return dialogs->current.Get();
  }
  static std::string TextIn(Panekit::Dialog* dialog, const std::string& name) {
    SceneObject* o = dialog ? Testing::FindUnder(dialog->transform(), name) : nullptr;
    const Engine::Text* text = o ? o->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  static Engine::Button* ButtonIn(Panekit::Dialog* dialog, const std::string& name) {
    SceneObject* o = dialog ? Testing::FindUnder(dialog->transform(), name) : nullptr;
    EXPECT_NE(o, nullptr) << name;
    return o ? o->GetComponent<Engine::Button>() : nullptr;
  }
  // Every enemy out there dies of one big hit.
  static void KillEveryEnemy() {
    Onrush::Onrush_WaveController* wave = GameController::Ins()->CurWave();
    // A destroyed enemy reads as null through Get(), and one that is switched off may still be in
    // the list; both are passed over.
    for (const auto& enemy : wave->enemyRemainings)
      if (SceneObject* o = enemy.Get(); o && o->activeInHierarchy()) o->GetComponent<Actor>()->TakeDamage(1e9f);
  }

  // Held by the fixture, so that one load serves each restart within a test and the data is still
  // there while TearDown takes the scenes down.
  std::unique_ptr<GameCatalogue> catalogue;
};

TEST_F(GameplaySceneTest, ALevelPlaysTheSameUnderTheSameSeed) {
  // Level id 4, seed 21, 40 seconds. The second run follows the first in the same process, so
  // state that survived the restart could show up as a different hash.
  const uint64_t first = PlayLevel(4, 21, 40);
  EXPECT_EQ(PlayLevel(4, 21, 40), first);
  EXPECT_NE(PlayLevel(4, 22, 40), first) << "the seed matters, so the comparison means something";
}

TEST_F(GameplaySceneTest, TheCommandLinesLevelIsMadeCurrentAndUnlockedOnceAndTheMenuIsSkipped) {
  // SetUp has already registered the scenes without a start level, so the application is rebuilt
  // before they are registered with one.
  RestartApplication();
  GameController::Reset();
  Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
  // startLevel counts from 1 while curLevelId counts from 0, so 4 becomes id 3.
  RegisterGameScenes(app->scenes(), *catalogue, 0, /*startLevel=*/4);
  app->scenes().LoadScene(Engine::EnumName(GameScene::Loading));
  StepSeconds(1);
  EXPECT_EQ(app->scenes().GetActiveScene().name, "Gameplay");
  EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 3);
  EXPECT_TRUE(UserDataHandler::Ins()->IsLevelUnlocked(3));
  EXPECT_EQ(TextOf("Waves"), GUIManager::WaveText(1, static_cast<int>(catalogue->levels.waveControllers[3].waves.size())));
  // The next gameplay scene follows the record.
  UserDataHandler::Ins()->curLevelId = 0;
  LoadGameplay();
  // Were the start level applied on every gameplay load, this would read 3 again.
  EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 0);
}

TEST_F(GameplaySceneTest, EnemiesComeInAtTheSpawnLineWalkToTheShieldAndWearItDown) {
  LoadGameplay();
  const Shield* shield = GameController::Ins()->CurShield();
  ASSERT_NE(shield, nullptr);
  // Late enough for the first enemy to be out, early enough for it to be still right of x = 5.5;
  // enemies walk towards smaller x.
  StepSeconds(1.2);
  const Onrush::Onrush_WaveController* wave = GameController::Ins()->CurWave();
  ASSERT_FALSE(wave->enemyRemainings.empty());
  EXPECT_GT(wave->enemyRemainings.front()->transform().position().x, 5.5f);
  EXPECT_EQ(TextOf("Waves"), "WAVE 1 - 2");
  StepSeconds(25);
  EXPECT_LT(shield->DurabilityRemainingRate(), 1.0f);
  for (const auto& enemy : wave->enemyRemainings) {
    EXPECT_GT(enemy->transform().position().x, -3.0f) << "stopped at the shield's face";
    EXPECT_TRUE(enemy->activeInHierarchy()) << "still inside the play area";
  }
}

TEST_F(GameplaySceneTest, TheShieldBreakingFailsTheLevelAndReplayStartsItAgain) {
  LoadGameplay();
  Shield* shield = GameController::Ins()->CurShield();
  shield->TakeDamage(1e9f);
  EXPECT_TRUE(GameController::IsGameover());
  Panekit::Dialog* failed = ShownDialog(Panekit::DialogType::LevelFailed);
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->title->text(), "LEVEL 1 FAILED");
  EXPECT_EQ(TextIn(failed, "Cause"), LevelFailedDialog::kShieldBroke);
  ButtonIn(failed, "Try Again")->onClick.Invoke();
  Step();
  EXPECT_TRUE(GameController::IsPlaying());
  StepSeconds(0.5);
  EXPECT_FALSE(Panekit::DialogDB::Ins()->IsShowing());
  // The pointer was taken before the replay, so this relies on Try Again refilling the same shield
  // object rather than building a new one.
  EXPECT_FLOAT_EQ(shield->DurabilityRemainingRate(), 1);
}

TEST_F(GameplaySceneTest, AnEnemyAtTheBattleWallFailsTheLevel) {
  LoadGameplay();
  // The intruder has no Actor: tag, layer, collider and a kinematic body, which gravity does not
  // pull, are enough for the wall. It is placed at x = -4, beyond the -3 that walking enemies do
  // not pass while the shield stands.
  SceneObject* intruder = SceneObject::Create("Intruder");
  intruder->SetTag(std::string(GameTag::Enemy));
  intruder->SetLayer(GameLayer::Enemy);
  intruder->transform().SetPosition(Engine::Vec3{-4.0f, 3.0f, 0});
  intruder->AddComponent<Engine::BoxCollider2D>(Engine::Vec2{0.5f, 0.5f});
  intruder->AddComponent<Engine::Rigidbody2D>(Engine::RigidbodyType2D::Kinematic);
  StepSeconds(0.1);
  EXPECT_TRUE(GameController::IsGameover());
  EXPECT_EQ(TextIn(ShownDialog(Panekit::DialogType::LevelFailed), "Cause"), LevelFailedDialog::kWallReached);
}

TEST_F(GameplaySceneTest, AClearedLevelPaysItsBonusOnceAndNextOpensTheNextLevel) {
  LoadGameplay();
  // Read now, since clearing the level moves curLevelId on to 1.
  const int bonus = GameController::Ins()->LevelCoinBonus();
  // Waves come in over time, so the killing is repeated each frame until the game pauses. The
  // limit of 2400 frames, 40 seconds at 60 a second, ends the loop if the level never clears.
  for (int i = 0; i < 60 * 40 && !GameController::IsPausing(); ++i) {
    KillEveryEnemy();
    Step();
  }
  ASSERT_TRUE(GameController::IsPausing());
  Panekit::Dialog* bonusDialog = ShownDialog(Panekit::DialogType::ClaimLevelBonus);
  EXPECT_EQ(TextIn(bonusDialog, "Bonus Amount"), Helper::BigCurrencyFormat(bonus));
  EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 1);
  // Taken after the last kill, so coins earned in play do not blur the bonus sum.
  const int coins = UserDataHandler::Ins()->coin;
  // The first press may destroy the dialog, and the Ref then gives null where a raw pointer would
  // dangle.
  Engine::Ref<Engine::Button> claim = ButtonIn(bonusDialog, "Claim");
  claim->onClick.Invoke();
  if (Engine::Button* again = claim.Get()) again->onClick.Invoke();  // a second press pays nothing more
  EXPECT_EQ(UserDataHandler::Ins()->coin, coins + bonus);
  ShownDialog(Panekit::DialogType::Reward);
  StepSeconds(3);  // the reward closes itself, then the level cleared follows
  Panekit::Dialog* cleared = ShownDialog(Panekit::DialogType::LevelCompleted);
  ButtonIn(cleared, "Next")->onClick.Invoke();
  StepSeconds(1);
  ASSERT_NE(GameController::Ins(), nullptr);
  EXPECT_EQ(TextOf("Waves"), "WAVE 1 - 3") << "level 2 has three waves";
}

TEST_F(GameplaySceneTest, TheBoardOpensWithFourUnitsAndTheBuyButtonPlacesAnother) {
  LoadGameplay();
  BoardController* board = BoardController::Ins();
  ASSERT_NE(board, nullptr);
  auto units = [board] {
    int full = 0;
    for (const auto& node : board->nodeList)
      if (node && node->state == NodeState::Full && node->CurNodeItem() &&
          node->CurNodeItem()->gameObject().activeInHierarchy())
        ++full;
    return full;
  };
  EXPECT_EQ(units(), 4);
  UserDataHandler* record = UserDataHandler::Ins();
  const int coins = record->coin;
  const int price = catalogue->gunShop.gunStats[0].buyingPrice;
  ASSERT_GE(coins, price);
  Click("Buy Gun");
  EXPECT_EQ(units(), 5);
  EXPECT_EQ(record->coin, coins - price);
  ASSERT_NE(Find("Delete"), nullptr);
  const bool autoSpawn = record->setting.isAutoSpawnGun;
  Click("Auto Spawn");
  EXPECT_NE(record->setting.isAutoSpawnGun, autoSpawn);
}

TEST_F(GameplaySceneTest, TheSkillRowStartsWithEveryKindHiddenAndAChargeShowsItsButtonWhichFires) {
  LoadGameplay();
  SkillCollectedManager* skills = SkillCollectedManager::Ins();
  ASSERT_NE(skills, nullptr);
  SceneObject* row = Find("Skill Row Zone");
  ASSERT_NE(row, nullptr);
  std::vector<SkillCollectedItemUI*> buttons;
  // Walks the row's direct children, hidden ones included, in sibling order, so an index in
  // `buttons` matches the manager's order of kinds.
  for (Engine::Transform* child : row->transform().children())
    if (auto* item = child->gameObject().GetComponent<SkillCollectedItemUI>()) buttons.push_back(item);
  ASSERT_EQ(buttons.size(), 4u) << "one per kind, in the manager's order";
  for (SkillCollectedItemUI* button : buttons) EXPECT_FALSE(button->gameObject().activeSelf());

  skills->AddSkill(SkillCollectedType::RainOfFireball, 1);
  // The test posts the update event itself, and no frame is stepped before the checks, so the
  // button must appear within the post.
  ActionEventDispatcher::ActionEventDispatcher::Ins()->PostEvent(
      ActionEventDispatcher::GameplayAction::SKILL_COLLECTED_UPDATE);
  SkillCollectedItemUI* fireball = buttons[1];
  ASSERT_EQ(fireball->skillType(), SkillCollectedType::RainOfFireball);
  ASSERT_TRUE(fireball->gameObject().activeInHierarchy());
  EXPECT_EQ(fireball->m_amountTxt->text(), "x1");
  fireball->m_btnComp->onClick.Invoke();
  EXPECT_TRUE(skills->GetSkillController(SkillCollectedType::RainOfFireball)->IsTriggered());
}

}  // namespace
}  // namespace Tavrin::Plumeward
