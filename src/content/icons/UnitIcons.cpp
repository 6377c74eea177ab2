/*
 * Builds the table of unit icons, pairing each icon name with a function that paints it. The two
 * templates do the painting: PaintFitted hands a scale and position to the gun or enemy art, then
 * the pen adds the rim. UnitIcons gives out the finished table.
 */
#include <array>

#include "content/EnemyArt.h"
#include "content/UnitArt.h"
#include "content/icons/IconRecipe.h"

namespace Tavrin::Plumeward::Icons {
namespace {

// Level is a template argument, so the lambda needs no capture and each instance takes only the
// pen: Gun<3> paints level 3.
template <int Level>
void Gun(const IconPen& pen) {
  PaintFitted(pen.p, pen.s, 0.92f,
              [](Engine::Painter& p, float scale, Engine::Vec2 at) { UnitArt::PaintGunIcon(p, Level, scale, at); });
  pen.Rim(0.02f);
}

template <EnemyArt::EnemyLook Look>
void Enemy(const IconPen& pen) {
  PaintFitted(pen.p, pen.s, 0.9f,
              [](Engine::Painter& p, float scale, Engine::Vec2 at) { EnemyArt::PaintIcon(p, Look, scale, at); });
  pen.Rim(0.02f);
}

using EnemyArt::EnemyLook;

// The guns in the order of their levels, as guns.json lists them.
constexpr std::array kUnitIcons{
    IconRecipe{"gun_slingshot", Gun<0>},       IconRecipe{"gun_crossbow", Gun<1>},
    IconRecipe{"gun_flintlock", Gun<2>},       IconRecipe{"gun_musket", Gun<3>},
    IconRecipe{"gun_blunderbuss", Gun<4>},     IconRecipe{"gun_revolver", Gun<5>},
    IconRecipe{"gun_lever_rifle", Gun<6>},     IconRecipe{"gun_gatling", Gun<7>},
    IconRecipe{"gun_flak_cannon", Gun<8>},     IconRecipe{"gun_laser_carbine", Gun<9>},
    IconRecipe{"gun_pulse_cannon", Gun<10>},   IconRecipe{"gun_plasma_lance", Gun<11>},
    IconRecipe{"enemy_walker", Enemy<EnemyLook::Walker>}, IconRecipe{"enemy_runner", Enemy<EnemyLook::Runner>},
    IconRecipe{"enemy_brute", Enemy<EnemyLook::Brute>},   IconRecipe{"enemy_bomber", Enemy<EnemyLook::Bomber>},
    IconRecipe{"enemy_knight", Enemy<EnemyLook::Knight>},
};

}  // namespace

// The span views a constant with static storage, so it stays valid after the return.
std::span<const IconRecipe> UnitIcons() { return kUnitIcons; }

}  // namespace Tavrin::Plumeward::Icons
