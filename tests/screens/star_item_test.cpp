/*
 * Checks that a star puts its lit or unlit sprite on the image of its own object, comparing the
 * sprite pointers themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "screens/StarItemUI.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;

class StarItemTest : public Testing::EngineTest {
 protected:
  StarItemUI* MakeStar() {
    SceneObject* o = SceneObject::Create("Star");
    // The object stays inactive while it is put together, so whatever the star does on activation
    // finds its image and both sprites already there. Activating it comes last for that reason.
    o->SetActive(false);
    image = o->AddComponent<Engine::UiImage>();
    auto* star = o->AddComponent<StarItemUI>();
    star->m_activeStarSp = on;
    star->m_inactiveStarSp = off;
    o->SetActive(true);
    return star;
  }

  std::shared_ptr<const Engine::Sprite> on = std::make_shared<Engine::Sprite>(Engine::Sprite{"on"});
  std::shared_ptr<const Engine::Sprite> off = std::make_shared<Engine::Sprite>(Engine::Sprite{"off"});
  Engine::UiImage* image = nullptr;
};

TEST_F(StarItemTest, ShowsTheActiveOrTheInactiveSpriteOnItsOwnImage) {
  StarItemUI* star = MakeStar();
  star->ActiveStar(true);
  EXPECT_EQ(image->sprite(), on);
  star->ActiveStar(false);
  EXPECT_EQ(image->sprite(), off);
}

}  // namespace
}  // namespace Tavrin::Plumeward
