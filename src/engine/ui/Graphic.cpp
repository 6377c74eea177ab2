/*
 * Looks up the RectTransform beside the graphic on each call, without caching it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::Engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace Tavrin::Engine
