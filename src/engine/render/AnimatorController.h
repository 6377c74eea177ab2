#pragma once
// The authored side of an animator: layers of named states, each playing a clip,
// and trigger transitions between them. Shared by every animator that uses it.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Tavrin::Engine {

struct AnimationEvent {
  float time = 0;          // seconds into the clip, 0..length
  std::string function;    // method called by name on the animator's object
};

struct AnimationClip {
  std::string name;
  float length = 1;        // seconds
  bool loop = true;
  std::vector<AnimationEvent> events;
  // Sprites shown in turn, each for an equal share of the clip; empty for none.
  std::vector<std::shared_ptr<const Sprite>> frames;

  // Index into `frames` shown at `time` seconds into the clip; -1 without frames.
  int FrameIndexAt(float time) const {
    if (frames.empty()) return -1;
    int n = static_cast<int>(frames.size());
    if (length <= 0) return 0;
    return std::clamp(static_cast<int>(time / length * static_cast<float>(n)), 0, n - 1);
  }
};

struct AnimatorState {
  std::string name;
  std::string clip;        // name of a clip of the controller; empty for none
  float speed = 1;
  std::string next;        // state entered when a non-looping clip ends; empty to hold
};

// A trigger moves the layer from `from` (empty: any state) to `to`.
struct AnimatorTransition {
  std::string trigger;
  std::string from;
  std::string to;
};

struct AnimatorLayer {
  std::string name = "Base Layer";
  std::vector<AnimatorState> states;  // the first is the default state
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorLayer> layers;
  std::vector<AnimationClip> animationClips;

  const AnimationClip* FindClip(std::string_view name) const {
    for (const auto& c : animationClips)
      if (c.name == name) return &c;
    return nullptr;
  }
};

}  // namespace Tavrin::Engine
