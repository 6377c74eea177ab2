/*
 * Turns an enemy's entry into the end of the level; the tag is read from the collider's own
 * object, and each entry posts again.
 */
#include "board/BattleWall.h"

#include "content/GameLayers.h"
#include "engine/physics/Collider2D.h"
#include "flow/GameState.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Plumeward {

void BattleWall::OnTriggerEnter2D(Engine::Collider2D& other) {
  if (!other.gameObject().CompareTag(GameTag::Enemy)) return;
  ActionEventDispatcher::ActionManagerExtension::PostActionEvent(this, GameState::Gameover);
}

}  // namespace Tavrin::Plumeward
