/*
 * Moves a small circle in and out of a trigger box and checks when LimitArea switches its object
 * off. Leaving the box does so, but a collider disabled or destroyed inside it must not count as
 * leaving. Each move needs a physics step before its effect can be checked.
 */
#include <gtest/gtest.h>

#include "camera/LimitArea.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;

class LimitAreaTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneObject* area = SceneObject::Create("Limit Area");
    // The box is centred on the origin and 10 units wide, so it reaches from -5 to 5 on both axes.
    area->AddComponent<Engine::BoxCollider2D>(Engine::Vec2{10, 10})->SetIsTrigger(true);
    area->AddComponent<LimitArea>();
    thing = SceneObject::Create("Thing");
    thing->transform().SetPosition({0, 0, 0});
    collider = thing->AddComponent<Engine::CircleCollider2D>(0.5f);
    // Lets physics record the circle as inside; without that, a later move out would not be an
    // exit.
    PhysicsStep();
  }
  void PhysicsStep() { Step(1, Engine::Time::kFixedDeltaTime); }

  SceneObject* thing = nullptr;
  Engine::CircleCollider2D* collider = nullptr;
};

TEST_F(LimitAreaTest, WhatLeavesTheAreaIsSwitchedOffAndWhatStaysInsideIsNot) {
  thing->transform().SetPosition({4, 0, 0});  // touching the edge from inside
  PhysicsStep();
  EXPECT_TRUE(thing->activeSelf());
  // With radius 0.5 the circle now spans 6.5 to 7.5, wholly past the edge at 5.
  thing->transform().SetPosition({7, 0, 0});
  PhysicsStep();
  EXPECT_FALSE(thing->activeSelf());
  // Handed out again inside the area, it stays on.
  thing->transform().SetPosition({0, 0, 0});
  thing->SetActive(true);
  // Two steps, so that an exit still pending from the move out would show up here.
  PhysicsStep();
  PhysicsStep();
  EXPECT_TRUE(thing->activeSelf());
}

TEST_F(LimitAreaTest, AColliderSwitchedOffInsideDoesNotTakeItsObjectWithIt) {
  collider->SetEnabled(false);
  PhysicsStep();
  EXPECT_TRUE(thing->activeSelf());
  collider->SetEnabled(true);
  PhysicsStep();
  // Destroyed inside: nothing to switch off, and nothing breaks.
  Engine::Destroy(thing);
  PhysicsStep();
  PhysicsStep();
}

}  // namespace
}  // namespace Tavrin::Plumeward
