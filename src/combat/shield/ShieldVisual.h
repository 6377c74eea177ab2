#pragma once
// How the shield shows what happens to it: a hit effect from the pools at the
// shield's place on every hit it survives, and its wall wearing down as its
// durability falls (one look per stage, heaviest last). Without a pool manager
// a hit shows no effect; without a shield or a wall nothing wears.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Engine {
class SpriteRenderer;
}

namespace Tavrin::Plumeward {

class Shield;

class ShieldVisual : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  std::string hitEffectPoolKey;  // authored
  // The wall and its looks from whole to nearly broken, in even steps of the
  // durability lost: with 4 looks, the first above 75 % left, then down to
  // 50 % and 25 %, the last at 25 % or less.
  Engine::Ref<Engine::SpriteRenderer> wall;
  std::vector<std::shared_ptr<const Engine::Sprite>> wearStages;

  // The stage shown at this remaining durability.
  int WearStage(float durabilityRemainingRate) const;

  void Awake() override;
  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void LateUpdate() override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

 private:
  void OnShieldHitted(const Engine::Payload& payload);

  Engine::Ref<Shield> m_shield;
  int m_shownStage = -1;
  ActionEventDispatcher::EventHandler m_OnShieldHitted{this, &ShieldVisual::OnShieldHitted};
};

}  // namespace Tavrin::Plumeward
