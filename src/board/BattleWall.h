#pragma once
// The line enemies must not cross: on a trigger zone between their path and
// the player's side. Any object tagged Enemy entering the zone posts the game
// state Gameover, whatever the shield's durability.
#include "engine/core/Component.h"

namespace Tavrin::Plumeward {

class BattleWall : public Engine::Component {
 public:
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Tavrin::Plumeward
