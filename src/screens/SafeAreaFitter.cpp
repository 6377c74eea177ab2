/*
 * Turns the safe area from pixels into anchor fractions of the screen, once, in Awake; a later
 * change of screen size is not followed here.
 */
#include "screens/SafeAreaFitter.h"

#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin {

void SafeAreaFitter::Awake() {
  auto* rect = GetComponent<Engine::RectTransform>();
  const float width = static_cast<float>(Engine::Screen::width());
  const float height = static_cast<float>(Engine::Screen::height());
  // Also keeps the divisions below from a zero size.
  if (!rect || width <= 0 || height <= 0) {
    Engine::Log::Warning("SafeAreaFitter on '", gameObject().name(), "': ",
                         rect ? "the screen has no size" : "no RectTransform to fit");
    return;
  }
  const Engine::Rect safe = Engine::Screen::safeArea();
  // On a 1000 by 2000 screen with a safe area at (0, 100) sized 1000 by 1800, the anchors are (0,
  // 0.05) and (1, 0.95).
  rect->SetAnchors({safe.x / width, safe.y / height},
                   {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}

}  // namespace Tavrin
