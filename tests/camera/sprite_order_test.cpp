/*
 * Activates sprites after a real level start and checks the sorting order each one gets.
 * SpriteOrder hands out numbers from a counter kept in Pref, which the level start sets back to 0,
 * and takes a new number on each activation.
 */
#include <gtest/gtest.h>

#include "camera/SpriteOrder.h"
#include "data/Pref.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameplaySceneFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;

class SpriteOrderTest : public Testing::GameplaySceneTest {
 protected:
  static SceneObject* Shown(bool withRenderer = true) {
    SceneObject* o = SceneObject::Create("Shown");
    // Built inactive so that the renderer, if wanted, is there before SpriteOrder is enabled and
    // looks for it.
    o->SetActive(false);
    if (withRenderer) o->AddComponent<Engine::SpriteRenderer>();
    o->AddComponent<SpriteOrder>();
    o->SetActive(true);
    return o;
  }
  static int OrderOf(SceneObject* o) { return o->GetComponent<Engine::SpriteRenderer>()->sortingOrder; }
};

TEST_F(SpriteOrderTest, SpritesEnabledAfterALevelStartAreDrawnInTheOrderTheyCame) {
  Pref::SetSpriteOrder(7);  // left over from an earlier level
  LoadGameplay();
  ASSERT_EQ(Pref::SpriteOrder(), 0) << "the level start resets the counter";
  SceneObject* first = Shown();
  SceneObject* second = Shown();
  Shown(false);  // no renderer: takes no order
  SceneObject* third = Shown();
  EXPECT_EQ(OrderOf(first), 0);
  EXPECT_EQ(OrderOf(second), 1);
  EXPECT_EQ(OrderOf(third), 2);
  // Shown again, the first comes on top of the others.
  first->SetActive(false);
  first->SetActive(true);
  EXPECT_EQ(OrderOf(first), 3);
  // Numbers 0 to 3 were handed out, so the counter stands at 4; the object without a renderer used
  // none.
  EXPECT_EQ(Pref::SpriteOrder(), 4);
}

}  // namespace
}  // namespace Tavrin::Plumeward
