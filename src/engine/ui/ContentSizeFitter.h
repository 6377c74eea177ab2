#pragma once
// Sizes its rect to the preferred size of the layout group on the same object
// (a scroll view's content growing with its entries) at each layout rebuild.
#include "engine/core/Component.h"

namespace Tavrin::Engine {

class RectTransform;

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // `size` is the rect's size now; nothing without a live layout group.
  void Fit(RectTransform& rect, Vec2 size) const;
};

}  // namespace Tavrin::Engine
