#pragma once
// A unit's level label in the world: a small canvas (a plate with the digits
// over it) that shares one sorting layer and order, the digits made after the
// plate so they draw on top of it. The item sets the sorting.
#include <string_view>

#include "engine/core/Component.h"

namespace Tavrin {
class GlyphText;
}
namespace Tavrin::Engine {
class SpriteRenderer;
}

namespace Tavrin::Plumeward {

class GunNumberUI : public Engine::Component {
 public:
  // The canvas's plate; may be absent.
  Engine::Ref<Engine::SpriteRenderer> canvas;
  Engine::Ref<GlyphText> m_numberTxt;

  // At least two digits, zero-padded: 1 shows "01", 12 "12", 100 "100".
  void SetNumber(int number);

  // Sorting of the whole label (plate and digits).
  void SetSortingLayer(std::string_view layerName);
  void SetSortingOrder(int order);
  int sortingOrder() const { return m_sortingOrder; }
  std::string_view sortingLayerName() const;

 private:
  int m_sortingOrder = 0;
};

}  // namespace Tavrin::Plumeward
