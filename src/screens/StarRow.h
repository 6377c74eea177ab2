#pragma once
// An upgrade level drawn as a row of stars: the row's children are replaced by
// `maxLevel` copies of the star template (a StarItemUI), the first `level` of
// them active. Used by every screen that shows a gun's or a skill's level.
#include "engine/core/Prefab.h"

namespace Tavrin::Engine {
class Transform;
}

namespace Tavrin::Plumeward {

// Nothing without a row or a template.
void DrawStars(Engine::Transform* row, const Engine::Prefab& starTemplate, int level, int maxLevel);

}  // namespace Tavrin::Plumeward
