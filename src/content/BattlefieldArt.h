#pragma once
// The Gameplay scene's backdrop: a warm evening sky, far hills with the home
// rampart, the lane ground the enemies walk on, a low stone ledge, and the
// darker ground the board stands on. Drawn once on first use into a handful
// of textures; every sprite is on the "Background" sorting layer, under
// everything else. Decoration keeps to the edges of the lane and of the view.
namespace Tavrin::Engine {
class SceneObject;
class Transform;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

namespace Battlefield {
// World units, in the portrait view x -5.4 .. 5.4, y -9.6 .. 9.6.
inline constexpr float kViewHalfWidth = 5.4f, kViewHalfHeight = 9.6f;
// The art reaches past that view, so that screens of other shapes see it to
// their edges: as wide as a 3:4 tablet shows (x -7.2 .. 7.2) and as tall as a
// phone of up to about 9:22.7 shows with the whole width in view (y -13.6 .. 13.6).
inline constexpr float kArtHalfWidth = 7.2f, kArtHalfHeight = 13.6f;
inline constexpr float kLaneBottom = -0.2f, kLaneTop = 5.8f;  // the ground enemies walk on
// Where enemies' bodies are, from the right edge to the shield's face: no
// decoration there.
inline constexpr float kWalkBottom = 0.6f, kWalkTop = 5.4f, kShieldFace = -3.0f;
inline constexpr float kBoardTop = -0.5f;  // the board's ground, down to the bottom of the view
}  // namespace Battlefield

// Builds the backdrop under `parent` (the scene root when null) and returns its root.
Engine::SceneObject* BuildBattlefield(Engine::Transform* parent = nullptr);

}  // namespace Tavrin::Plumeward
