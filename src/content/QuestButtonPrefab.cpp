/*
 * Builds a square quest button sized from its zone, with an icon or a caption as its face and a
 * count text owned by QuestBtnUI. The offsets are fractions of the side, so the face scales with
 * the button. The click is left unbound for the caller.
 */
#include "content/QuestButtonPrefab.h"

#include <algorithm>

#include "content/GameIcons.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/QuestBtnUI.h"

namespace Tavrin::Plumeward {

using Engine::Vec2;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

// Touch targets are at least 144 units across, whatever the zone.
constexpr float kMinButton = 144;

Engine::Button* BuildQuestButton(Engine::RectTransform& zone) {
  const Vec2 area = zone.sizeDelta();
  // The shorter side of the zone, but at least 144: a 150 x 150 zone gives 150, while 120 x 200
  // gives 144 and overhangs its zone in width.
  const float side = std::max(kMinButton, std::min(area.x, area.y));
  const Vec2 size{side, side};
  Engine::Button* button = UiParts::SkinButton(zone.transform(), "Quest Button", SkinColor::Purple, "", size);
  // Without a quest icon, the word "Quests" stands in.
  if (auto icon = GameIcon("quest")) {
    UiParts::Image(button->transform(), "Icon", std::move(icon), size * 0.72f, {0, side * 0.04f})->raycastTarget = false;
  } else {
    UiParts::LabelStyle caption;
    caption.fontSize = 36;
    caption.color = Engine::Color::White();
    caption.bold = true;
    caption.outline = DialogSkin::Edge(SkinColor::Purple);
    UiParts::Label(button->transform(), "Caption", "Quests", caption, {side - 10, side * 0.5f});
  }
  UiParts::LabelStyle count;
  count.fontSize = 46;
  count.color = Engine::Color::White();
  count.bold = true;
  count.outline = DialogSkin::Edge(SkinColor::Red);
  count.shadow = true;
  auto* ui = button->gameObject().AddComponent<QuestBtnUI>();
  // Starts empty, so no count shows until QuestBtnUI sets one.
  ui->m_claimableCountingTxt =
      UiParts::Label(button->transform(), "Count", "", count, {100, 64}, {side * 0.18f, -side * 0.33f});
  return button;
}

}  // namespace Tavrin::Plumeward
