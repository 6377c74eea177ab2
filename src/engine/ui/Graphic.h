#pragma once
// Something a canvas draws in its object's rect (an image, a text): a colour,
// and whether the pointer can hit it. Drawn and hit only with a RectTransform on
// its object, under a canvas.
#include "engine/core/Component.h"

namespace Tavrin::Engine {

class RectTransform;
class UiPaintContext;
struct RectPlacement;

class Graphic : public Component {
 public:
  Color color() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  float alpha() const { return m_color.a; }
  void SetAlpha(float alpha) { m_color.a = alpha; }

  // False: the pointer passes through to whatever lies beneath.
  bool raycastTarget = true;

  // Multiplies the colour when drawn, leaving color() as authored; a button
  // shows its pressed and disabled looks with it.
  Color stateTint() const { return m_stateTint; }
  void SetStateTint(Color tint) { m_stateTint = tint; }

  RectTransform* rectTransform() const;

  // Draws itself in the rect `placement` describes (the painter calls it).
  virtual void Paint(UiPaintContext& context, const RectPlacement& placement) const = 0;

 private:
  Color m_color = Color::White();
  Color m_stateTint = Color::White();
};

}  // namespace Tavrin::Engine
