/*
 * Starts the small interface animations: scaling, fading, sliding, turning and filling. Except for
 * the fill, each helper first completes what already runs on its target, so that an old tween
 * cannot fight the new one or overwrite its start value. A null target means that nothing starts,
 * and a completion callback is then not called. Where ignoreTimescale is offered, it lets the
 * animation run on while game time is slowed or stopped.
 */
#include "screens/TweenUltis.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Tavrin {

using Engine::Vec2;
using Engine::Vec3;
namespace Tweens = Engine::Tweens;

namespace {

Vec3 Uniform(float s) { return {s, s, s}; }

// An empty callback is not attached, since calling an empty std::function throws.
void Then(Engine::Tween tween, TweenUltis::Callback callback) {
  if (callback) tween.OnComplete(std::move(callback));
}

template <class T>
void Fade(T* target, float startVal, float endVal, float time, bool ignoreTimescale, TweenUltis::Callback done) {
  if (!target) return;
  // Completed before the start alpha is set; the other way round, the old fade would put its own
  // end value over startVal.
  Tweens::Complete(target);
  target->SetAlpha(startVal);
  Then(Tweens::Fade(*target, endVal, time).SetUpdate(ignoreTimescale), std::move(done));
}

}  // namespace

// Goes to outScale and back, with `time` for each way, so 0.3 takes 0.6 seconds in all. It ends at
// startScale, not at the scale the object had before the call.
void TweenUltis::ScaleBlink(Engine::Transform* trans, float startScale, float outScale, float time,
                            bool ignoreTimescale) {
  if (!trans) return;
  Tweens::Complete(trans);
  trans->SetLocalScale(Uniform(startScale));
  Tweens::NewSequence()
      .Append(Tweens::Scale(*trans, outScale, time))
      .Append(Tweens::Scale(*trans, startScale, time))
      .SetUpdate(ignoreTimescale);
}

namespace {

// The routine outlives the call that made it: it holds its target by handle,
// which notices when the target goes.
Engine::Routine BlinkLoop(Engine::Ref<Engine::SceneObject> target, float inScale, float outScale, float time,
                          float rate, bool ignoreTimescale) {
  if (Engine::SceneObject* object = target.Get()) Tweens::Complete(&object->transform());
  // The two scalings plus the pause: a time of 0.3 and a rate of 0.5 make a turn of 1.1 seconds,
  // so a turn is over before the next begins.
  const float wait = 2 * time + rate;
  for (;;) {
    // Looked up again on every turn, because the object may have been destroyed during the wait.
    Engine::SceneObject* object = target.Get();
    if (!object) co_return;
    Engine::Transform& t = object->transform();
    Tweens::NewSequence()
        .Append(Tweens::Scale(t, inScale, time))
        .Append(Tweens::Scale(t, outScale, time))
        .SetUpdate(ignoreTimescale);
    // The wait uses the same clock as the tween; on different clocks, a changed time scale would
    // make turns overlap or drift apart.
    if (ignoreTimescale)
      co_await Engine::WaitRealSeconds{wait};
    else
      co_await Engine::WaitSeconds{wait};
  }
}

}  // namespace

Engine::Routine TweenUltis::ScaleBlinkLoop(Engine::Transform* trans, float inScale, float outScale, float time,
                                           float rate, bool ignoreTimescale) {
  // A null transform becomes an empty handle, which ends the loop at its first check.
  return BlinkLoop(trans ? &trans->gameObject() : nullptr, inScale, outScale, time, rate, ignoreTimescale);
}

void TweenUltis::ScaleAnim(Engine::Transform* trans, float startScale, float outScale, float time,
                           Callback onCompleted, bool ignoreTimescale) {
  if (!trans) return;
  Tweens::Complete(trans);
  trans->SetLocalScale(Uniform(startScale));
  Then(Tweens::Scale(*trans, outScale, time).SetUpdate(ignoreTimescale), std::move(onCompleted));
}

// Slides in, rests for 1 second, leaves on the mirrored side and jumps back. From (-800, 40) with
// inPos (0, 40) it leaves towards (800, 40) and is then put at (-800, 40), ready for the next
// call. The whole takes twice `time` plus the rest.
void TweenUltis::LineMoveInOut(Engine::RectTransform* trans, Vec2 inPos, float time, bool ignoreTimescale,
                               Callback inComplete, Callback outComplete) {
  if (!trans) return;
  // Finished before the position is read, so that a point halfway through an earlier slide is not
  // taken as the start.
  Tweens::Complete(trans);
  const Vec2 start = trans->anchoredPosition();
  Engine::Ref<Engine::RectTransform> rect(trans);
  Tweens::NewSequence()
      .Append(Tweens::AnchorMove(*trans, inPos, time))
      .AppendCallback([inComplete = std::move(inComplete)] {
        if (inComplete) inComplete();
      })
      .AppendInterval(1)
      .Append(Tweens::AnchorMove(*trans, {-start.x, start.y}, time))
      .AppendCallback([rect, start, outComplete = std::move(outComplete)] {
        // Put back before outComplete runs, so that callback may start another slide from the
        // right place.
        if (Engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition(start);
        if (outComplete) outComplete();
      })
      .SetUpdate(ignoreTimescale);
}

// Fills from the present amount, without setting a start value or completing a fill already
// running.
void TweenUltis::FillAmountAnim(Engine::UiImage* img, float amount, float time, Callback onCompleted) {
  if (!img) return;
  Then(Tweens::Fill(*img, amount, time), std::move(onCompleted));
}

void TweenUltis::CanvasGroup_Fade(Engine::CanvasGroup* canvasGroup, float startVal, float endVal, float time,
                                  bool ignoreTimescale) {
  Fade(canvasGroup, startVal, endVal, time, ignoreTimescale, {});
}

void TweenUltis::Image_Fade(Engine::UiImage* image, float startVal, float endVal, float time,
                            bool ignoreTimescale) {
  Fade(image, startVal, endVal, time, ignoreTimescale, {});
}

void TweenUltis::Text_Fade(Engine::Text* text, float startVal, float endVal, float time, bool ignoreTimescale,
                           Callback onComplete) {
  Fade(text, startVal, endVal, time, ignoreTimescale, std::move(onComplete));
}

void TweenUltis::RotScale(Engine::Transform* trans, float scale, float rotZ, float time, bool ignoreTimescale,
                          Callback onComlete) {
  if (!trans) return;
  Tweens::Complete(trans);
  // The x and y angles are read so that they can be kept; only z turns.
  const Vec3 angles = trans->localEulerAngles();
  Engine::Sequence sequence = Tweens::NewSequence()
                                  .Append(Tweens::LocalRotate(*trans, {angles.x, angles.y, rotZ}, time))
                                  .Append(Tweens::Scale(*trans, scale, time));
  sequence.SetUpdate(ignoreTimescale);
  // Attached to the whole sequence, so it runs after the turn and the scaling that follows it,
  // twice `time` in all.
  Then(sequence, std::move(onComlete));
}

// Puts both objects at one local position, parts them by half a unit each along y and brings them
// together again. For y = 2 they reach 1.5 and 2.5, then both return to 2.
void TweenUltis::FxMergeTwo(Vec3 position, Engine::Transform* tf1, Engine::Transform* tf2, float duration,
                            Callback onCompleted) {
  if (!tf1 || !tf2) return;
  Tweens::Complete(tf1);
  Tweens::Complete(tf2);
  tf1->SetLocalPosition(position);
  tf2->SetLocalPosition(position);
  const float y = position.y;
  Tweens::NewSequence().Append(Tweens::MoveLocalY(*tf1, y - 0.5f, duration)).Append(Tweens::MoveLocalY(*tf1, y, duration));
  Engine::Sequence second = Tweens::NewSequence()
                                .Append(Tweens::MoveLocalY(*tf2, y + 0.5f, duration))
                                .Append(Tweens::MoveLocalY(*tf2, y, duration));
  // One callback is enough: both sequences last twice `duration`, and the second stands for the
  // pair.
  Then(second, std::move(onCompleted));
}

// Takes no target, so it also ends tweens that were started elsewhere than in these helpers.
void TweenUltis::KillAllTweens() { Tweens::KillAll(); }

void TweenUltis::KillTween(Engine::Component* obj) { Tweens::Kill(obj); }

void TweenUltis::KillTween(Engine::Transform* obj) { Tweens::Kill(obj); }

}  // namespace Tavrin
