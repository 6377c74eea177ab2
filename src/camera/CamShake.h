#pragma once
// Shakes a transform about its rest position: each frame of a shake puts it at
// rest + a random point inside the unit sphere x the amplitude.
// A scene-bound single instance; point camTransform at a holder above the
// camera so the camera's own placement and whatever fits to it stay untouched.
//
// Rules the shake keeps:
// - A shake lasts its duration in real seconds, so it ends while the game is
//   paused too and never jitters behind a pause dialog.
// - The decrease factor only shapes how the amplitude dies away over the shake:
//   amplitude x (time left / duration) ^ factor. 0 keeps the full amplitude to
//   the end, 1 fades it linearly. It never stretches or shortens the shake, so
//   every shake ends and a larger factor is never shorter.
// - When a shake ends or is switched off, or the component is disabled while
//   shaking, the transform is put back at exactly its rest position (taken
//   again at each enable).
// - A duration, amplitude or factor that is not a finite number is logged and
//   starts no shake; a negative factor counts as 0.
// - The shaken object is held by handle: once it is gone nothing moves.
// - A shake is a look: it draws from its own fixed-seed stream, never from the
//   game's Engine::Random, so shaking or not the seeded game draws the same.
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/random/RandomStream.h"
#include "foundation/Singleton.h"

namespace Tavrin::Plumeward {

class CamShake : public Singleton<CamShake> {
 public:
  // The object whose transform is shaken (transforms are held through their object).
  Engine::Ref<Engine::SceneObject> camTransform;
  float shakeDuration = 0;  // seconds left
  float shakeAmount = 0.7f;
  float decreaseFactor = 1;

  void ShakeTrigger(float duration, float amount, float decreaseFactor);
  // Switches shaking on or off; either way the transform goes back to rest.
  void ShakeTrigger(bool isTrigger);

  bool canShake() const { return m_canShake; }
  Engine::Vec3 restPosition() const { return m_originalPos; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void PutAtRest();

  bool m_canShake = false;
  Engine::Vec3 m_originalPos{};
  float m_shakeLength = 0;  // the duration the current shake was started with
  Engine::RandomStream m_random{0x5CA4E5EEDull};
};

}  // namespace Tavrin::Plumeward
