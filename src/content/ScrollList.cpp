/*
 * Builds a vertical scroll view and returns the rect its entries go under. The viewport carries
 * the graphic that catches drags, the clipping mask and the scroll component, while the content is
 * a child that is free to outgrow it. The caller fills the content and adds its layout group.
 */
#include "content/ScrollList.h"

#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "screens/ScrollView_Fix.h"

namespace Tavrin::Plumeward {

Engine::RectTransform* BuildScrollList(Engine::Transform& parent, std::string name, Engine::Vec2 size,
                                       Engine::Vec2 position) {
  namespace UiParts = Panekit::UiParts;
  Engine::RectTransform* view = UiParts::Rect(parent, std::move(name), size, position);
  // A clear graphic, so a drag anywhere in the view, between entries too, scrolls it.
  view->gameObject().AddComponent<Engine::UiImage>()->SetColor(Engine::Color::Clear());
  view->gameObject().AddComponent<Engine::RectMask2D>();
  Engine::RectTransform* content = Engine::RectTransform::Create("Content", view);
  // Anchored along the viewport's top edge with no extra width, so it stays as wide as the view;
  // the top pivot set next makes added height extend downwards.
  content->SetRect({0, 1}, {1, 1}, {}, {0, size.y});
  content->SetPivot({0.5f, 1});
  content->gameObject().AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::FitMode::PreferredSize;
  auto* scroll = view->gameObject().AddComponent<Engine::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  scroll->movementType = Engine::MovementType::Elastic;
  view->gameObject().AddComponent<ScrollView_Fix>();
  return content;
}

}  // namespace Tavrin::Plumeward
