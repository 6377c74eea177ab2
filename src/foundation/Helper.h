#pragma once
// Small computations shared across the game: stat growth, the short coin
// format, random picks, animation-state checks, camera and sprite fitting,
// re-parenting. Holds no state.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/math/Vector.h"
#include "engine/random/Random.h"

namespace Tavrin::Engine {
class Animator;
class SpriteRenderer;
class Transform;
struct AnimationClip;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class Helper {
 public:
  Helper() = delete;

  // Upgrade formulas, all in 32-bit floats.
  // level / factor * 0.5, the level converted to float first.
  static float UpgradeForm(int level, float factor);
  // oldValue plus, for k = 0 .. level-1 in turn, k / factor * 0.5 * upValueRate
  // (a hundredth of that when isPercent). level <= 0 gives oldValue.
  static float MaxUpgradeValue(float factor, float oldValue, float upValueRate, int level, bool isPercent);

  // The coin amount as the interface shows it: its shortest text when under 5
  // characters, "12.35K" from 5, "1.23M" from 7 (sign included in the count).
  static std::string BigCurrencyFormat(double amount);

  // A uniformly drawn element, or null for an empty list.
  template <class T>
  static T* GetRandom(std::span<T> items) {
    if (items.empty()) return nullptr;
    return &items[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(items.size())))];
  }
  template <class T>
  static T* GetRandom(std::vector<T>& items) { return GetRandom(std::span<T>(items)); }
  template <class T>
  static const T* GetRandom(const std::vector<T>& items) { return GetRandom(std::span<const T>(items)); }

  // A uniformly drawn declared value of the enumeration.
  template <Engine::NamedEnum E>
  static E GetRandomEnum() {
    return Engine::EnumValueAt<E>(static_cast<size_t>(Engine::Random::Range(0, GetEnumCounting<E>())));
  }
  // Draws until the value differs from `except`.
  template <Engine::NamedEnum E>
  static E GetRandomEnum(E except) {
    static_assert(Engine::EnumCount<E>() >= 2, "an enumeration of one value has nothing else to draw");
    E value;
    do value = GetRandomEnum<E>();
    while (value == except);
    return value;
  }
  template <Engine::NamedEnum E>
  static constexpr int GetEnumCounting() { return static_cast<int>(Engine::EnumCount<E>()); }

  // Animation states. A null animator, or one without a controller, has no
  // controller: the state counts as active and nothing can be played.
  static bool IsAnimStateActive(const Engine::Animator* anim, std::string_view stateName, int layerIndex = 0);
  // The layer has the state and it is not already the current one.
  static bool IsAnimCanPlayState(const Engine::Animator* anim, std::string_view stateName, int layerIndex = 0);
  // Safe to call every frame: a running state is not restarted.
  static void PlayAnim(Engine::Animator* anim, std::string_view stateName, int layerIndex = 0);
  // The controller's first clip of that name, or null.
  static const Engine::AnimationClip* GetClip(const Engine::Animator* anim, std::string_view stateName);

  // World width and height the main camera shows; zero without a main camera.
  static Engine::Vec2 Get2DCamSize();
  // Scales the renderer's object so its sprite spans the main camera's width
  // (fitX) and then its height (fixY), plus the offsets; with both flags
  // offsetX is added twice. z scale is kept. Without a main camera, a screen
  // size or a sized sprite it logs a warning and fits nothing (a requested
  // reset still happens).
  static void FitSpriteToScreen(Engine::SpriteRenderer* spriteRenderer, bool resetScale, bool fitX, bool fixY,
                                float offsetX, float offsetY);
  // Turns the transform about z to face from start towards end; points closer
  // than 0.00001 give angle 0.
  static void RotateFollowDirection(Engine::Vec3 start, Engine::Vec3 end, Engine::Transform* transform);
  // Deactivates every child object of root at once and destroys it at the end
  // of the frame.
  static void ClearChilds(Engine::Transform* root);
  // Parents obj under root (null: the scene root), keeping its world placement
  // when isChange, its local values otherwise; then sets the local position,
  // and when not isChange also the local scale and no local rotation.
  static void AssignToRoot(Engine::Transform* root, Engine::Transform* obj, Engine::Vec3 pos, Engine::Vec3 scale,
                           bool isChange);

  // Answer to "rate us": there is no store page to open in this build.
  static void OpenStore();

  // Without the fader: the named scene loads at the end of this frame. With it:
  // the fader fades out first; nothing happens when there is no fader.
  static void LoadScene(std::string_view sceneName, bool useScreenFader);
  static void ReloadScene(bool useScreenFader);
};

}  // namespace Tavrin::Plumeward
