#pragma once
// What a shot, a skill or an enemy's weapon hits: enemies and the shield.
namespace Tavrin::Plumeward {

class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual void TakeDamage(float damage) = 0;
};

}  // namespace Tavrin::Plumeward
