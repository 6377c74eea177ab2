#pragma once
// Draws a sprite at its object's placement as drawn (blended between fixed
// steps where the transform interpolates: Transform::SetInterpolate): tinted by
// `color` (alpha included), mirrored by the flips, ordered by sorting layer,
// then sorting order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SortingLayer.h"

namespace Tavrin::Engine {

class SpriteRenderer : public Component {
 public:
  SpriteRenderer();
  ~SpriteRenderer() override;

  const Sprite* sprite() const { return m_sprite.get(); }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }

  Color color{};
  int sortingOrder = 0;
  bool flipX = false, flipY = false;

  std::string_view sortingLayerName() const { return SortingLayer::GetLayerNameFromValue(m_sortingLayer); }
  // A name that is not a sorting layer is logged and puts the renderer on "Default".
  void SetSortingLayerName(std::string_view name);
  int sortingLayerValue() const { return m_sortingLayer; }

  // World-space box of the drawn sprite (axis aligned; rotation ignored). The
  // flips mirror the sprite about its pivot, as negative scales do.
  Bounds bounds() const;

  // Ties of layer and order are drawn in creation order of the renderers.
  unsigned long long creationSerial() const { return m_serial; }

  // The renderers that draw this frame: enabled, on active objects.
  static const std::vector<SpriteRenderer*>& Live() { return s_live; }

  void OnEnable() final;
  void OnDisable() final;

 private:
  void Unlist();

  std::shared_ptr<const Sprite> m_sprite;
  int m_sortingLayer = SortingLayer::kDefaultValue;
  unsigned long long m_serial;
  int m_liveIndex = -1;

  static inline std::vector<SpriteRenderer*> s_live;
  static inline unsigned long long s_nextSerial = 0;
};

}  // namespace Tavrin::Engine
