/*
 * Turns the chosen option into tweens on the panel. An opening puts the panel in its hidden pose
 * and tweens it to rest; a closing does the reverse and leaves the panel hidden. The slides work
 * from the resting position and root size that Awake records, so Awake has to run before them. A
 * spin is a second tween beside the main motion, and the callback rides on the main motion alone.
 */
#include "dialogs/DialogAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::Panekit {
namespace {

using Engine::Ease;
using Engine::RectTransform;
using Engine::Tween;
using Engine::Vec2;
using Engine::Vec3;
namespace Tweens = Engine::Tweens;

constexpr Vec3 kTurned{0, 0, DialogAnim::kHalfTurn};

Tween RealTime(Tween tween, Ease ease) { return tween.SetEase(ease).SetUpdate(true); }

// Moves the callback into the tween, so the caller's function must not be used afterwards and one
// tween at most can carry it per animation. An empty function is not attached.
Tween Carry(Tween tween, std::function<void()>& onCompleted) {
  if (onCompleted) tween.OnComplete(std::move(onCompleted));
  return tween;
}

}  // namespace

void DialogAnim::Awake() {
  if (!main) {
    Engine::Transform& root = transform();
    // Both child counts are checked before GetChild is called; if either level is missing, main
    // stays unset and the two Show methods return at once.
    if (root.childCount() > 0 && root.GetChild(0)->childCount() > 0)
      main = root.GetChild(0)->GetChild(0)->gameObject().GetComponent<RectTransform>();
  }
  // Has to be read before a slide moves the panel, since the slides treat this position as rest.
  if (main) m_startingRect = main->anchoredPosition();
  if (auto* own = GetComponent<RectTransform>()) m_rootSize = own->size();
}

void DialogAnim::OnDestroy() {
  // Scale and spin animate the panel's object, slides its rect.
  if (RectTransform* panel = main.Get()) {
    Tweens::Kill(panel);
    Tweens::Kill(&panel->gameObject());
  }
}

// Replaces one coordinate of the resting place with plus or minus the root's size and keeps the
// other. With a root of 1080 by 1920 and rest at {0, 30}, Left gives {-1080, 30} and Up gives {0,
// 1920}.
Vec2 DialogAnim::OffScreen(Edge edge) const {
  switch (edge) {
    case Edge::Left: return {-m_rootSize.x, m_startingRect.y};
    case Edge::Right: return {m_rootSize.x, m_startingRect.y};
    case Edge::Up: return {m_startingRect.x, m_rootSize.y};
    case Edge::Down: return {m_startingRect.x, -m_rootSize.y};
  }
  return m_startingRect;
}

void DialogAnim::ShowInAnim(std::function<void()> onCompleted) {
  RectTransform* panel = main.Get();
  if (!panel) return;
  Engine::Transform& t = panel->transform();
  const Ease ease = inOption.ease;
  auto slideIn = [&](Edge edge, bool spin) {
    if (spin) {
      t.SetLocalEulerAngles(kTurned);
      RealTime(Tweens::LocalRotate(t, Vec3{}, inTime), ease);
    }
    // Placed off screen first, so the move runs from there to rest.
    panel->SetAnchoredPosition(OffScreen(edge));
    Carry(RealTime(Tweens::AnchorMove(*panel, m_startingRect, inTime), ease), onCompleted);
  };
  switch (inOption.anim) {
    case InAnim::Scale:
      t.SetLocalScale(Vec3{});
      Carry(RealTime(Tweens::Scale(t, 1, inTime), ease), onCompleted);
      break;
    case InAnim::ScaleRoz:
      t.SetLocalScale(Vec3{});
      t.SetLocalEulerAngles(kTurned);
      RealTime(Tweens::LocalRotate(t, Vec3{}, inTime), ease);
      Carry(RealTime(Tweens::Scale(t, 1, inTime), ease), onCompleted);
      break;
    case InAnim::MoveLeft: slideIn(Edge::Left, false); break;
    case InAnim::MoveRight: slideIn(Edge::Right, false); break;
    case InAnim::MoveUp: slideIn(Edge::Up, false); break;
    case InAnim::MoveDown: slideIn(Edge::Down, false); break;
    case InAnim::MoveLeft_Roz: slideIn(Edge::Left, true); break;
    case InAnim::MoveRight_Roz: slideIn(Edge::Right, true); break;
    case InAnim::MoveUp_Roz: slideIn(Edge::Up, true); break;
    case InAnim::MoveDown_Roz: slideIn(Edge::Down, true); break;
  }
}

void DialogAnim::ShowOutAnim(std::function<void()> onCompleted) {
  RectTransform* panel = main.Get();
  if (!panel) return;
  Engine::Transform& t = panel->transform();
  const Ease ease = outOption.ease;
  // Every closing animation but Scale takes its length from inTime; only the
  // spin of the sliding ones uses outTime.
  auto slideOut = [&](Edge edge, bool spin) {
    if (spin) {
      t.SetLocalEulerAngles(Vec3{});
      RealTime(Tweens::LocalRotate(t, kTurned, outTime), ease);
    }
    // Starts the slide from rest, wherever the panel stands now.
    panel->SetAnchoredPosition(m_startingRect);
    Carry(RealTime(Tweens::AnchorMove(*panel, OffScreen(edge), inTime), ease), onCompleted);
  };
  switch (outOption.anim) {
    case OutAnim::Scale:
      // Unlike the other closings, this one starts from the panel's current state: nothing is
      // reset first.
      Carry(RealTime(Tweens::Scale(t, 0, outTime), ease), onCompleted);
      break;
    case OutAnim::ScaleRoz:
      t.SetLocalEulerAngles(Vec3{});
      RealTime(Tweens::LocalRotate(t, kTurned, inTime), ease);
      Carry(RealTime(Tweens::Scale(t, 0, inTime), ease), onCompleted);
      break;
    case OutAnim::MoveLeft: slideOut(Edge::Left, false); break;
    case OutAnim::MoveRight: slideOut(Edge::Right, false); break;
    case OutAnim::MoveUp: slideOut(Edge::Up, false); break;
    case OutAnim::MoveDown: slideOut(Edge::Down, false); break;
    case OutAnim::MoveLeft_Roz: slideOut(Edge::Left, true); break;
    case OutAnim::MoveRight_Roz: slideOut(Edge::Right, true); break;
    case OutAnim::MoveUp_Roz: slideOut(Edge::Up, true); break;
    case OutAnim::MoveDown_Roz: slideOut(Edge::Down, true); break;
  }
}

}  // namespace Tavrin::Panekit
