#pragma once
// Plays the states of an AnimatorController, one current state per layer.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace Tavrin::Engine {

class Animator : public Component {
 public:
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* runtimeAnimatorController() const { return m_controller.get(); }

  float speed = 1;

  int layerCount() const;
  bool HasState(int layer, std::string_view stateName) const;
  // Empty when the layer does not exist.
  std::string_view GetCurrentStateName(int layer) const;
  bool IsInState(int layer, std::string_view stateName) const { return GetCurrentStateName(layer) == stateName; }
  // Seconds into the current state, and its clip length (0 without a clip).
  float GetCurrentStateTime(int layer) const;
  float GetCurrentClipLength(int layer) const;

  // Starts the named state from its beginning; layer -1 means the first layer
  // that has such a state.
  void Play(std::string_view stateName, int layer = -1);
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);

  void Update() override;

 private:
  struct LayerRun {
    int state = 0;
    float time = 0;
  };
  const AnimatorState* State(int layer, int index) const;
  int FindState(int layer, std::string_view name) const;
  void Enter(int layer, int state);
  void ConsumeTriggers();
  void Advance(int layer, float dt);

  std::shared_ptr<const AnimatorController> m_controller;
  std::vector<LayerRun> m_layers;
  std::vector<std::string> m_triggers;
};

}  // namespace Tavrin::Engine
