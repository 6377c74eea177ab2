#pragma once
// A pooled enemy: walks towards -x, stops when its shield sensor sees the
// shield and its attack timer has run out, attacks on a level-scaled interval,
// and on death pays out and reports itself on the bus. Init() on every spawn
// resets everything a previous life changed.
//
// States (each frame handler plays the animation state of its own name):
//   Idle   attack timer; back to Walk when the game is Playing, the skill
//          reaction exists and is not frozen, and it has never attacked.
//   Walk   speed with jitter, attack timer; to Idle when frozen or not Playing.
//          Physics steps move it; leaving stops it.
//   Attack entry: marks it as having attacked and schedules Idle after the
//          current clip's length. Exit: a new attack interval (± 0.05 s).
//   Dead   nothing.
// Once it has attacked it stays at the shield, alternating Idle and Attack.
//
// On the killing hit DIE is posted before TAKE_DAMAGE; TAKE_DAMAGE follows every
// hit, ignored ones included.
#include "combat/enemies/Actor.h"
#include "combat/enemies/EnemyState.h"
#include "engine/fsm/StateMachine.h"
#include "engine/time/Routine.h"

namespace Tavrin::Plumeward {

class EnemyBonusReceiver;
class EnemySkillAffected;
class EnemyStatSO;
class ShieldDetection;

class Enemy : public Actor {
 public:
  Enemy();

  bool IsDead() const { return m_fsm.hasState() && m_fsm.state() == EnemyState::Dead; }
  EnemyStatSO* CurStat() const { return m_curStat; }
  EnemyState state() const { return m_fsm.state(); }
  float attackRate() const { return m_attackRate; }
  bool isAttacking() const { return m_isAttacking; }

  // Finds the drop maker, bonus receiver and skill reaction on this object and
  // the shield sensor among the children.
  void Awake() override;

  void Init(bool isBoss) override;
  // Stats by the current level; nothing when m_stat is not an enemy record.
  void LoadStats() override;
  void TakeDamage(float damage) override;
  // State Dead, the drop with the coin multiplier, the dead layer, OnDead, DIE,
  // and the object deactivated (back to its pool).
  void Dead() override;
  // coinBonusMultier × (curLevelId + 1), doubled while the double-coin booster runs.
  int CoinMultiplier() const;

  void ChangeState(EnemyState state);
  // Switches to newState once the clip named like the current state has played
  // (its length + timeExtra, game time); no such clip, no change. One pending
  // change at a time: a new one replaces it.
  void ChangeStateDalay(EnemyState newState, float timeExtra);
  void AttackChecking();
  void UpdateMoveSpeed();
  float GetRealMoveSpeed() const;
  void SetVelocity(Engine::Vec2 velocity);
  void Move() override;
  void StopMove();

 private:
  Engine::Routine DelayedChange(EnemyState newState, float timeExtra);

  void Idle_Update();
  void Walk_Update();
  void Walk_FixedUpdate();
  void Walk_Exit();
  void Attack_Enter();
  void Attack_Update();
  void Attack_Exit();

  EnemyStatSO* m_curStat = nullptr;
  Engine::StateMachine<EnemyState> m_fsm{*this};
  EnemyState m_prevState = EnemyState::Idle;
  Engine::Ref<Engine::Component> m_collectableMng;
  Engine::Ref<EnemyBonusReceiver> m_bonusReceiver;
  Engine::Ref<EnemySkillAffected> m_skillAffected;
  Engine::Ref<ShieldDetection> m_shieldDetection;
  Engine::RoutineHandle m_changeStateRoutine;
  float m_attackRate = 0;
  bool m_isAttacking = false;
};

}  // namespace Tavrin::Plumeward
