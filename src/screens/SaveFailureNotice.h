#pragma once
// Tells the player, once a run, that progress cannot be saved: a small line over
// the top of the screen for a few seconds. Play goes on under it (it takes no
// pointer), and the record keeps trying to save at every save point. A kept
// single instance; it only reads the player record, so it holds nothing of it.
#include <string_view>

#include "engine/core/SceneObject.h"
#include "foundation/Singleton.h"

namespace Tavrin::Plumeward {

class SaveFailureNotice : public Singleton<SaveFailureNotice> {
 public:
  static constexpr std::string_view kText = "Progress cannot be saved right now";
  static constexpr float kShowSeconds = 4.0f;  // real time: a paused game still hides it

  // Shown while the notice is up; built hidden.
  Engine::Ref<Engine::SceneObject> panel;

  void Update() override;

 private:
  enum class Phase { Waiting, Showing, Done };
  Phase m_phase = Phase::Waiting;
  float m_left = 0;
};

}  // namespace Tavrin::Plumeward
