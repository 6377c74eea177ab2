/*
 * Runs one check in both the Menu and the Gameplay scene: the quest button sits in its zone, is
 * large enough to tap, and opens the quest list. The scene is the test parameter, and the list is
 * compared with the quests of the loaded catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dialogs/DialogDB.h"
#include "engine/ui/RectTransform.h"
#include "screens/QuestDialog.h"
#include "support/GameScenesFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Panekit::DialogDB;
using Panekit::DialogType;

class QuestButtonScenesTest : public Testing::GameScenesTest, public ::testing::WithParamInterface<GameScene> {};

TEST_P(QuestButtonScenesTest, ATapOnTheButtonInItsZoneOpensTheQuestList) {
  Load(GetParam());
  StepSeconds(3);  // the menu's intro
  Engine::SceneObject* zone = Find("Quest Button Zone");
  ASSERT_NE(zone, nullptr);
  Engine::SceneObject* button = FindUnder(zone->transform(), "Quest Button");
  ASSERT_NE(button, nullptr);
  const Engine::Vec2 size = button->GetComponent<Engine::RectTransform>()->sizeDelta();
  // The smaller side is measured, so a wide but flat button would fail.
  EXPECT_GE(std::min(size.x, size.y), 144);

  Tap(button);
  ASSERT_TRUE(DialogDB::Ins()->IsShowing(DialogType::Quest));
  auto* dialog = dynamic_cast<QuestDialog*>(DialogDB::Ins()->current.Get());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->QuestItems().size(), catalogue->quests.quests.size());
  // Holds in both scenes: in Gameplay the open list has stopped play, and the menu is not playing
  // either.
  EXPECT_FALSE(GameController::IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Scenes, QuestButtonScenesTest, ::testing::Values(GameScene::Menu, GameScene::Gameplay),
                         [](const auto& info) { return std::string(Engine::EnumName(info.param)); });

}  // namespace
}  // namespace Tavrin::Plumeward
