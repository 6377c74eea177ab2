#pragma once
// The board of the gameplay scene and its HUD pieces. Battle slots stand at
// the left in the three lanes (y 1.5, 3, 4.5), two per lane at x -5.1 and
// -4.5, one warrior's width apart, behind the battle wall: guns do not aim, so a unit's bullets fly
// straight down its lane over the shield. The reserve slots fill the lower
// half, a grid of 3 rows by 4. Node colliders lie on the Board layer and
// cover each tile, a little larger on the narrow battle steps.
#include <array>

#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class Transform;
}

namespace Tavrin::Plumeward {

class AutoSpawnGun;
class AutoSpawnGunBtn;
class BoardController;
class DeleteButton;

namespace BoardLayout {
inline constexpr std::array<float, 3> kLanes{1.5f, 3.0f, 4.5f};
inline constexpr std::array<float, 2> kBattleColumns{-5.1f, -4.5f};
inline constexpr Engine::Vec2 kBattleHitSize{0.58f, 1.3f};
inline constexpr std::array<float, 4> kReserveColumns{-3.3f, -1.1f, 1.1f, 3.3f};
inline constexpr std::array<float, 3> kReserveRows{-1.45f, -3.2f, -4.95f};
inline constexpr Engine::Vec2 kReserveHitSize{1.8f, 1.75f};
// Where a unit stands on its slot; on a pad, left of centre, so that his gun
// (pointing +x) lies on the pad too.
inline constexpr Engine::Vec3 kSpawnPos{0, 0.05f, 0};
inline constexpr Engine::Vec3 kReserveSpawnPos{-0.2f, 0.05f, 0};
inline constexpr int kBattleSlots = static_cast<int>(kLanes.size() * kBattleColumns.size());
inline constexpr int kReserveSlots = static_cast<int>(kReserveColumns.size() * kReserveRows.size());

// HUD buttons, from the centre of a 1080 x 1920 canvas, under the board:
// auto-spawn and the bin at the two ends of the row above the gun panel.
inline constexpr Engine::Vec2 kAutoSpawnSize{190, 160};
inline constexpr Engine::Vec2 kAutoSpawnAt{-425, -665};
inline constexpr Engine::Vec2 kBinAt{430, -665};
inline constexpr float kBinSize = 160;
}  // namespace BoardLayout

// The board with its slots (battle ones first in the node list, lane by lane
// from the bottom) and the marker shown under a selected unit.
BoardController* BuildBoard(Engine::Transform* parent = nullptr);
// The auto-spawner, one purchase every `spawnPeriod` seconds while on.
AutoSpawnGun* BuildAutoSpawner(float spawnPeriod = 5, Engine::Transform* parent = nullptr);

struct BoardHud {
  AutoSpawnGunBtn* autoSpawn = nullptr;
  DeleteButton* bin = nullptr;
};
// Under `hudRoot`, a HUD canvas's root; the auto-spawn button shows `spawner`.
BoardHud BuildBoardHud(Engine::Transform& hudRoot, AutoSpawnGun& spawner);

}  // namespace Tavrin::Plumeward
