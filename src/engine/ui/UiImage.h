#pragma once
// A sprite (or, without one, a plain rectangle) stretched over its rect, tinted
// by its colour. A filled image shows only a fraction of itself: a bar growing
// from one side, or a pie sweeping round the centre (a cooldown).
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Tavrin::Engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Radial360 };
// Horizontal fills grow from the left unless the origin is Right; radial ones
// start at the middle of the origin's edge.
enum class FillOrigin { Bottom, Right, Top, Left };

class UiImage : public Graphic {
 public:
  const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }

  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  bool fillClockwise = true;

  float fillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);  // clamped to 0..1

  // The shown part of a filled image over the unit square (x right, y up, 0..1):
  // for a horizontal fill its x range; for a radial fill a polygon, empty when
  // nothing shows, that a fan from its first point covers exactly.
  static void HorizontalFillRange(float amount, FillOrigin origin, float& from, float& to);
  static void RadialFillPolygon(float amount, FillOrigin origin, bool clockwise, std::vector<Vec2>& out);

  void Paint(UiPaintContext& context, const RectPlacement& placement) const override;

 private:
  std::shared_ptr<const Sprite> m_sprite;
  float m_fillAmount = 1;
};

}  // namespace Tavrin::Engine
