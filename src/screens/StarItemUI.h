#pragma once
// One star of an upgrade-level row: the active sprite for a level reached, the
// inactive one otherwise. The image is the one on its own object, found at
// creation; without it nothing is drawn.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace Tavrin::Engine {
class UiImage;
}

namespace Tavrin::Plumeward {

class StarItemUI : public Engine::Component {
 public:
  std::shared_ptr<const Engine::Sprite> m_activeStarSp;
  std::shared_ptr<const Engine::Sprite> m_inactiveStarSp;

  void Awake() override;
  void ActiveStar(bool isActive);

 private:
  Engine::Ref<Engine::UiImage> m_image;
};

}  // namespace Tavrin::Plumeward
