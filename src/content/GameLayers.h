#pragma once
// The physics layers and tags of the game's scenes, named once at start-up.
// Prefabs and scenes put their objects on these; queries build their masks
// from the same constants.
#include <string_view>

namespace Tavrin::Plumeward {

namespace GameLayer {
inline constexpr int Enemy = 8;      // live enemies: what shots, skills and the battle wall find
inline constexpr int DeadEnemy = 9;  // an enemy from its death until it is handed out again
inline constexpr int Shield = 10;    // the shield's body: what enemy sensors and weapons find
inline constexpr int Board = 11;     // board slots, picked by the board's ray
inline constexpr int Bullet = 12;
inline constexpr int Wall = 13;      // the battle wall and the play-area limit
inline constexpr int Effect = 14;    // drops and effects: touch nothing
inline constexpr int SkillBullet = 15;  // a rain's bullets: touch enemies (to find a new target) and the Wall
}  // namespace GameLayer

namespace GameTag {
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Shield = "Shield";
}  // namespace GameTag

// Names the layers above (idempotent) and lets enemies pass through each other
// and through the board; bullets touch nothing but the Wall layer, skill bullets the Enemy
// and Wall layers. Called once when the game starts and by tests.
void NameGameLayers();

}  // namespace Tavrin::Plumeward
