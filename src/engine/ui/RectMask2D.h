#pragma once
// Clips what is under its object to its rect, for drawing and for the pointer
// (a scroll view's viewport). Its own object's graphic is not clipped.
#include "engine/core/Component.h"

namespace Tavrin::Engine {

class RectMask2D : public Component {};

}  // namespace Tavrin::Engine
