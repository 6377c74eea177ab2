#pragma once
// Animates a dialog's main panel as the dialog opens and closes: a scale from
// or to nothing, a slide from or to one edge of the dialog's area, or either
// with half a turn of spin. Runs in real time, so it plays while the game is
// paused. Destroying the dialog kills the running tweens without completing
// them, so a completion callback never runs for a dialog that is gone.
#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/tween/Ease.h"

namespace Tavrin::Engine {
class RectTransform;
}

namespace Tavrin::Panekit {

enum class InAnim {
  Scale = 0,
  ScaleRoz = 1,
  MoveLeft = 2,
  MoveRight = 3,
  MoveUp = 4,
  MoveDown = 5,
  MoveLeft_Roz = 6,
  MoveRight_Roz = 7,
  MoveUp_Roz = 8,
  MoveDown_Roz = 9,
};

// The same names and values as InAnim.
enum class OutAnim {
  Scale = 0,
  ScaleRoz = 1,
  MoveLeft = 2,
  MoveRight = 3,
  MoveUp = 4,
  MoveDown = 5,
  MoveLeft_Roz = 6,
  MoveRight_Roz = 7,
  MoveUp_Roz = 8,
  MoveDown_Roz = 9,
};

struct InOpt {
  InAnim anim = InAnim::Scale;
  Engine::Ease ease = Engine::Ease::OutBack;
};

struct OutOpt {
  OutAnim anim = OutAnim::Scale;
  Engine::Ease ease = Engine::Ease::InBack;
};

class DialogAnim : public Engine::Component {
 public:
  static constexpr float kHalfTurn = 180;

  // The panel; when unset at creation, the first child of the dialog's first child.
  Engine::Ref<Engine::RectTransform> main;
  InOpt inOption;
  OutOpt outOption;
  float inTime = 0.3f;
  float outTime = 0.3f;

  // Plays the opening (closing) animation; onCompleted runs when the tween
  // carrying it completes. Without a panel nothing plays and nothing is called.
  void ShowInAnim(std::function<void()> onCompleted);
  void ShowOutAnim(std::function<void()> onCompleted);

  // The panel's resting place and the distance that puts it off screen, both
  // recorded at creation.
  Engine::Vec2 startingRect() const { return m_startingRect; }
  Engine::Vec2 rootSize() const { return m_rootSize; }

  void Awake() override;
  void OnDestroy() override;

 private:
  enum class Edge { Left, Right, Up, Down };
  Engine::Vec2 OffScreen(Edge edge) const;

  Engine::Vec2 m_startingRect;
  Engine::Vec2 m_rootSize;
};

}  // namespace Tavrin::Panekit

namespace Tavrin::Engine {

template <>
struct EnumNames<Panekit::InAnim> {
  using E = Panekit::InAnim;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::Scale, "Scale"},
      {E::ScaleRoz, "ScaleRoz"},
      {E::MoveLeft, "MoveLeft"},
      {E::MoveRight, "MoveRight"},
      {E::MoveUp, "MoveUp"},
      {E::MoveDown, "MoveDown"},
      {E::MoveLeft_Roz, "MoveLeft_Roz"},
      {E::MoveRight_Roz, "MoveRight_Roz"},
      {E::MoveUp_Roz, "MoveUp_Roz"},
      {E::MoveDown_Roz, "MoveDown_Roz"},
  });
};

template <>
struct EnumNames<Panekit::OutAnim> {
  using E = Panekit::OutAnim;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::Scale, "Scale"},
      {E::ScaleRoz, "ScaleRoz"},
      {E::MoveLeft, "MoveLeft"},
      {E::MoveRight, "MoveRight"},
      {E::MoveUp, "MoveUp"},
      {E::MoveDown, "MoveDown"},
      {E::MoveLeft_Roz, "MoveLeft_Roz"},
      {E::MoveRight_Roz, "MoveRight_Roz"},
      {E::MoveUp_Roz, "MoveUp_Roz"},
      {E::MoveDown_Roz, "MoveDown_Roz"},
  });
};

}  // namespace Tavrin::Engine
