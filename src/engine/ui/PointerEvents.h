#pragma once
// What the event system tells UI components about the pointer. A component
// takes an event by also deriving from its handler interface; the event goes to
// the topmost element under the pointer or the nearest of its ancestors that
// has a live component taking it, and to every such component on that object.
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {

class SceneObject;

struct PointerEventData {
  Vec2 position;       // screen pixels, y up from the bottom left
  Vec2 delta;          // since the previous frame
  Vec2 pressPosition;  // where the pointer went down
  bool dragging = false;
  Ref<SceneObject> pointerEnter;  // the topmost element under the pointer
  Ref<SceneObject> pointerPress;  // the object that took the press
  Ref<SceneObject> pointerDrag;   // the object that takes the drag
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& event) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};

// A press and a release on the same object, with no drag taken in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};

// Sent at the press to the object that would take a drag (a scroll view stops
// its glide when touched).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};

// Taking drags is what makes an object the drag target.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace Tavrin::Engine
