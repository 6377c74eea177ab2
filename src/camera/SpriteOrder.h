#pragma once
// Each time its object is enabled, gives the sprite renderer on that object the
// next render order from Pref::SpriteOrder (and advances it), so every sprite
// shown later draws above the ones shown earlier on its layer. The counter
// starts again at 0 when a level starts or restarts. Without a renderer it
// does nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {
class SpriteRenderer;
}

namespace Tavrin::Plumeward {

class SpriteOrder : public Engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Ref<Engine::SpriteRenderer> m_sp;
};

}  // namespace Tavrin::Plumeward
