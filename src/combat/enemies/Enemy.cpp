/*
 * Drives one enemy's life through a four-state machine. Init clears what the last life left, loads
 * the stats and starts the walk; the frame handlers then count the attack timer down, and the
 * shield sensor opens the attack. Skill flags are polled from EnemySkillAffected rather than
 * pushed, so a freeze or slow takes effect at the next update. Moving needs both the Walk state
 * and m_canMove, which the walk clip's event sets. Dead() pays out, reports and deactivates the
 * object, in that order.
 */
#include "combat/enemies/Enemy.h"

#include "combat/enemies/EnemyBonusReceiver.h"
#include "combat/enemies/EnemySkillAffected.h"
#include "combat/enemies/ShieldDetection.h"
#include "data/UserDataHandler.h"
#include "data/stats/EnemyStatSO.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/render/Animator.h"
#include "engine/time/Time.h"
#include "flow/GameController.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/Helper.h"
#include "progression/ICollectableDropper.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;

// Indexes the name table by the enumerator's value, so the enumerators must run from 0 without
// gaps and the table must keep their order: Attack is 2 and takes the third entry.
std::string_view StateName(EnemyState state) {
  return Engine::EnumEntries<EnemyState>()[static_cast<size_t>(state)].second;
}

}  // namespace

Enemy::Enemy() {
  m_fsm.Bind(EnemyState::Idle, *this, nullptr, &Enemy::Idle_Update, nullptr, nullptr);
  m_fsm.Bind(EnemyState::Walk, *this, nullptr, &Enemy::Walk_Update, &Enemy::Walk_FixedUpdate, &Enemy::Walk_Exit);
  m_fsm.Bind(EnemyState::Attack, *this, &Enemy::Attack_Enter, &Enemy::Attack_Update, nullptr, &Enemy::Attack_Exit);
  m_fsm.Bind(EnemyState::Dead, *this, nullptr, nullptr, nullptr, nullptr);
}

void Enemy::Awake() {
  Actor::Awake();
  // The drop maker is known only by its interface, so the components are searched by cast and the
  // first match wins; it is kept as a Component, and Dead() casts it back.
  for (const auto& c : gameObject().components())
    if (dynamic_cast<ICollectableDropper*>(c.get())) {
      m_collectableMng = c.get();
      break;
    }
  m_bonusReceiver = GetComponent<EnemyBonusReceiver>();
  m_skillAffected = GetComponent<EnemySkillAffected>();
  m_shieldDetection = gameObject().GetComponentInChildren<ShieldDetection>(true);
}

void Enemy::Init(bool isBoss) {
  m_isAttacking = false;
  // A copy deactivated mid-walk (a replay, the play-area limit) keeps its
  // state: it starts still, as a new one would.
  StopRoutine(m_changeStateRoutine);
  StopMove();
  Actor::Init(isBoss);
  if (EnemyBonusReceiver* bonus = m_bonusReceiver.Get()) bonus->UpdateSkillBoosterBonus();
  if (EnemySkillAffected* skills = m_skillAffected.Get()) skills->SetupSkill();
  // Comes last because the walk reads the stats and skill flags set above.
  m_fsm.ChangeState(EnemyState::Walk);
}

void Enemy::LoadStats() {
  // A record of another kind leaves m_curStat null, which the later readers count as zero speed,
  // attack interval and coins.
  m_curStat = dynamic_cast<EnemyStatSO*>(m_stat);
  if (!m_curStat) return;
  m_curHp = m_curStat->RealHp();
  m_curMoveSpeed = m_curStat->moveSpeed;
  m_attackRate = m_curStat->RealAttackSpeed();
  OnLoadStat.Invoke(*m_curStat);
}

void Enemy::TakeDamage(float damage) {
  Actor::TakeDamage(damage);
  ActionManagerExtension::PostActionEvent(this, EnemyAction::TAKE_DAMAGE, Engine::Payload(this));
}

int Enemy::CoinMultiplier() const {
  const UserDataHandler* user = UserDataHandler::Ins();
  const int level = user ? user->curLevelId : 0;
  // The level id counts from 0, hence the + 1: a bonus of 5 at level id 2 gives 15, and the
  // receiver makes it 30 while coins are doubled.
  const int multiplier = (m_curStat ? m_curStat->coinBonusMultier : 0) * (level + 1);
  const EnemyBonusReceiver* bonus = m_bonusReceiver.Get();
  return bonus ? bonus->GetBonusMultier(multiplier) : multiplier;
}

void Enemy::Dead() {
  ChangeState(EnemyState::Dead);
  const int multiplier = CoinMultiplier();
  if (auto* dropper = dynamic_cast<ICollectableDropper*>(m_collectableMng.Get()))
    dropper->SpawnCollectable(transform().position(), multiplier);
  gameObject().SetLayer(m_deadLayer);
  OnDead.Invoke();
  ActionManagerExtension::PostActionEvent(this, EnemyAction::DIE);
  // Has to stay last: deactivating runs EnemyVisual's OnDisable, which unsubscribes from OnDead
  // and drops the health bar, so an earlier call would lose the death effect.
  gameObject().SetActive(false);
}

void Enemy::ChangeState(EnemyState state) {
  m_prevState = m_fsm.state();
  m_fsm.ChangeState(state);
}

void Enemy::ChangeStateDalay(EnemyState newState, float timeExtra) {
  StopRoutine(m_changeStateRoutine);
  m_changeStateRoutine = StartRoutine(DelayedChange(newState, timeExtra));
}

Engine::Routine Enemy::DelayedChange(EnemyState newState, float timeExtra) {
  // The clip is picked by the state at the moment this runs, not by newState. With a clip of 0.8 s
  // and a timeExtra of 0.2, the change comes after 1 s.
  const Engine::AnimationClip* clip = Helper::GetClip(m_anim.Get(), StateName(m_fsm.state()));
  if (!clip) co_return;
  co_await Engine::WaitSeconds{clip->length + timeExtra};
  // Cleared before the change because entering Attack schedules a routine of its own: a handle
  // left here would make it stop this one, and clearing afterwards would wipe the new handle.
  m_changeStateRoutine = {};
  m_fsm.ChangeState(newState);
}

void Enemy::AttackChecking() {
  if (const EnemySkillAffected* skills = m_skillAffected.Get(); skills && skills->IsFreezing()) return;
  // The freeze returns above, so a frozen enemy's timer stands still. Otherwise it runs on below 0
  // during the walk, and an enemy that has walked longer than its interval attacks as soon as the
  // sensor sees the shield.
  m_attackRate -= Engine::Time::deltaTime();
  const ShieldDetection* sensor = m_shieldDetection.Get();
  if (sensor && sensor->IsDetected() && m_attackRate <= 0) ChangeState(EnemyState::Attack);
}

float Enemy::GetRealMoveSpeed() const {
  const float speed = m_curStat ? m_curStat->moveSpeed : 0;
  const EnemySkillAffected* skills = m_skillAffected.Get();
  return skills && skills->IsMovementReduced() ? speed * 0.5f : speed;
}

void Enemy::UpdateMoveSpeed() {
  // Drawn anew each walking frame around the base speed, so the jitter never accumulates: a
  // moveSpeed of 1 under the slow skill gives 0.4 to 0.6.
  m_curMoveSpeed = GetRealMoveSpeed() + Engine::Random::Range(-0.1f, 0.1f);
  const EnemySkillAffected* skills = m_skillAffected.Get();
  if (Engine::Animator* anim = m_anim.Get())
    anim->speed = skills && skills->IsMovementReduced() ? m_startingAnimSpeed * 0.5f : m_startingAnimSpeed;
}

void Enemy::SetVelocity(Engine::Vec2 velocity) {
  if (Engine::Rigidbody2D* rb = m_rb.Get()) rb->SetVelocity(velocity);
}

void Enemy::Move() {
  if (m_canMove) SetVelocity({-m_curMoveSpeed, 0});
}

void Enemy::StopMove() {
  SetVelocity({0, 0});
  // Moving resumes only when the walk clip's event sets this again.
  m_canMove = false;
}

void Enemy::Idle_Update() {
  Helper::PlayAnim(m_anim.Get(), StateName(EnemyState::Idle));
  AttackChecking();
  const EnemySkillAffected* skills = m_skillAffected.Get();
  if (GameController::IsPlaying() && skills && !skills->IsFreezing() && !m_isAttacking)
    ChangeState(EnemyState::Walk);
}

void Enemy::Walk_Update() {
  UpdateMoveSpeed();
  Helper::PlayAnim(m_anim.Get(), StateName(EnemyState::Walk));
  AttackChecking();
  const EnemySkillAffected* skills = m_skillAffected.Get();
  if ((skills && skills->IsFreezing()) || !GameController::IsPlaying()) ChangeState(EnemyState::Idle);
}

void Enemy::Walk_FixedUpdate() { Move(); }

void Enemy::Walk_Exit() { StopMove(); }

void Enemy::Attack_Enter() {
  m_isAttacking = true;
  ChangeStateDalay(EnemyState::Idle, 0);
}

void Enemy::Attack_Update() { Helper::PlayAnim(m_anim.Get(), StateName(EnemyState::Attack)); }

void Enemy::Attack_Exit() {
  // The timer restarts as the attack ends, so the clip's length adds to the interval: a 0.8 s clip
  // and an interval of 2 s put attacks about 2.8 s apart.
  m_attackRate = (m_curStat ? m_curStat->RealAttackSpeed() : 0) + Engine::Random::Range(-0.05f, 0.05f);
}

}  // namespace Tavrin::Plumeward
