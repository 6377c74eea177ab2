#pragma once
// Plays the states of an AnimatorController, one current state per layer.
// Each frame a layer's time advances by the frame time x `speed` x the state's
// speed. Animation events call a method by name (SendMessage) on this object
// exactly once each time the clip's time passes theirs: a frame that jumps
// over several, or a looping clip that wraps (maybe several times), fires each
// pass in time order (events of one time in the order listed), allocating
// nothing; an event at 0 fires when a pass starts. Clips with frames show them
// on the sprite target. An animator that is enabled again
// (an object back from its pool) starts over in its default states, with no
// triggers waiting.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace Tavrin::Engine {

class SpriteRenderer;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
 public:
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* runtimeAnimatorController() const { return m_controller.get(); }

  float speed = 1;
  // UnscaledTime keeps playing while the time scale is 0 (screen fades, pauses).
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Where clip frames are shown; by default (or after null) the SpriteRenderer
  // on this object.
  void SetSpriteTarget(SpriteRenderer* target);

  int layerCount() const;
  bool HasState(int layer, std::string_view stateName) const;
  // Empty when the layer does not exist.
  std::string_view GetCurrentStateName(int layer) const;
  bool IsInState(int layer, std::string_view stateName) const { return GetCurrentStateName(layer) == stateName; }
  // Seconds into the current pass of the state's clip, and the clip's length
  // (0 without a clip).
  float GetCurrentStateTime(int layer) const;
  float GetCurrentClipLength(int layer) const;
  // Whole passes completed plus the fraction of the current one (0 without a clip).
  float GetCurrentNormalizedTime(int layer) const;

  // Starts the named state from its beginning, even if it is the current one;
  // layer -1 means the first layer that has such a state. An unknown state is
  // logged and changes nothing.
  void Play(std::string_view stateName, int layer = -1);
  // A trigger waits until a transition takes it: at once, or on a later frame
  // when its layer reaches the transition's `from` state.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);

  void OnEnable() override;
  void Update() override;

 private:
  struct LayerRun {
    int state = 0;
    float time = 0;
    int loops = 0;      // passes completed
    bool fresh = true;  // the pass has not started: events at its start are due
    unsigned entry = 0; // changes with every entry into a state
    int frame = -1;     // clip frame last shown
  };
  const AnimatorState* State(int layer, int index) const;
  int FindState(int layer, std::string_view name) const;
  void Enter(int layer, int state);
  void ConsumeTriggers();
  // False when an event stopped the animator or moved the layer elsewhere.
  bool Advance(int layer, float dt);
  bool FireEvents(int layer, const AnimationClip& clip, float from, float to, bool includeFrom);
  void ShowFrame(int layer);
  SpriteRenderer* SpriteTarget();

  std::shared_ptr<const AnimatorController> m_controller;
  std::vector<LayerRun> m_layers;
  std::vector<std::string> m_triggers;
  unsigned m_entries = 0;
  bool m_enabledBefore = false;
  Ref<SpriteRenderer> m_spriteTarget;
  bool m_spriteTargetSet = false;
  std::vector<std::string> m_unansweredLogged;
};

}  // namespace Tavrin::Engine
