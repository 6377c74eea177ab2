/*
 * Copies the fade progress on animator layer 0 to the image's alpha every LateUpdate; a state
 * outside the three tested gives alpha 0.
 */
#include "flow/FaderCurtain.h"

#include <algorithm>

#include "engine/render/Animator.h"
#include "engine/ui/UiImage.h"
#include "flow/ScreenFader.h"

namespace Tavrin::Plumeward {

void FaderCurtain::LateUpdate() {
  Engine::Animator* anim = animator.Get();
  Engine::UiImage* curtain = image.Get();
  if (!anim || !curtain) return;
  // Clamped so that a time past 1 can't push alpha out of 0..1.
  float t = std::clamp(anim->GetCurrentNormalizedTime(0), 0.0f, 1.0f);
  float alpha = 0;
  if (anim->IsInState(0, kFadingOutState))
    alpha = t;
  else if (anim->IsInState(0, ScreenFader::kCoveredState))
    alpha = 1;
  else if (anim->IsInState(0, kFadingInState))
    alpha = 1 - t;
  curtain->SetAlpha(alpha);
}

}  // namespace Tavrin::Plumeward
