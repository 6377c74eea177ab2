/*
 * Turns one pointer state per frame into calls on handler components. ProcessPointer updates the
 * layouts, raycasts, settles hover, and then runs press, drag and release against the same hit.
 * Between frames m_data carries the targets of the current press, while m_pressed and
 * m_eligibleForClick say how far the gesture has come. Targets are held as Ref and resolved again
 * when needed, since an object can go away while the pointer is down.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/InputService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::Engine {
namespace {

template <class T>
const T* Live(const SceneObject& o) {
  const T* c = o.GetComponent<T>();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

template <class Handler>
bool TakesEvent(const SceneObject& o) {
  // Disabled handlers don't count, so the search for a target goes on to the ancestors.
  for (const auto& c : o.components())
    if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
  return false;
}

// The object itself or its nearest ancestor with a live component taking the event.
template <class Handler>
SceneObject* HandlerObject(SceneObject* start) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
    if (TakesEvent<Handler>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

// Calls every live component of `o` taking the event. Handlers may add
// components or deactivate objects; destruction waits for the end of the frame.
template <class Handler, class Call>
void Execute(SceneObject* o, Call call) {
  if (!o) return;
  // The list is indexed and its size read again each time round because a handler that adds a
  // component may reallocate it, which would break iterators.
  for (size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    // Checked per component, since an earlier handler in this loop may have deactivated the
    // object.
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(c)) call(*h);
  }
}

// Depth-first search for the topmost hit: children are tried before the object's own graphic
// because they lie over it.
SceneObject* HitIn(RectTransform& rect, const RectPlacement& placement, Vec2 point) {
  SceneObject& o = rect.gameObject();
  if (o.IsDestroying()) return nullptr;
  // Leaving here skips the object's own graphic along with its whole subtree.
  if (const auto* group = Live<CanvasGroup>(o); group && !group->blocksRaycasts) return nullptr;
  // Outside a mask only the children are ruled out; the object's own graphic is still tested
  // below.
  bool childrenClipped = Live<RectMask2D>(o) && !placement.ContainsScreenPoint(point);
  if (!childrenClipped) {
    const auto& children = rect.transform().children();
    // Later siblings lie on top, so they are tried first.
    for (size_t i = children.size(); i-- > 0;) {
      SceneObject& child = children[i]->gameObject();
      if (!child.activeSelf()) continue;
      auto* childRect = child.GetComponent<RectTransform>();
      // A child without a RectTransform ends the search on that branch, even if rects lie deeper.
      if (!childRect) continue;
      if (SceneObject* hit = HitIn(*childRect, childRect->PlacementUnder(placement), point)) return hit;
    }
  }
  const auto* graphic = Live<Graphic>(o);
  if (graphic && graphic->raycastTarget && placement.ContainsScreenPoint(point)) return &o;
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(Application& app) : SingleService(app, "EventSystem") {}

EventSystem::~EventSystem() { Retire(); }

void EventSystem::OnInput() {
  const InputService* input = InputService::Current();
  if (!input) return;
  ProcessPointer({input->pointerPosition(), input->pointerDown(), input->pointerHeld(), input->pointerUp()});
}

SceneObject* EventSystem::Raycast(Vec2 screen) const {
  Canvas::GetOrdered(m_canvases);
  // Walked backwards so that the canvas ordered last, the one on top, gets the first chance.
  for (size_t i = m_canvases.size(); i-- > 0;) {
    RectTransform& root = *m_canvases[i]->rectTransform();
    if (SceneObject* hit = HitIn(root, root.Placement(), screen)) return hit;
  }
  return nullptr;
}

void EventSystem::ProcessPointer(const PointerState& state) {
  // Must come before the raycast, which takes the layouts as they stand.
  Canvas::UpdateAll();
  // The first frame has no earlier position, so its delta is zero rather than a jump from the
  // origin.
  m_data.delta = m_hasPosition ? state.position - m_data.position : Vec2{};
  m_data.position = state.position;
  m_hasPosition = true;
  SceneObject* hit = Raycast(state.position);
  m_data.pointerEnter = hit;
  UpdateHover(hit);

  // The old press has to end first, because Press overwrites its targets and they would miss their
  // up event.
  if (m_pressed && state.down) Release(hit);  // lifted and pressed again within the frame
  if (state.down) Press(hit);
  if (m_pressed) Drag();
  // Tested after Press, so a frame with down set and held clear presses and releases at once.
  if (m_pressed && !state.held) Release(hit);
}

// Compares the chain from the hit up to the root with last frame's chain, so moving from a button
// to its own label sends the button no exit.
void EventSystem::UpdateHover(SceneObject* hit) {
  m_chain.clear();
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) m_chain.push_back(&t->gameObject());
  auto inChain = [&](SceneObject* o) { return std::find(m_chain.begin(), m_chain.end(), o) != m_chain.end(); };

  // Exits deepest first, enters outermost first.
  std::vector<Ref<SceneObject>>& previous = m_previousHovered;
  // Swapping keeps both buffers allocated; m_hovered then holds stale entries until the assign at
  // the end.
  previous.swap(m_hovered);
  for (const Ref<SceneObject>& old : previous)
    if (SceneObject* o = old.Get(); o && !inChain(o))
      Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(m_data); });
  for (size_t i = m_chain.size(); i-- > 0;) {
    SceneObject* o = m_chain[i];
    bool wasIn = std::any_of(previous.begin(), previous.end(), [&](const Ref<SceneObject>& r) { return r == o; });
    if (!wasIn) Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(m_data); });
  }
  m_hovered.assign(m_chain.begin(), m_chain.end());
}

// Picks the press and drag targets separately, each the nearest taker from the hit upwards, so a
// button can take the press while a list around it takes the drag.
void EventSystem::Press(SceneObject* hit) {
  m_pressed = true;
  m_eligibleForClick = true;
  m_data.pressPosition = m_data.position;
  m_data.dragging = false;

  SceneObject* press = HandlerObject<IPointerDownHandler>(hit);
  // Without a taker for down, the nearest click handler becomes the target, so click-only objects
  // still work.
  if (press)
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(m_data); });
  else
    press = HandlerObject<IPointerClickHandler>(hit);
  m_data.pointerPress = press;

  SceneObject* drag = HandlerObject<IDragHandler>(hit);
  m_data.pointerDrag = drag;
  // Does nothing when no object takes drags.
  Execute<IInitializePotentialDragHandler>(
      drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(m_data); });
}

void EventSystem::Drag() {
  SceneObject* drag = m_data.pointerDrag.Get();
  if (!drag) return;
  if (!m_data.dragging) {
    Vec2 moved = m_data.position - m_data.pressPosition;
    // Squares are compared to avoid a root: with threshold 10, a move of (6, 8) gives 100 and
    // starts the drag.
    if (moved.SqrLength() < dragThreshold * dragThreshold) return;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(m_data); });
    // Set after the begin calls, so OnBeginDrag still sees dragging as false.
    m_data.dragging = true;
    SceneObject* press = m_data.pointerPress.Get();
    if (press && press != drag) {
      // Someone else took the gesture: the press ends here, without a click.
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(m_data); });
      m_eligibleForClick = false;
      m_data.pointerPress = nullptr;
    }
  }
  // Also reached in the frame the drag begins; a pointer at rest sends nothing.
  if (m_data.delta != Vec2{}) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(m_data); });
}

void EventSystem::Release(SceneObject* hit) {
  SceneObject* press = m_data.pointerPress.Get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(m_data); });
  // The click handler found from the release point must be the press target itself, so lifting
  // over a child of the button still clicks.
  if (press && m_eligibleForClick && HandlerObject<IPointerClickHandler>(hit) == press)
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(m_data); });
  if (m_data.dragging)
    Execute<IEndDragHandler>(m_data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(m_data); });
  // Cleared only after the handlers have run, so up, click and end drag still see the gesture's
  // data.
  m_pressed = false;
  m_eligibleForClick = false;
  m_data.dragging = false;
  m_data.pointerPress = nullptr;
  m_data.pointerDrag = nullptr;
}

}  // namespace Tavrin::Engine
