/*
 * Runs a row of tabs and the pages behind them. Init records where each tab stands, claims tabs
 * and pages and opens the first page; after that the pointer events forwarded by the tabs choose
 * the page and the looks. Refresh redraws the looks and then reorders the tabs so that the
 * selected one is drawn last. The tab list and the list of places are reordered together, so a
 * position in either means the current order and not the authored one.
 */
#include "screens/TabController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/TabButton.h"
#include "screens/TabContent.h"

namespace Tavrin {
namespace {

void ShowObject(const Engine::Ref<Engine::SceneObject>& object, bool show) {
  if (Engine::SceneObject* o = object.Get()) o->SetActive(show);
}

}  // namespace

void TabController::Awake() { MakeSingleton(false); }

void TabController::Start() { Init(); }

void TabController::SetTabs(std::vector<TabButton*> buttons, TabButton* selected, Engine::SceneObject* holder) {
  // The raw pointers become handles here, so a tab destroyed later reads as null instead of
  // dangling.
  m_tabButtons.assign(buttons.begin(), buttons.end());
  m_selectedTab = selected;
  m_tabHolder = holder;
}

void TabController::SetLooks(const Looks& looks) {
  m_idleTabSprite = looks.idleSprite;
  m_idleTabColor = looks.idleColor;
  m_hoverTabSprite = looks.hoverSprite;
  m_hoverTabColor = looks.hoverColor;
  m_selectedTabSprite = looks.selectedSprite;
  m_selectedTabColor = looks.selectedColor;
  m_activeBtnTxtColor = looks.activeTextColor;
  m_inactiveBtnTxtColor = looks.inactiveTextColor;
}

std::vector<TabButton*> TabController::tabButtons() const {
  std::vector<TabButton*> out;
  for (const auto& b : m_tabButtons) out.push_back(b.Get());
  return out;
}

TabButton* TabController::selectedTab() const { return m_selectedTab.Get(); }

void TabController::Init() {
  m_startPosArr.clear();
  // Places are read before any re-lay has moved a tab, since Relay puts the tabs back by this
  // list.
  for (const auto& ref : m_tabButtons)
    if (TabButton* b = ref.Get()) m_startPosArr.push_back(b->transform().localPosition());
  for (const auto& ref : m_tabButtons) {
    TabButton* b = ref.Get();
    if (!b) continue;
    b->SetController(this);
    if (TabContent* page = b->content.Get()) {
      page->SetController(this);
      page->Show(false);
    }
  }
  // Only the looks are drawn at this point; the tabs are first reordered by the first Refresh.
  DrawLooks();
  // Raised while the pages are still hidden, so listeners can prepare before the selected page
  // loads its content.
  onInit.Invoke();
  if (TabButton* selected = m_selectedTab.Get())
    if (TabContent* page = selected->content.Get()) {
      page->Show(true);
      page->LoadContent();
    }
}

void TabController::OnTabSelected(TabButton* button) {
  if (!button) return;
  if (Engine::UiImage* image = button->tabImage.Get()) {
    image->SetSprite(m_selectedTabSprite);
    image->SetColor(m_selectedTabColor);
  }
  TabButton* previous = m_selectedTab.Get();
  if (!previous || !previous->content) return;
  // Hiding comes before showing because both may be the same page: when the selected tab is
  // pressed again, the opposite order would leave its page hidden.
  previous->content->Show(false);
  m_selectedTab = button;
  if (TabContent* page = button->content.Get()) {
    page->Show(true);
    // A page rebuilds itself each time it is opened, not when clicked again.
    if (button != previous) page->LoadContent();
  }
  // Listeners already see the new selectedTab(), but the tabs are not yet redrawn or reordered.
  onSelected.Invoke();
  Refresh();
}

void TabController::OnTabEnter(TabButton* button) {
  if (button && button != m_selectedTab.Get()) {
    // Clears the hover look from other tabs first; done after the lines below, it would wipe the
    // new hover look too. The selected tab never takes the hover look here.
    Refresh();
    if (Engine::UiImage* image = button->tabImage.Get()) {
      image->SetSprite(m_hoverTabSprite);
      image->SetColor(m_hoverTabColor);
    }
  }
  onEnter.Invoke();
}

void TabController::OnTabExit(TabButton*) {
  Refresh();
  onExit.Invoke();
}

// The index counts in the current order: after A of A, B, C has been selected and re-laid, index 0
// is B. This changes the selection and the looks, while pages and onSelected are handled by
// OnTabSelected.
void TabController::SetActiveTab(int index) {
  if (index < 0 || index >= static_cast<int>(m_tabButtons.size())) return;
  m_selectedTab = m_tabButtons[static_cast<size_t>(index)];
  Refresh();
}

void TabController::ResetTabButtons() { Refresh(); }

void TabController::DrawLooks() {
  for (const auto& ref : m_tabButtons) {
    TabButton* b = ref.Get();
    if (!b) break;
    const bool selected = b == m_selectedTab.Get();
    ShowObject(b->tabSelected, selected);
    ShowObject(b->tabInactive, !selected);
    if (Engine::UiImage* image = b->tabImage.Get()) {
      image->SetColor(selected ? m_selectedTabColor : m_idleTabColor);
      image->SetSprite(selected ? m_selectedTabSprite : m_idleTabSprite);
      if (Engine::Text* text = b->btnText.Get()) text->SetColor(selected ? m_activeBtnTxtColor : m_inactiveBtnTxtColor);
    }
  }
}

// Moves the selected tab to the end of the list and its place along with it. With A, B, C at x 0,
// 100, 200 and A selected, the lists become B, C, A and 100, 200, 0, so A is drawn last yet stays
// at 0.
void TabController::Relay() {
  Engine::SceneObject* holder = m_tabHolder.Get();
  TabButton* selected = m_selectedTab.Get();
  if (m_tabButtons.empty() || !holder || !selected) return;
  // All tabs are detached first, so that attaching them again in list order decides their order
  // under the holder.
  for (const auto& ref : m_tabButtons)
    if (TabButton* b = ref.Get()) b->transform().SetParent(nullptr, false);
  auto at = std::find(m_tabButtons.begin(), m_tabButtons.end(), Engine::Ref<TabButton>(selected));
  if (at != m_tabButtons.end()) {
    const auto index = at - m_tabButtons.begin();
    m_tabButtons.erase(at);
    m_tabButtons.emplace_back(selected);
    // A re-lay before Init has no recorded places, so only the tabs are reordered then.
    if (index < static_cast<std::ptrdiff_t>(m_startPosArr.size())) {
      const Engine::Vec3 place = m_startPosArr[static_cast<size_t>(index)];
      m_startPosArr.erase(m_startPosArr.begin() + index);
      m_startPosArr.push_back(place);
    }
  }
  for (size_t i = 0; i < m_tabButtons.size(); ++i) {
    TabButton* b = m_tabButtons[i].Get();
    if (!b) continue;
    b->transform().SetParent(&holder->transform(), false);
    // The place is set after the parent, because it is local to the holder.
    if (i < m_startPosArr.size()) b->transform().SetLocalPosition(m_startPosArr[i]);
  }
}

}  // namespace Tavrin
