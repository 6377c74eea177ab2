#pragma once
// The collected-skill buttons of the HUD, built into its "Skill Row Zone":
// the zone gets a centred row (SkillCollectedDrawer over a horizontal
// layout) of buttons kSkillButtonSize square, one per kind, each showing its
// icon, its count ("x2", "Max"), the cooldown's seconds over a sweeping shade
// and a bar of the active time left.
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class RectTransform;
class SceneObject;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class SkillCollectedDrawer;

inline constexpr Engine::Vec2 kSkillButtonSize{150, 150};

// The recipe of one button: a SkillCollectedItemUI on a root of kSkillButtonSize.
void BuildSkillButton(Engine::SceneObject& root);
SkillCollectedDrawer* BuildSkillRow(Engine::RectTransform& zone);

}  // namespace Tavrin::Plumeward
