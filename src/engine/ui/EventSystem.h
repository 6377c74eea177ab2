#pragma once
// Routes the primary pointer to UI elements: each frame it finds the topmost
// element under the pointer that takes it (canvases by sorting order, then
// hierarchy order inside a canvas: later siblings and children over earlier
// ones), sends enter and exit as that changes, down to the pressed element, up
// to the same element wherever the pointer lifts, a click when it lifts over the
// element it went down on, and begin drag / drag / end drag to the nearest
// element taking drags once the pointer has moved dragThreshold pixels.
// A drag taken by another element (a scroll view under a button) ends the
// press without a click.
#include <vector>

#include "engine/core/SingleService.h"
#include "engine/ui/PointerEvents.h"

namespace Tavrin::Engine {

// One frame of the primary pointer, as the input service reports it.
struct PointerState {
  Vec2 position;  // screen pixels, y up from the bottom left
  bool down = false;
  bool held = false;
  bool up = false;
};

class EventSystem final : public SingleService<EventSystem> {
 public:
  // Joins app's frames and becomes current (one is in use at a time,
  // SingleService.h). In frame step 1 it reads the input
  // service's pointer, so create it after the input service (the services of a
  // step run in the order they were added). `app` must outlive it.
  explicit EventSystem(Application& app);
  ~EventSystem() override;
  float dragThreshold = 10;  // pixels

  void OnInput() override;
  // Brings the canvases' layouts up to date, then routes one frame of pointer
  // state. A press and a release in the same frame are a click.
  void ProcessPointer(const PointerState& state);

  // Whether the pointer was over an element that takes it when last routed, so
  // the game does not act under a button.
  bool IsPointerOverGameObject() const { return static_cast<bool>(m_data.pointerEnter); }
  // The topmost element under a screen point taking the pointer, or null, with
  // layouts as they stand.
  SceneObject* Raycast(Vec2 screen) const;

 private:
  void UpdateHover(SceneObject* hit);
  void Press(SceneObject* hit);
  void Drag();
  void Release(SceneObject* hit);

  PointerEventData m_data;
  std::vector<Ref<SceneObject>> m_hovered;  // the element under the pointer and its ancestors
  std::vector<Ref<SceneObject>> m_previousHovered;
  std::vector<SceneObject*> m_chain;        // reused each frame
  mutable std::vector<class Canvas*> m_canvases;
  bool m_pressed = false;
  bool m_eligibleForClick = false;
  bool m_hasPosition = false;
};

}  // namespace Tavrin::Engine
