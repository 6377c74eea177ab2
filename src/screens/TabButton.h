#pragma once
// One tab of a tab widget: forwards pointer down, enter and exit to its
// controller, once the controller has claimed it.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Tavrin::Engine {
class Text;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin {

class TabContent;
class TabController;

class TabButton : public Engine::Component,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerEnterHandler,
                  public Engine::IPointerExitHandler {
 public:
  Engine::Ref<TabContent> content;
  Engine::Ref<Engine::UiImage> tabImage;
  Engine::Ref<Engine::Text> btnText;
  // Shown in the selected look and in the idle look respectively.
  Engine::Ref<Engine::SceneObject> tabSelected;
  Engine::Ref<Engine::SceneObject> tabInactive;

  TabController* Controller() const { return m_controller.Get(); }
  void SetController(TabController* controller) { m_controller = controller; }

  void OnPointerDown(Engine::PointerEventData& event) override;
  void OnPointerEnter(Engine::PointerEventData& event) override;
  void OnPointerExit(Engine::PointerEventData& event) override;

 private:
  Engine::Ref<TabController> m_controller;
};

}  // namespace Tavrin
