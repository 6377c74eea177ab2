#pragma once
// What deals damage: a gun's bullet, an area explosion.
namespace Tavrin::Plumeward {

class IDamageCreator {
 public:
  virtual ~IDamageCreator() = default;
  virtual void DealDamage() = 0;
};

}  // namespace Tavrin::Plumeward
