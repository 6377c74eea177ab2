#pragma once
// A page of a tab widget (the shop tabs, say). The controller shows the page
// of the selected tab and calls LoadContent each time the page is opened.
#include "engine/core/Component.h"

namespace Tavrin {

class TabController;

class TabContent : public Engine::Component {
 public:
  TabController* Controller() const { return m_tabController.Get(); }
  void SetController(TabController* controller) { m_tabController = controller; }

  void Show(bool isShow);
  // Rebuilds the page; nothing in the base.
  virtual void LoadContent() {}

 private:
  Engine::Ref<TabController> m_tabController;
};

}  // namespace Tavrin
