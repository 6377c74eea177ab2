/*
 * Runs the board together with UI elements on a canvas, so that pointer input reaches both and the
 * buttons have to cooperate with a drag or a selection in progress. The delete bin is tested by
 * dropping on it, crossing it and tapping it. The auto-spawn button is tested by binding it to a
 * spawner and watching its sprites and countdown as time is stepped. Elements are placed by world
 * position, so one coordinate serves the finger and the button alike.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/AutoSpawnGun.h"
#include "board/AutoSpawnGunBtn.h"
#include "board/BoardFixture.h"
#include "board/DeleteButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Tavrin::Plumeward {
namespace {

using ::testing::ElementsAre;
using Engine::Vec3;

class BoardHud : public Testing::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // The event system is built on the app, so the base set-up must have made it first. TearDown
    // runs in the opposite order and drops the event system before the base cleans up.
    events = std::make_unique<Engine::EventSystem>(*app);
    StartLevel(3, Row());
    hud = Engine::Canvas::Create("HUD", 10)->rectTransform();
  }
  void TearDown() override {
    events.reset();
    BoardTest::TearDown();
  }
  // A UI element covering the world square of side 1 around `at`.
  template <class C>
  C* Element(const char* name, Vec3 at) {
    auto* rect = Engine::RectTransform::Create(name, hud);
    // Screen turns the world point into the element's position, and 100 by 100 in screen units
    // matches the world square of side 1.
    rect->SetRect({0, 0}, {0, 0}, Screen(at), {100, 100});
    return rect->gameObject().AddComponent<C>();
  }

  std::unique_ptr<Engine::EventSystem> events;
  // Not owned here: it points at the canvas's own transform and serves as parent for the elements.
  Engine::RectTransform* hud = nullptr;
};

class DeleteBin : public BoardHud {
 protected:
  void SetUp() override {
    BoardHud::SetUp();
    Element<Engine::UiImage>("Bin", kBin)->gameObject().AddComponent<DeleteButton>();
    Arrange({0, 1, -1, -1});
  }
  // Far below the row of slots at y = 0, so a finger over the bin is not over a slot as well.
  static constexpr Vec3 kBin{3.5f, -4, 0};
};

TEST_F(DeleteBin, AUnitDroppedOnItIsGone) {
  NodeItem* item = nodes[0]->CurNodeItem();
  Drag(Place(0), kBin);
  EXPECT_FALSE(item->gameObject().activeSelf());
  EXPECT_THAT(Ids(), ElementsAre(-1, 1, -1, -1));
  EXPECT_EQ(board->CarryingNode(), nullptr);
  // A tap with nothing carried or selected must leave nothing behind; if the bin still claimed the
  // next release, the drag below would delete unit 1 instead of moving it.
  Tap(kBin);
  Drag(Place(1), Place(2));
  EXPECT_THAT(Ids(), ElementsAre(-1, -1, 1, -1)) << "the board is free again";
}

TEST_F(DeleteBin, AUnitCarriedAcrossItIsKept) {
  NodeItem* item = nodes[0]->CurNodeItem();
  Press(Place(0));
  MoveTo(kBin);
  EXPECT_EQ(item->spriteRenderers[0]->sortingLayerName(), "Default");
  // The bin covers y from -4.5 to -3.5, so this point is clearly off it and the unit gets its
  // normal layer back.
  MoveTo({3.5f, -1, 0});
  EXPECT_EQ(item->spriteRenderers[0]->sortingLayerName(), "Gameplay");
  MoveTo(Place(3));
  Release();
  EXPECT_TRUE(Stands(3, item));
}

TEST_F(DeleteBin, ATapOnItRemovesTheUnitATapSelected) {
  Tap(kBin);
  EXPECT_THAT(Ids(), ElementsAre(0, 1, -1, -1)) << "nothing selected, nothing removed";
  NodeItem* item = nodes[1]->CurNodeItem();
  Tap(Place(1));
  ASSERT_EQ(board->SelectedNode(), item);
  Tap(kBin);
  EXPECT_FALSE(item->gameObject().activeSelf());
  EXPECT_THAT(Ids(), ElementsAre(0, -1, -1, -1));
  EXPECT_EQ(board->SelectedNode(), nullptr);
  // Were the deleted unit still selected, this tap on an empty slot would try to move it there.
  Tap(Place(2));
  EXPECT_THAT(Ids(), ElementsAre(0, -1, -1, -1));
}

TEST_F(BoardHud, TheAutoSpawnButtonShowsTheSpawnersStateCountdownAndLastGun) {
  GameController::ChangeState(GameState::Playing);
  auto* spawner = Engine::SceneObject::Create("AutoSpawn")->AddComponent<AutoSpawnGun>();
  spawner->spawnPeriod = 1;
  auto* button = Element<Engine::UiImage>("Auto", {0, -8, 0})->gameObject().AddComponent<AutoSpawnGunBtn>();
  button->background = button->GetComponent<Engine::UiImage>();
  button->previewIcon = Element<Engine::UiImage>("Preview", {0, -8, 0});
  button->previewIcon->gameObject().SetActive(false);
  button->cooldownImage = Element<Engine::UiImage>("Cooldown", {0, -8, 0});
  button->activeSprite = std::make_shared<Engine::Sprite>(Engine::Sprite{"on"});
  button->inactiveSprite = std::make_shared<Engine::Sprite>(Engine::Sprite{"off"});
  // Stands in for the icon lookup by returning a sprite that carries the requested name, so the
  // test can read back which gun was asked for.
  button->findIcon = [](std::string_view name) {
    return std::make_shared<const Engine::Sprite>(Engine::Sprite{std::string(name)});
  };
  button->Bind(*spawner);
  // An empty list clears the slots, so the spawner has room for its guns.
  Arrange({});
  record->coin = 100;
  // Unlocking gun 1 decides which gun the spawner delivers, and the preview below is expected to
  // show that gun's thumb.
  record->UpdateGunUnlocked(1, true);
  bus->PostEvent(GameState::Starting);
  EXPECT_EQ(button->background->sprite()->name, "off");
  EXPECT_FALSE(button->cooldownImage->gameObject().activeSelf());

  spawner->AutoSpawnTrigger();
  EXPECT_EQ(button->background->sprite()->name, "on");
  EXPECT_TRUE(button->cooldownImage->gameObject().activeSelf());
  StepSeconds(0.5);
  EXPECT_NEAR(button->cooldownImage->fillAmount(), 0.5f, 0.02f);
  // At 1.02 seconds the first period has just ended. The first gun is out and the cooldown image
  // is nearly full again, since the fill shows the share of the period still left.
  StepSeconds(0.52);
  EXPECT_EQ(button->previewIcon->sprite()->name, guns.gunStats[1].thumb);
  EXPECT_TRUE(button->previewIcon->gameObject().activeSelf()) << "hidden until it has a gun to show";
  EXPECT_NEAR(button->cooldownImage->fillAmount(), 1, 0.02f);

  // The spawner must cope with losing its button: the further second brings the time to about 2.02
  // and with it the second spawn.
  Engine::Destroy(&button->gameObject());
  Step();
  StepSeconds(1);
  EXPECT_EQ(Count("AUTO_SPAWN_GUN_DONE"), 2) << "the spawner goes on without its button";
}

}  // namespace
}  // namespace Tavrin::Plumeward
