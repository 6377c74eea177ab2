/*
 * Builds the intro as one tween sequence in Awake and hands over to a pulse routine when it
 * completes. Each piece is first put in its starting pose and then tweened to its resting one; a
 * piece that is not set is skipped and takes no time. IntroLength works out the same timeline by
 * arithmetic alone, so a change to the order or timing in Awake must be made there as well.
 */
#include "screens/MainUIAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "screens/TweenUltis.h"

namespace Tavrin::Plumeward {

namespace Tweens = Engine::Tweens;
using Engine::Vec2;

float MainUIAnim::IntroLength() const {
  float mids = 0;
  for (const auto& b : m_midBtns)
    if (b) mids += kMidTime;
  // The coin counter runs alongside the other buttons, so only the longer of the two counts. With
  // three buttons 0.45 s beats 0.3 s, and the whole intro lasts 0.5 + 0.2 + 0.45 = 1.15 s; with
  // one button the coin's 0.3 s decides.
  const float tail = m_coinCounting && kCoinTime > mids ? kCoinTime : mids;
  return (m_logo ? kLogoTime : 0) + (m_playBtn ? kPlayTime : 0) + tail;
}

void MainUIAnim::Awake() {
  Engine::Sequence intro = Tweens::NewSequence();
  float placed = 0;  // the length of the timeline so far
  if (Engine::RectTransform* logo = m_logo.Get()) {
    const Vec2 home = logo->anchoredPosition();
    logo->SetAnchoredPosition(home + Vec2{0, kLogoRise});
    intro.Append(Tweens::AnchorMove(*logo, home, kLogoTime));
    placed += kLogoTime;
  }
  if (Engine::RectTransform* play = m_playBtn.Get()) {
    play->transform().SetLocalScale({0, 0, 0});
    intro.Append(Tweens::Scale(play->transform(), 1, kPlayTime));
    placed += kPlayTime;
  }
  for (const auto& ref : m_midBtns)
    if (Engine::RectTransform* b = ref.Get()) {
      b->transform().SetLocalScale({0, 0, 0});
      intro.Append(Tweens::Scale(b->transform(), 1, kMidTime));
    }
  // Inserted last: an append goes after everything placed. It starts together
  // with the first of the other buttons.
  if (Engine::RectTransform* coin = m_coinCounting.Get()) {
    const Vec2 home = coin->anchoredPosition();
    coin->SetAnchoredPosition(home - Vec2{kCoinShift, 0});
    // With logo and play button present, placed is 0.5 + 0.2 = 0.7, so the slide runs from 0.7 s
    // to 1.0 s.
    intro.Insert(placed, Tweens::AnchorMove(*coin, home, kCoinTime));
  }
  // The callback holds a Ref and looks it up on completion, so it does not rely on a raw pointer
  // to a component that may be gone.
  Engine::Ref<MainUIAnim> self(this);
  intro.OnComplete([self] {
    if (MainUIAnim* anim = self.Get()) anim->StartPulse();
  });
}

void MainUIAnim::StartPulse() {
  Engine::RectTransform* play = m_playBtn.Get();
  if (!play || !isActiveAndEnabled()) return;
  m_pulsing = true;
  StartRoutine(TweenUltis::ScaleBlinkLoop(&play->transform(), kPulseIn, kPulseOut, kPulseTime, kPulseRate));
}

void MainUIAnim::OnDisable() {
  m_pulsing = false;
  StopAllRoutines();
  auto stop = [](const Engine::Ref<Engine::RectTransform>& rect) {
    if (Engine::RectTransform* r = rect.Get()) {
      Tweens::Kill(r);
      // The slides target the RectTransform and the scalings its Transform, so both have to be
      // killed.
      Tweens::Kill(&r->transform());
    }
  };
  stop(m_logo);
  stop(m_playBtn);
  for (const auto& b : m_midBtns) stop(b);
  stop(m_coinCounting);
}

}  // namespace Tavrin::Plumeward
