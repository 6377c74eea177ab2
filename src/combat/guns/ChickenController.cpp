/*
 * Drives a gun from a two-state machine. While Idle, each update offers the gun a trigger, and the
 * gun itself decides whether its interval lets a burst start. Once the first shot has left, the
 * unit goes to Shoot and stays there until the gun reports the burst over, then returns to Idle to
 * trigger again. Enabling subscribes to gun upgrades and disabling unsubscribes.
 */
#include "combat/guns/ChickenController.h"

#include "board/Node.h"
#include "combat/guns/GunController.h"
#include "data/stats/GunStatSO.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "flow/GameController.h"
#include "foundation/ActionIds.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {
namespace {
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;
}  // namespace

ChickenController::ChickenController() : m_OnUpgradeGun(this, &ChickenController::OnUpgradeGun) {
  m_fsm.Bind(ChickenState::Idle, *this, nullptr, &ChickenController::Idle_Update, nullptr, nullptr);
  m_fsm.Bind(ChickenState::Shoot, *this, &ChickenController::Shoot_Enter, &ChickenController::Shoot_Update, nullptr,
             nullptr);
}

Node* ChickenController::CurNode() const { return m_curNode.Get(); }
void ChickenController::SetCurNode(Node* node) { m_curNode = node; }
GunController* ChickenController::gun() const { return gunController.Get(); }

void ChickenController::Awake() { m_anim = GetComponent<Engine::Animator>(); }

void ChickenController::OnEnable() {
  RegisterEvents();
  m_fsm.ChangeState(ChickenState::Idle);
}

void ChickenController::OnDisable() { UnregisterEvents(); }

void ChickenController::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnUpgradeGun);
}

void ChickenController::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnUpgradeGun);
}

void ChickenController::Init(int gunId) {
  if (GunController* g = gun()) g->Init(gunId);
}

void ChickenController::GunTrigger() {
  const Node* node = m_curNode.Get();
  if (!node || node->nodeType == NodeType::Static || !GameController::IsPlaying()) return;
  // A carried unit still names its old node; without this it would start a
  // burst after every StopShoot of the drag, and its countdown would run on.
  if (transform().parent() != &node->transform()) return;
  if (GunController* g = gun()) g->ShootTrigger();
}

void ChickenController::StopShoot() {
  if (GunController* g = gun()) g->StopShoot();
  m_fsm.ChangeState(ChickenState::Idle);
}

void ChickenController::LoadStats(int gunId) {
  if (GunController* g = gun()) g->LoadStats(gunId);
}

std::string ChickenController::ChickenPreview() const {
  const GunController* g = gun();
  const GunStatSO* stat = g ? g->Stat() : nullptr;
  return stat ? stat->thumb : std::string();
}

void ChickenController::Idle_Update() {
  // The trigger has to be repeated: it lets a countdown paused by StopShoot run on, and once the
  // countdown is over the next call starts a burst.
  GunTrigger();
  // IsShooting is set only after the first shot, 0.08 to 0.2 s into a burst, so the Shoot
  // animation does not begin ahead of the bullets.
  if (const GunController* g = gun(); g && g->IsShooted() && g->IsShooting()) m_fsm.ChangeState(ChickenState::Shoot);
  Helper::PlayAnim(m_anim.Get(), "Idle");
}

void ChickenController::Shoot_Enter() {
  // The burst is already counting down here, so this call only allows the countdown again and
  // starts no second burst.
  if (GunController* g = gun()) g->ShootTrigger();
}

void ChickenController::Shoot_Update() {
  Helper::PlayAnim(m_anim.Get(), "Shoot");
  if (const GunController* g = gun(); g && !g->IsShooting()) m_fsm.ChangeState(ChickenState::Idle);
}

void ChickenController::OnUpgradeGun(const Engine::Payload& payload) {
  // The payload is a gun id; a gun initialised with another id ignores it, so units holding other
  // guns keep their stats.
  if (payload.IsInt()) LoadStats(payload.AsInt());
}

}  // namespace Tavrin::Plumeward
