/*
 * Loads the game's own scenes from the real catalogue and checks that the skill row works in a
 * started level. The fixture prepares the catalogue, preferences, layers and scene registrations,
 * then goes through the DataTransfer scene into Gameplay. The test finds the buttons in the scene
 * by name, gives the manager a charge, posts the update and presses the button that appears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "foundation/Helper.h"
#include "progression/SkillCollectedManager.h"
#include "screens/SkillCollectedItemUI.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Type = SkillCollectedType;

// Searches depth first, the object itself before its children, and returns the first match or
// null.
Engine::SceneObject* FindUnder(Engine::Transform& t, const std::string& name) {
  if (t.gameObject().name() == name) return &t.gameObject();
  for (Engine::Transform* child : t.children())
    if (Engine::SceneObject* found = FindUnder(*child, name)) return found;
  return nullptr;
}

// The real scenes over the real catalogue: the HUD's skill row at a level's start.
class SkillRowSceneTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    catalogue = GameCatalogue::Load(AssetDataDirectory(), error);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a catalogue that fails to
    // load is reported with its error and never dereferenced.
    ASSERT_TRUE(catalogue) << error;
    GameController::Reset();
    // Keeps preferences in memory, so the run neither reads nor changes stored ones.
    Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    NameGameLayers();
    RegisterGameScenes(app->scenes(), *catalogue);
    Helper::LoadScene(Engine::EnumName(GameScene::DataTransfer), false);
    Step(2);
    Helper::LoadScene(Engine::EnumName(GameScene::Gameplay), false);
    Step(3);
  }
  void TearDown() override {
    GameController::Reset();
    EngineTest::TearDown();
    // Dropped only after the engine has been torn down, so the store is still in place while the
    // scenes go.
    Engine::PlayerPrefs::SetStore(nullptr);
  }

  // Gathers the row's buttons in child order, which the test relies on when it picks one by index.
  std::vector<SkillCollectedItemUI*> Buttons() {
    std::vector<Engine::SceneObject*> roots;
    Engine::World::Current().GetRoots(roots);
    std::vector<SkillCollectedItemUI*> buttons;
    for (Engine::SceneObject* root : roots)
      if (Engine::SceneObject* zone = FindUnder(root->transform(), "Skill Row Zone"))
        for (Engine::Transform* child : zone->transform().children())
          if (auto* item = child->gameObject().GetComponent<SkillCollectedItemUI>()) buttons.push_back(item);
    return buttons;
  }

  // Held by the fixture so that it lives as long as the scenes registered with it.
  std::unique_ptr<GameCatalogue> catalogue;
};

TEST_F(SkillRowSceneTest, TheLevelStartsWithEveryKindHiddenAndAChargeShowsItsButtonWhichFires) {
  SkillCollectedManager* skills = SkillCollectedManager::Ins();
  ASSERT_NE(skills, nullptr);
  const std::vector<SkillCollectedItemUI*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 4u);
  for (SkillCollectedItemUI* button : buttons) EXPECT_FALSE(button->gameObject().activeSelf());

  skills->AddSkill(Type::RainOfFireball, 1);
  // Adding a charge does not refresh the row by itself; the buttons wait for this event.
  ActionEventDispatcher::ActionEventDispatcher::Ins()->PostEvent(
      ActionEventDispatcher::GameplayAction::SKILL_COLLECTED_UPDATE);
  // Index 1 because the row follows the manager's order, in which the fireball rain comes second
  // after the freeze.
  SkillCollectedItemUI* fireball = buttons[1];
  EXPECT_EQ(fireball->skillType(), Type::RainOfFireball);
  // Stricter than activeSelf: every parent up to the root has to be active as well.
  ASSERT_TRUE(fireball->gameObject().activeInHierarchy());
  EXPECT_EQ(fireball->m_amountTxt->text(), "x1");
  // Raises the click event directly, without pointer input, and the skill must be active before
  // another frame runs.
  fireball->m_btnComp->onClick.Invoke();
  EXPECT_TRUE(skills->GetSkillController(Type::RainOfFireball)->IsTriggered());
}

}  // namespace
}  // namespace Tavrin::Plumeward
