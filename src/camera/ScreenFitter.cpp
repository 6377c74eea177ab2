/*
 * Hands the public fields to the shared helper; a changed field takes effect at the next Fit.
 */
#include "camera/ScreenFitter.h"

#include "engine/render/SpriteRenderer.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

void ScreenFitter::Awake() {
  if (!isOverride) Fit();
}

void ScreenFitter::Fit() { Helper::FitSpriteToScreen(sp.Get(), resetScale, fitX, fitY, offsetX, offsetY); }

}  // namespace Tavrin::Plumeward
