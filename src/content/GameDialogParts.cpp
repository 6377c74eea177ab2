/*
 * Assembles the pieces that dialogs are made of, by calling the skin's own builders and adding
 * icons, captions and the click sound. Each function creates its objects under the parent it is
 * given and returns what the caller may still need to wire up, except the icon row, which returns
 * nothing. Positions are offsets from the parent's centre, so the left edge of a part lies at
 * minus half its width.
 */
#include "content/GameDialogParts.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/GameIcons.h"
#include "content/IconImage.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/SoundBtn.h"

namespace Tavrin::Plumeward::GameDialogParts {

using Engine::Vec2;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

Engine::Transform& Frame(Engine::SceneObject& root, Panekit::Dialog& dialog, Vec2 panelSize, std::string_view title) {
  const Panekit::DialogFrame frame = Panekit::BuildDialogFrame(root, dialog, panelSize, title);
  frame.title->SetFontSize(48);
  return frame.panel->transform();
}

Engine::UiImage* Icon(Engine::Transform& parent, std::string name, std::string_view icon, Vec2 size, Vec2 position) {
  Engine::UiImage* image = UiParts::Image(parent, std::move(name), nullptr, size, position);
  // The picture takes no pointer hits, so a press on it reaches the button it lies on.
  image->raycastTarget = false;
  ShowIcon(image, icon);
  return image;
}

Engine::Button* IconButton(Engine::Transform& parent, std::string name, SkinColor color, std::string_view icon,
                           std::string_view caption, Vec2 size, Vec2 position) {
  // Enlarged before anything is measured from it, so the icon and caption fit the button as it is
  // finally built.
  size = {std::max(size.x, UiParts::kMinTouch), std::max(size.y, UiParts::kMinTouch)};
  const bool hasIcon = !icon.empty() && GameIcon(icon) != nullptr;
  // Asked before the button is made, because it decides who draws the caption: the skin button
  // itself when there is no icon, or the separate label below when there is one.
  const bool iconAlone = caption.empty();
  // With an icon the caption moves right to make room for it.
  const float iconSide = size.y * (iconAlone ? 0.62f : 0.5f);
  Engine::Button* button = UiParts::SkinButton(parent, std::move(name), color, hasIcon ? "" : caption, size, position);
  if (hasIcon) {
    // For a 340 by 160 button with a caption, the icon is 80 wide and centred at -106, which
    // leaves 24 free at the left edge. The caption's room starts 112 from that edge and ends 16
    // short of the right one: 212 wide, centred at 48.
    const float iconX = iconAlone ? 0 : -size.x / 2 + 24 + iconSide / 2;
    Icon(button->transform(), "Icon", icon, {iconSide, iconSide}, {iconX, size.y * 0.05f});
    if (!iconAlone) {
      UiParts::LabelStyle style;
      style.fontSize = static_cast<int>(size.y * 0.36f);
      style.color = Engine::Color::White();
      style.bold = true;
      style.outline = DialogSkin::Edge(color);
      const float left = 24 + iconSide + 8;
      UiParts::Label(button->transform(), "Caption", caption, style, {size.x - left - 16, size.y},
                     {(left - 16) / 2, size.y * 0.05f});
    }
  }
  SoundBtn::AddTo(*button);
  return button;
}

Engine::Button* CloseButton(Engine::Transform& parent, Vec2 panelSize) {
  Engine::Button* close = UiParts::CloseButton(parent, UiParts::CloseButtonAt(panelSize));
  SoundBtn::AddTo(*close);
  return close;
}

Engine::RectTransform* ButtonRow(Engine::Transform& parent, float width, float height, float y, float spacing) {
  Engine::RectTransform* row = UiParts::Rect(parent, "Buttons", {width, height}, {0, y});
  auto* layout = row->gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
  layout->childAlignment = Engine::TextAnchor::MiddleCenter;
  layout->spacing = spacing;
  return row;
}

// With three icons of side 100 the centres lie at -110, 0 and 110, and the middle one is 125 wide
// and raised by 20. A single icon keeps its plain size and height, and a count of zero makes none.
void IconRow(Engine::Transform& parent, std::string_view icon, int count, float side, float y) {
  const float step = side * 1.1f;
  for (int i = 0; i < count; ++i) {
    const bool middle = count % 2 == 1 && i == count / 2;
    const float size = middle && count > 1 ? side * 1.25f : side;
    Icon(parent, "Star " + std::to_string(i + 1), icon, {size, size},
         {(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step, y + (middle && count > 1 ? side * 0.2f : 0)});
  }
}

// The two buttons and the default gap of 40 take 340 + 40 + 420 = 800 of the row's 820, so
// widening either one needs a wider row.
HomeAndReplay HomeReplayRow(Engine::Transform& parent, float y) {
  Engine::RectTransform* row = ButtonRow(parent, 820, 170, y);
  HomeAndReplay pair;
  // Wide enough for icon and caption on one line.
  pair.home = IconButton(row->transform(), "Home", SkinColor::Blue, "home", "HOME", {340, 160});
  pair.replay = IconButton(row->transform(), "Replay", SkinColor::Orange, "replay", "REPLAY", {420, 160});
  return pair;
}

Engine::Text* Body(Engine::Transform& parent, std::string name, std::string_view text, int fontSize, Vec2 size,
                   Vec2 position) {
  UiParts::LabelStyle style;
  style.fontSize = fontSize;
  return UiParts::Label(parent, std::move(name), text, style, size, position);
}

// The icon and caption take fixed room on the left and the groove gets the rest, so the width must
// be well above 380. At 800 the caption ends at -70 and the groove, 420 long, runs from -44 to
// 376, leaving 24 at the right edge.
Engine::Slider* VolumeRow(Engine::Transform& parent, std::string name, std::string_view icon, std::string_view caption,
                          float width, Vec2 position) {
  Engine::RectTransform* row = UiParts::Rect(parent, std::move(name), {width, 150}, position);
  Icon(row->transform(), "Icon", icon, {96, 96}, {-width / 2 + 48, 0});
  UiParts::LabelStyle style;
  style.fontSize = 48;
  style.bold = true;
  style.alignment = Engine::TextAnchor::MiddleLeft;
  UiParts::Label(row->transform(), "Caption", caption, style, {220, 90}, {-width / 2 + 110 + 110, 0});
  const Vec2 groove{width - 380, 64};
  return UiParts::SkinSlider(row->transform(), "Slider", SkinColor::Green, groove, {width / 2 - groove.x / 2 - 24, 0});
}

}  // namespace Tavrin::Plumeward::GameDialogParts
