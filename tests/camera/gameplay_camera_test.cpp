/*
 * Loads the real gameplay scene and checks how its camera shake is wired. The shake moves the
 * camera's parent, so the camera's world position changes while its local one stays fixed. Loading
 * another scene must drop the shared CamShake instance, and loading gameplay again must give one
 * bound to the new camera.
 */
#include <gtest/gtest.h>

#include "camera/CamShake.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/GameplaySceneFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Camera;
using Engine::Vec3;

class GameplayCameraTest : public Testing::GameplaySceneTest {};

TEST_F(GameplayCameraTest, AShakeMovesTheCamerasHolderAndEndsWithTheCameraBackInPlace) {
  LoadGameplay();
  CamShake* shake = CamShake::Ins();
  ASSERT_NE(shake, nullptr);
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  ASSERT_NE(cam->transform().parent(), nullptr);
  EXPECT_EQ(shake->camTransform.Get(), &cam->transform().parent()->gameObject());

  const Vec3 place{0, 0, -10};
  EXPECT_EQ(cam->transform().position(), place);
  shake->ShakeTrigger(0.3f, 0.2f, 1);
  Step(3);
  EXPECT_NE(cam->transform().position(), place);
  EXPECT_EQ(cam->transform().localPosition(), place) << "the camera's own placement is never shaken";
  // With the 3 frames before, 23 frames or 0.38 s have passed, beyond the 0.3 s of the shake.
  Step(20);
  EXPECT_EQ(cam->transform().position(), place);
}

TEST_F(GameplayCameraTest, TheShakeBelongsToOneGameplaySceneAndIsNotKeptAcrossLoads) {
  LoadGameplay();
  ASSERT_NE(CamShake::Ins(), nullptr);
  Load(GameScene::Menu);
  EXPECT_EQ(CamShake::Ins(), nullptr);
  LoadGameplay();
  ASSERT_NE(CamShake::Ins(), nullptr);
  // An instance kept from the first load would still refer to that scene's holder, not to the new
  // camera's parent.
  EXPECT_EQ(CamShake::Ins()->camTransform.Get(), &Camera::main()->transform().parent()->gameObject());
}

}  // namespace
}  // namespace Tavrin::Plumeward
