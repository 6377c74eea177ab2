#pragma once
// A vertical scroll view for a dialog's list: a clipped viewport of `size` at
// `position` in its parent, and under it the content rect the entries go in,
// pinned to the top, growing downwards with its layout group (the caller adds
// the group: a grid or a column). Opened again, the list starts at its top.
#include <string>

#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class RectTransform;
class Transform;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

// The content rect, as wide as the viewport.
Engine::RectTransform* BuildScrollList(Engine::Transform& parent, std::string name, Engine::Vec2 size,
                                       Engine::Vec2 position);

}  // namespace Tavrin::Plumeward
