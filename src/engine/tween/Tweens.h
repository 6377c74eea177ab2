#pragma once
// Starting tweens, and stopping them by target. A tween takes its start value
// when its delay is over, moves to the end value over `duration` seconds with
// the default ease (OutQuad) unless told otherwise, and dies with its target.
//
//   Tweens::Scale(panel.transform(), 1, 0.3f).SetEase(Ease::OutBack).SetUpdate(true);
//
// Any target with a getter/setter pair plugs in through To(); the shortcuts
// below cover the transform, and any type with the member names they ask for
// (a colour's alpha, an image's fill amount, a rect's anchored position).
#include <concepts>
#include <type_traits>

#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"

namespace Tavrin::Engine::Tweens {

// The general form: tweens what `get` reads and `set` writes on `target` (a
// component, a scene object or a transform) towards `to`. Captureless lambdas
// convert to the function pointers. V: float, Vec2, Vec3 or Color.
template <TweenTargetType T, class V>
Tween To(T& target, std::type_identity_t<V (*)(const T&)> get, std::type_identity_t<void (*)(T&, V)> set, V to,
         float duration) {
  TweenService* service = TweenService::Current();
  if (!service) {
    Log::Warning("Tween: no tween service is running");
    return {};
  }
  return service->CreateTween(TweenTargetOf<T>::Of(target), MakeTweenProperty<T, V>(get, set), TweenValue<V>::Pack(to),
                              duration);
}

// World position.
Tween Move(Transform& transform, Vec3 to, float duration);
Tween MoveLocal(Transform& transform, Vec3 to, float duration);
// Local y only; x and z are left to whoever else moves the transform.
Tween MoveLocalY(Transform& transform, float y, float duration);
Tween Scale(Transform& transform, Vec3 to, float duration);
Tween Scale(Transform& transform, float uniform, float duration);
// Local Euler angles in degrees, value by value: 180 to 0 turns half a turn back.
Tween LocalRotate(Transform& transform, Vec3 eulerDegrees, float duration);

template <class T>
concept HasAnchoredPosition = requires(T& t, Vec2 p) {
  { t.anchoredPosition() } -> std::convertible_to<Vec2>;
  t.SetAnchoredPosition(p);
};
template <class T>
concept HasColorField = requires(T& t) {
  requires std::same_as<decltype(t.color), Color>;
};
template <class T>
concept HasColorAccessors = requires(T& t, Color c) {
  { t.color() } -> std::convertible_to<Color>;
  t.SetColor(c);
};
template <class T>
concept HasAlpha = requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.SetAlpha(a);
};
template <class T>
concept HasFillAmount = requires(T& t, float f) {
  { t.fillAmount() } -> std::convertible_to<float>;
  t.SetFillAmount(f);
};

template <HasAnchoredPosition T>
Tween AnchorMove(T& rect, Vec2 to, float duration) {
  return To<T, Vec2>(
      rect, [](const T& r) { return Vec2(r.anchoredPosition()); }, [](T& r, Vec2 p) { r.SetAnchoredPosition(p); }, to,
      duration);
}

// The alpha of a colour, held in a `color` field (sprite renderers) or behind
// color()/SetColor (texts), or of an alpha()/SetAlpha pair (a group of
// elements sharing one alpha).
template <class T>
concept HasFadeableAlpha = HasColorField<T> || HasColorAccessors<T> || HasAlpha<T>;

template <HasFadeableAlpha T>
Tween Fade(T& target, float alpha, float duration) {
  if constexpr (HasColorField<T>)
    return To<T, float>(
        target, [](const T& t) { return t.color.a; }, [](T& t, float a) { t.color.a = a; }, alpha, duration);
  else if constexpr (HasColorAccessors<T>)
    return To<T, float>(
        target, [](const T& t) { return Color(t.color()).a; },
        [](T& t, float a) {
          Color c = t.color();
          c.a = a;
          t.SetColor(c);
        },
        alpha, duration);
  else
    return To<T, float>(
        target, [](const T& t) { return static_cast<float>(t.alpha()); }, [](T& t, float a) { t.SetAlpha(a); }, alpha,
        duration);
}

template <HasFillAmount T>
Tween Fill(T& image, float amount, float duration) {
  return To<T, float>(
      image, [](const T& t) { return static_cast<float>(t.fillAmount()); }, [](T& t, float f) { t.SetFillAmount(f); },
      amount, duration);
}

Sequence NewSequence();

// The tweens of a target, and the sequences that animate it; null does nothing.
// Kill leaves them where they are; complete jumps them to their end and calls
// their OnComplete. Return how many were stopped.
template <TweenTargetType T>
int Kill(const T* target, bool complete = false) {
  TweenService* service = TweenService::Current();
  if (!target || !service) return 0;
  return service->KillTarget(TweenTargetOf<T>::Of(*target).id, complete);
}
template <TweenTargetType T>
int Complete(const T* target) {
  return Kill(target, true);
}
// Every tween and sequence, none completed.
int KillAll();

}  // namespace Tavrin::Engine::Tweens
