/*
 * Records pointer events for tests that assert on which handlers ran and in what order. The
 * probes' handlers go through one shared Add, so probes on several objects given the same log
 * produce one sequence in call order, such as "down:left" then "up:left". Press and drag handling
 * sit in separate classes, so a test chooses which interfaces an object implements.
 */
#pragma once
// Components that write the pointer events they get into a shared log, as
// "event:object".
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEvents.h"

namespace Tavrin::Testing {

using EventLog = std::vector<std::string>;

class LoggingProbe : public Engine::Component {
 public:
  // Not owned, so it must outlive the probe. While it is null, events are dropped without error.
  EventLog* log = nullptr;

 protected:
  void Add(const char* event) {
    if (log) log->push_back(std::string(event) + ":" + gameObject().name());
  }
};

// Hover, press and click events.
class PressProbe : public LoggingProbe,
                   public Engine::IPointerEnterHandler,
                   public Engine::IPointerExitHandler,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerClickHandler {
 public:
  void OnPointerEnter(Engine::PointerEventData&) override { Add("enter"); }
  void OnPointerExit(Engine::PointerEventData&) override { Add("exit"); }
  void OnPointerDown(Engine::PointerEventData&) override { Add("down"); }
  void OnPointerUp(Engine::PointerEventData&) override { Add("up"); }
  void OnPointerClick(Engine::PointerEventData&) override { Add("click"); }
};

// Drag events, with the pointer's travel since the press at each.
class DragProbe : public LoggingProbe,
                  public Engine::IInitializePotentialDragHandler,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
 public:
  // Gets an entry from begin and from each drag, but none from potential or end. A press at x 100
  // dragged to x 130 adds {30, 0}, even without a log.
  std::vector<Engine::Vec2> travel;
  void OnInitializePotentialDrag(Engine::PointerEventData&) override { Add("potential"); }
  void OnBeginDrag(Engine::PointerEventData& e) override {
    Add("begin");
    travel.push_back(e.position - e.pressPosition);
  }
  void OnDrag(Engine::PointerEventData& e) override {
    Add("drag");
    travel.push_back(e.position - e.pressPosition);
  }
  void OnEndDrag(Engine::PointerEventData&) override { Add("end"); }
};

}  // namespace Tavrin::Testing
