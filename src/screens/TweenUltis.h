#pragma once
// Canned animations shared by every screen: pulses, slides, fades, fills and
// the merge effect of the board. `ignoreTimescale` runs one on real time, so it
// plays while the game is paused; otherwise it runs on game time. Each starts
// by completing the target's running tweens, so a pulse restarted every frame
// does not pile up. Callbacks may be empty.
#include <functional>

#include "engine/math/Vector.h"
#include "engine/time/Routine.h"

namespace Tavrin::Engine {
class CanvasGroup;
class Component;
class RectTransform;
class Text;
class Transform;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin {

class TweenUltis {
 public:
  TweenUltis() = delete;

  using Callback = std::function<void()>;

  // Scale startScale -> outScale -> startScale, `time` each way.
  static void ScaleBlink(Engine::Transform* trans, float startScale, float outScale, float time,
                         bool ignoreTimescale = false);
  // A routine for the caller to start (it stops with the caller's routines): a
  // pulse to inScale and on to outScale, `time` each, restarted every
  // 2 x time + rate seconds for ever. Ends when the target's object is destroyed.
  static Engine::Routine ScaleBlinkLoop(Engine::Transform* trans, float inScale, float outScale, float time,
                                        float rate, bool ignoreTimescale = false);
  // Scale startScale -> outScale in `time`, then onCompleted.
  static void ScaleAnim(Engine::Transform* trans, float startScale, float outScale, float time,
                        Callback onCompleted = {}, bool ignoreTimescale = false);
  // From the current anchored position (x, y): to inPos in `time`, inComplete;
  // a second later on to (-x, y) in `time`; then back at (x, y) and outComplete.
  static void LineMoveInOut(Engine::RectTransform* trans, Engine::Vec2 inPos, float time, bool ignoreTimescale,
                            Callback inComplete = {}, Callback outComplete = {});
  // The fill amount to `amount` in `time` (game time), then onCompleted.
  static void FillAmountAnim(Engine::UiImage* img, float amount, float time, Callback onCompleted = {});
  // Alpha at startVal at once, then to endVal in `time`.
  static void CanvasGroup_Fade(Engine::CanvasGroup* canvasGroup, float startVal, float endVal, float time,
                               bool ignoreTimescale = false);
  static void Image_Fade(Engine::UiImage* image, float startVal, float endVal, float time,
                         bool ignoreTimescale = false);
  static void Text_Fade(Engine::Text* text, float startVal, float endVal, float time, bool ignoreTimescale = false,
                        Callback onComplete = {});
  // Turns to (x, y, rotZ) in `time`, keeping the current x and y angles; then
  // scales to `scale` in `time`; then onComlete.
  static void RotScale(Engine::Transform* trans, float scale, float rotZ, float time, bool ignoreTimescale = false,
                       Callback onComlete = {});
  // Both at local position `position`; tf1 dips 0.5 below and tf2 rises 0.5
  // above in `duration`, each back in `duration`; onCompleted once tf2 is
  // back (game time).
  static void FxMergeTwo(Engine::Vec3 position, Engine::Transform* tf1, Engine::Transform* tf2, float duration,
                         Callback onCompleted = {});
  // Every running tween of the game, none completed.
  static void KillAllTweens();
  // The running tweens of that target, none completed; null does nothing.
  static void KillTween(Engine::Component* obj);
  static void KillTween(Engine::Transform* obj);
};

}  // namespace Tavrin
