#pragma once
// A unit on the board: a warrior holding a gun. Its two states (Idle, Shoot)
// are also the animation states it plays.
//
// A unit fires only while it stands on a Battle node (attached to it: a unit
// being carried or merged stays silent), the game is Playing and it has a gun.
// StopShoot ends a running burst and goes Idle; the gun's
// countdown is kept, so a unit put down again resumes where it stopped.
#include <string>

#include "combat/guns/ChickenState.h"
#include "engine/core/Component.h"
#include "engine/fsm/StateMachine.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Engine {
class Animator;
}

namespace Tavrin::Plumeward {

class GunController;
class Node;

class ChickenController : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  ChickenController();

  Engine::Ref<GunController> gunController;

  void Awake() override;
  // Registers for UPGRADE_GUN and puts the unit Idle.
  void OnEnable() override;
  void OnDisable() override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

  // Loads the gun's stats for gun id `gunId`.
  void Init(int gunId);
  void GunTrigger();
  void BackToShoot() { GunTrigger(); }
  void StopShoot();
  void LoadStats(int gunId);

  Node* CurNode() const;
  void SetCurNode(Node* node);
  GunController* gun() const;
  // Sprite name of the gun's icon; empty without a gun or stat record.
  std::string ChickenPreview() const;
  ChickenState state() const { return m_fsm.state(); }

 private:
  void Idle_Update();
  void Shoot_Enter();
  void Shoot_Update();
  void OnUpgradeGun(const Engine::Payload& payload);

  Engine::Ref<Engine::Animator> m_anim;
  Engine::StateMachine<ChickenState> m_fsm{*this};
  Engine::Ref<Node> m_curNode;
  ActionEventDispatcher::EventHandler m_OnUpgradeGun;
};

}  // namespace Tavrin::Plumeward
