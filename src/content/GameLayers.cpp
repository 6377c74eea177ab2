#include "content/GameLayers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace Tavrin::Plumeward {

void NameGameLayers() {
  using Engine::LayerMask;
  LayerMask::SetLayerName(GameLayer::Enemy, "Enemy");
  LayerMask::SetLayerName(GameLayer::DeadEnemy, "DeadEnemy");
  LayerMask::SetLayerName(GameLayer::Shield, "Shield");
  LayerMask::SetLayerName(GameLayer::Board, "Board");
  LayerMask::SetLayerName(GameLayer::Bullet, "Bullet");
  LayerMask::SetLayerName(GameLayer::Wall, "Wall");
  LayerMask::SetLayerName(GameLayer::Effect, "Effect");
  LayerMask::SetLayerName(GameLayer::SkillBullet, "SkillBullet");
  // A crowd walks through itself rather than jamming the lane.
  Engine::Physics2D::IgnoreLayerCollision(GameLayer::Enemy, GameLayer::Enemy);
  // Bullets find their targets by ray; their contacts are only for leaving the play area.
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
    if (layer != GameLayer::Wall) Engine::Physics2D::IgnoreLayerCollision(GameLayer::Bullet, layer);
  // A skill bullet whose target died takes the next enemy it touches.
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
    if (layer != GameLayer::Wall && layer != GameLayer::Enemy)
      Engine::Physics2D::IgnoreLayerCollision(GameLayer::SkillBullet, layer);
}

}  // namespace Tavrin::Plumeward
