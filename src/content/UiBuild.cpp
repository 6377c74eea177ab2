/*
 * Builds UI objects in two steps: Rect creates and places the object, then Panel and Label add
 * their component to it and return that component instead of the rect.
 */
#include "content/UiBuild.h"

namespace Tavrin::Plumeward::UiBuild {

using namespace Engine;

RectTransform* Rect(std::string name, RectTransform* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
  RectTransform* rect = RectTransform::Create(std::move(name), parent);
  // Both anchor corners are the same point, so the rect keeps `size` and does not stretch with its
  // parent.
  rect->SetRect(anchor, anchor, offset, size);
  return rect;
}

UiImage* Panel(std::string name, RectTransform* parent, Vec2 anchor, Vec2 offset, Vec2 size, Color color) {
  auto* image = Rect(std::move(name), parent, anchor, offset, size)->gameObject().AddComponent<UiImage>();
  image->SetColor(color);
  return image;
}

Text* Label(std::string name, RectTransform* parent, Vec2 anchor, Vec2 offset, Vec2 size, std::string_view text,
            int fontSize, Color color, FontStyle style) {
  auto* label = Rect(std::move(name), parent, anchor, offset, size)->gameObject().AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetFontStyle(style);
  label->SetAlignment(TextAnchor::MiddleCenter);
  // A label laid over a button must not take the pointer hit from it.
  label->raycastTarget = false;
  return label;
}

}  // namespace Tavrin::Plumeward::UiBuild
