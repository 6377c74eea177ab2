#pragma once
// Draws a sprite at its object's placement, ordered by sorting layer, then order.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Tavrin::Engine {

class SpriteRenderer : public Component {
 public:
  const Sprite* sprite() const { return m_sprite.get(); }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }

  Color color{};
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool flipX = false, flipY = false;

  // World-space box of the drawn sprite (axis aligned; rotation ignored).
  Bounds bounds() const;

 private:
  std::shared_ptr<const Sprite> m_sprite;
};

}  // namespace Tavrin::Engine
