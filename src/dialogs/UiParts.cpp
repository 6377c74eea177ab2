/*
 * Builds widgets as child objects of a given parent and returns the component a caller goes on to
 * set up. Rect makes the centred rect that Image and Label add their component to, and the buttons
 * and the slider are put together from these. Sprites come from DialogSkin at the size shown.
 * Where a widget must be easier to hit than it looks, a clear image takes the pointer and the
 * visible art is its child.
 */
#include "dialogs/UiParts.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Tavrin::Panekit::UiParts {

using Engine::Vec2;

Engine::RectTransform* Rect(Engine::Transform& parent, std::string name, Vec2 size, Vec2 position) {
  Engine::RectTransform* rect = Engine::RectTransform::Create(std::move(name), &parent);
  rect->SetRect({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  return rect;
}

Engine::RectTransform* Stretched(Engine::Transform& parent, std::string name) {
  Engine::RectTransform* rect = Engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  return rect;
}

Engine::UiImage* Image(Engine::Transform& parent, std::string name, DialogSkin::SpriteRef sprite, Vec2 size,
                       Vec2 position) {
  Engine::RectTransform* rect = Rect(parent, std::move(name), size, position);
  auto* image = rect->gameObject().AddComponent<Engine::UiImage>();
  image->SetSprite(std::move(sprite));
  return image;
}

Engine::Text* Label(Engine::Transform& parent, std::string name, std::string_view text, const LabelStyle& style,
                    Vec2 size, Vec2 position) {
  Engine::RectTransform* rect = Rect(parent, std::move(name), size, position);
  auto* label = rect->gameObject().AddComponent<Engine::Text>();
  label->SetText(text);
  label->SetFontSize(style.fontSize);
  label->SetColor(style.color);
  label->SetFontStyle(style.bold ? Engine::FontStyle::Bold : Engine::FontStyle::Normal);
  label->SetAlignment(style.alignment);
  // Text takes no pointer hits, so a caption leaves the click to the button under it.
  label->raycastTarget = false;
  if (style.outline.a > 0) {
    label->outline.enabled = true;
    label->outline.color = style.outline;
    // A sixteenth of the font size but at least 2: size 48 gives 3, size 20 gives 2 instead of
    // 1.25.
    const float d = std::max(2.0f, static_cast<float>(style.fontSize) / 16);
    label->outline.distance = {d, -d};
  }
  if (style.shadow) {
    label->shadow.enabled = true;
    label->shadow.color = DialogSkin::kTextEdge;
    // A twelfth of the font size, at least 2, straight down: size 48 drops the shadow by 4.
    const float d = std::max(2.0f, static_cast<float>(style.fontSize) / 12);
    label->shadow.distance = {0, -d};
  }
  return label;
}

Engine::Button* SkinButton(Engine::Transform& parent, std::string name, SkinColor color, std::string_view caption,
                           Vec2 size, Vec2 position) {
  Engine::UiImage* face = Image(parent, std::move(name), DialogSkin::Button(color, size), size, position);
  auto* button = face->gameObject().AddComponent<Engine::Button>();
  if (!caption.empty()) {
    LabelStyle style;
    // Follows the button's height, cut to a whole number: a height of 144 gives 57.
    style.fontSize = static_cast<int>(size.y * 0.4f);
    style.color = Engine::Color::White();
    style.bold = true;
    style.outline = DialogSkin::Edge(color);
    // Centred on the face, above the darker bottom edge.
    Label(face->transform(), "Caption", caption, style, {size.x - 20, size.y}, {0, size.y * 0.05f});
  }
  return button;
}

Engine::Slider* SkinSlider(Engine::Transform& parent, std::string name, SkinColor color, Vec2 size, Vec2 position) {
  // The finger gets a touch area of at least kMinTouch high around the thinner groove.
  Engine::UiImage* touch = Image(parent, std::move(name), nullptr, {size.x, std::max(size.y, kMinTouch)}, position);
  // Without a sprite the image would show as a plain block; clear, it only offers the pointer an
  // area to hit.
  touch->SetColor(Engine::Color::Clear());
  auto* slider = touch->gameObject().AddComponent<Engine::Slider>();
  Engine::UiImage* groove = Image(touch->transform(), "Groove", DialogSkin::Groove(size), size);
  groove->raycastTarget = false;
  // The fill area grows with the value and clips a full-length fill, so the
  // rounded fill keeps its shape at every value.
  Engine::RectTransform* area = Engine::RectTransform::Create("Fill Area", groove->rectTransform());
  area->SetRect({0, 0}, {1, 1}, {}, {});
  // The pivot on the left edge keeps that edge in place while the area's width changes.
  area->SetPivot({0, 0.5f});
  area->gameObject().AddComponent<Engine::RectMask2D>();
  Engine::UiImage* fill = Image(area->transform(), "Fill", DialogSkin::BarFill(color, size), size);
  // Tied to the area's left edge alone, so it keeps its full length when the area narrows. For a
  // width of 400 its middle sits at 200, which puts its left end at 0.
  fill->rectTransform()->SetRect({0, 0.5f}, {0, 0.5f}, {size.x / 2, 0}, size);
  fill->raycastTarget = false;
  const float knob = size.y * 1.5f;
  Engine::RectTransform* handleArea = Engine::RectTransform::Create("Handle Area", groove->rectTransform());
  // Shorter than the groove by the groove's height, half of it at each end: on a 400 by 40 groove
  // the knob's middle runs from 20 to 380.
  handleArea->SetRect({0, 0}, {1, 1}, {}, {-size.y, 0});
  Engine::UiImage* handle = Image(handleArea->transform(), "Knob", DialogSkin::Knob(knob), {knob, knob});
  handle->rectTransform()->SetRect({0, 0.5f}, {0, 0.5f}, {}, {knob, knob});
  // The slider drives the mask, not the fill image, so the value moves the clip and leaves the
  // picture's size alone.
  slider->fillRect = area;
  slider->handleRect = handle->rectTransform();
  return slider;
}

Engine::Button* CloseButton(Engine::Transform& parent, Vec2 position, float diameter) {
  const float touch = std::max(diameter, kMinTouch);
  Engine::UiImage* area = Image(parent, "Close", nullptr, {touch, touch}, position);
  area->SetColor(Engine::Color::Clear());
  Engine::UiImage* face = Image(area->transform(), "Face", DialogSkin::CloseButton(diameter), {diameter, diameter});
  face->raycastTarget = false;
  auto* button = area->gameObject().AddComponent<Engine::Button>();
  // The button sits on the clear area, so its visual states are pointed at the face, where they
  // can be seen.
  button->targetGraphic = face;
  return button;
}

// The middle lies half a touch area inside the allowed 28: a panel 800 wide gives x = 400 + 28 -
// 72 = 356, and the area ends at 428. This holds for diameters up to kMinTouch; a larger button
// has a larger area.
Vec2 CloseButtonAt(Vec2 panelSize) { return {panelSize.x / 2 + 28 - kMinTouch / 2, panelSize.y / 2 - 44}; }

}  // namespace Tavrin::Panekit::UiParts
