/*
 * Supplies the prefab of the notice shown when saving fails: its own canvas, a panel and one line
 * of text. The prefab is a function-local static, so it is made on the first call and callers
 * share the one instance by reference.
 */
#include "content/SaveNoticePrefab.h"

#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/UiParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "screens/SaveFailureNotice.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;
using Panekit::DialogSkin;
namespace UiParts = Panekit::UiParts;

constexpr int kNoticeCanvasOrder = Panekit::kDialogCanvasOrder + 50;  // over dialogs, under the fader
constexpr Vec2 kPanelSize = {900, 110};
constexpr Vec2 kPanelPosition = {0, 760};  // clear of the HUD's top row

}  // namespace

const Prefab& SaveNoticePrefab() {
  static const Prefab prefab("SaveFailureNotice", [](SceneObject& root) {
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>()->sortingOrder = kNoticeCanvasOrder;
    UiImage* back = UiParts::Image(root.transform(), "Panel", DialogSkin::Panel(kPanelSize), kPanelSize, kPanelPosition);
    // Lets presses on the panel through to whatever lies under it.
    back->raycastTarget = false;
    UiParts::LabelStyle style;
    style.fontSize = 40;
    style.bold = true;
    UiParts::Label(back->transform(), "Line", SaveFailureNotice::kText, style, kPanelSize - Vec2{40, 20});
    // The panel alone starts inactive; the root stays active, so its component is there to switch
    // the panel on through the pointer set below.
    back->gameObject().SetActive(false);
    root.AddComponent<SaveFailureNotice>()->panel = &back->gameObject();
  });
  return prefab;
}

}  // namespace Tavrin::Plumeward
