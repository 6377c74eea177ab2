#pragma once
// A row of tabs, each showing its page when selected. One per scene (not kept).
// The selected tab is always drawn on top of its neighbours: whenever the
// looks change the tabs are re-laid under the holder with the selected one
// last, each at the place it was authored at.
#include <memory>
#include <vector>

#include "engine/core/Handler.h"
#include "engine/render/Sprite.h"
#include "foundation/Singleton.h"

namespace Tavrin {

class TabButton;

class TabController : public Singleton<TabController> {
 public:
  using SpriteRef = std::shared_ptr<const Engine::Sprite>;

  // What the tabs look like in each state; the sprites may be null.
  struct Looks {
    SpriteRef idleSprite;
    Engine::Color idleColor = Engine::Color::White();
    SpriteRef hoverSprite;
    Engine::Color hoverColor = Engine::Color::White();
    SpriteRef selectedSprite;
    Engine::Color selectedColor = Engine::Color::White();
    Engine::Color activeTextColor = Engine::Color::White();
    Engine::Color inactiveTextColor = Engine::Color::White();
  };

  Engine::Event<> onInit;
  Engine::Event<> onEnter;
  Engine::Event<> onSelected;
  Engine::Event<> onExit;

  // Authoring, before the controller starts: the tabs in order (null entries
  // allowed), the one selected at first, and the object they are laid under.
  void SetTabs(std::vector<TabButton*> buttons, TabButton* selected, Engine::SceneObject* holder);
  void SetLooks(const Looks& looks);

  // Claims the tabs and pages, hides every page, draws the looks, raises
  // onInit, then opens the selected tab's page. Runs when first started.
  void Init();
  void SetActiveTab(int index);
  void OnTabEnter(TabButton* button);
  void OnTabSelected(TabButton* button);
  void OnTabExit(TabButton* button);
  void ResetTabButtons();

  // In their current order: the selected one moves to the end on every re-lay.
  std::vector<TabButton*> tabButtons() const;
  TabButton* selectedTab() const;
  const std::vector<Engine::Vec3>& startPositions() const { return m_startPosArr; }

  void Awake() override;
  void Start() override;

 private:
  void DrawLooks();
  void Relay();
  void Refresh() {
    DrawLooks();
    Relay();
  }

  std::vector<Engine::Ref<TabButton>> m_tabButtons;
  Engine::Ref<TabButton> m_selectedTab;
  Engine::Ref<Engine::SceneObject> m_tabHolder;
  SpriteRef m_idleTabSprite;
  Engine::Color m_idleTabColor = Engine::Color::White();
  SpriteRef m_hoverTabSprite;
  Engine::Color m_hoverTabColor = Engine::Color::White();
  SpriteRef m_selectedTabSprite;
  Engine::Color m_selectedTabColor = Engine::Color::White();
  Engine::Color m_activeBtnTxtColor = Engine::Color::White();
  Engine::Color m_inactiveBtnTxtColor = Engine::Color::White();
  std::vector<Engine::Vec3> m_startPosArr;
};

}  // namespace Tavrin
