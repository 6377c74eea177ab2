#pragma once
// The homing missile of the rain skill, drawn once on first use: a white
// body with a red nose and fins, its nose up (+y), about 0.22 x 0.6 world
// units. The fireball is the effects' own fireball sprite.
#include <memory>

#include "engine/render/Sprite.h"

namespace Tavrin::Plumeward::SkillBulletArt {

std::shared_ptr<const Engine::Sprite> Missile();

}  // namespace Tavrin::Plumeward::SkillBulletArt
