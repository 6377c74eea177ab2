/*
 * Each shortcut pairs a getter and a setter of Transform and passes them to To, which hands them
 * to the current TweenService along with the end value and duration. Without a service, starting a
 * tween or sequence logs a warning and yields a default handle, while KillAll silently returns 0.
 */
#include "engine/tween/Tweens.h"

namespace Tavrin::Engine::Tweens {

Tween Move(Transform& transform, Vec3 to, float duration) {
  return To<Transform, Vec3>(
      transform, [](const Transform& t) { return t.position(); }, [](Transform& t, Vec3 p) { t.SetPosition(p); }, to,
      duration);
}

Tween MoveLocal(Transform& transform, Vec3 to, float duration) {
  return To<Transform, Vec3>(
      transform, [](const Transform& t) { return t.localPosition(); },
      [](Transform& t, Vec3 p) { t.SetLocalPosition(p); }, to, duration);
}

Tween MoveLocalY(Transform& transform, float y, float duration) {
  return To<Transform, float>(
      transform, [](const Transform& t) { return t.localPosition().y; },
      [](Transform& t, float value) {
        // The position is read again on every write: if other code has moved x to 5 meanwhile,
        // writing y keeps that 5.
        Vec3 p = t.localPosition();
        p.y = value;
        t.SetLocalPosition(p);
      },
      y, duration);
}

Tween Scale(Transform& transform, Vec3 to, float duration) {
  return To<Transform, Vec3>(
      transform, [](const Transform& t) { return t.localScale(); }, [](Transform& t, Vec3 s) { t.SetLocalScale(s); },
      to, duration);
}

Tween Scale(Transform& transform, float uniform, float duration) {
  // Each axis still starts from its own value: from (1, 2, 1) to 3, x and z travel 2 but y only 1.
  return Scale(transform, Vec3{uniform, uniform, uniform}, duration);
}

Tween LocalRotate(Transform& transform, Vec3 eulerDegrees, float duration) {
  return To<Transform, Vec3>(
      transform, [](const Transform& t) { return t.localEulerAngles(); },
      [](Transform& t, Vec3 e) { t.SetLocalEulerAngles(e); }, eulerDegrees, duration);
}

Sequence NewSequence() {
  TweenService* service = TweenService::Current();
  if (!service) {
    Log::Warning("Tween: no tween service is running");
    return {};
  }
  return service->CreateSequence();
}

int KillAll() {
  TweenService* service = TweenService::Current();
  return service ? service->KillAll() : 0;
}

}  // namespace Tavrin::Engine::Tweens
