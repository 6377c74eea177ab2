/*
 * Plays sprite clips on one or more layers, each running its own state of the controller. Update
 * first lets pending triggers change states, then has Advance move each layer's time, send the
 * events that fall due through FireEvents, and loop the clip or enter the next state; ShowFrame
 * puts the resulting frame on the sprite target. Event handlers may call back into the animator,
 * so Enter stamps every entry with a new number, and FireEvents stops when the number it started
 * with is gone.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Tavrin::Engine {
namespace {

// More passes than this in one frame means clips far shorter than a frame;
// the rest of the frame's time is dropped rather than spinning.
constexpr int kMaxPassesPerFrame = 256;

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  m_controller = std::move(controller);
  // Sized before Enter, which indexes it. A null controller leaves no layers, so the loops over
  // layers do nothing.
  m_layers.assign(m_controller ? m_controller->layers.size() : 0, LayerRun{});
  for (int l = 0; l < layerCount(); ++l) Enter(l, 0);
  m_triggers.clear();
}

void Animator::OnEnable() {
  // The first enable keeps whatever state the layers are in; later ones restart each layer at
  // state 0 and drop pending triggers.
  if (!m_enabledBefore) {
    m_enabledBefore = true;
    return;
  }
  for (int l = 0; l < layerCount(); ++l) Enter(l, 0);
  m_triggers.clear();
}

void Animator::SetSpriteTarget(SpriteRenderer* target) {
  m_spriteTarget = target;
  m_spriteTargetSet = target != nullptr;
  // Forgets the shown frame, so the next ShowFrame sets the sprite on the new target even when the
  // frame index is the same.
  for (auto& run : m_layers) run.frame = -1;
}

SpriteRenderer* Animator::SpriteTarget() {
  // A lookup that finds nothing is repeated on the next call. Once a target was set explicitly
  // there is no lookup, even if that reference has become empty.
  if (!m_spriteTargetSet && !m_spriteTarget) m_spriteTarget = GetComponent<SpriteRenderer>();
  return m_spriteTarget.Get();
}

int Animator::layerCount() const { return static_cast<int>(m_layers.size()); }

const AnimatorState* Animator::State(int layer, int index) const {
  if (!m_controller || layer < 0 || layer >= layerCount()) return nullptr;
  const auto& states = m_controller->layers[static_cast<size_t>(layer)].states;
  return index >= 0 && index < static_cast<int>(states.size()) ? &states[static_cast<size_t>(index)] : nullptr;
}

int Animator::FindState(int layer, std::string_view name) const {
  if (!m_controller || layer < 0 || layer >= layerCount()) return -1;
  const auto& states = m_controller->layers[static_cast<size_t>(layer)].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Animator::HasState(int layer, std::string_view stateName) const { return FindState(layer, stateName) >= 0; }

std::string_view Animator::GetCurrentStateName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const AnimatorState* s = State(layer, m_layers[static_cast<size_t>(layer)].state);
  return s ? std::string_view(s->name) : std::string_view{};
}

float Animator::GetCurrentStateTime(int layer) const {
  return layer >= 0 && layer < layerCount() ? m_layers[static_cast<size_t>(layer)].time : 0;
}

float Animator::GetCurrentClipLength(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0;
  const AnimatorState* s = State(layer, m_layers[static_cast<size_t>(layer)].state);
  const AnimationClip* clip = s ? m_controller->FindClip(s->clip) : nullptr;
  return clip ? clip->length : 0;
}

float Animator::GetCurrentNormalizedTime(int layer) const {
  float length = GetCurrentClipLength(layer);
  if (length <= 0) return 0;
  const LayerRun& run = m_layers[static_cast<size_t>(layer)];
  // Two finished loops and 0.25 into a clip of length 0.5 give 2.5. A clip held at its end without
  // looping gives 1.
  return static_cast<float>(run.loops) + run.time / length;
}

void Animator::Enter(int layer, int state) {
  // Marked fresh so that events at time 0 fire, and with frame -1 so that the sprite is set. The
  // counter is shared by the layers, so re-entering the same state also changes the entry number.
  m_layers[static_cast<size_t>(layer)] = {state, 0, 0, true, ++m_entries, -1};
  ShowFrame(layer);
}

void Animator::Play(std::string_view stateName, int layer) {
  // With a negative layer, the first layer that has the state plays it and the others are left
  // alone.
  if (layer < 0) {
    for (int l = 0; l < layerCount(); ++l)
      if (int s = FindState(l, stateName); s >= 0) return Enter(l, s);
  } else if (int s = FindState(layer, stateName); s >= 0) {
    return Enter(layer, s);
  }
  Log::Warning("Animator on '", gameObject().name(), "': no state '", stateName, "' to play");
}

void Animator::SetTrigger(std::string_view trigger) {
  if (std::find(m_triggers.begin(), m_triggers.end(), trigger) == m_triggers.end())
    m_triggers.emplace_back(trigger);
  // Tried at once, so a matching transition is taken within this call; a trigger that nothing
  // accepts stays pending for later updates.
  ConsumeTriggers();
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(m_triggers, std::string(trigger)); }

void Animator::ConsumeTriggers() {
  if (!m_controller || m_triggers.empty()) return;
  for (int l = 0; l < layerCount(); ++l) {
    const auto& layer = m_controller->layers[static_cast<size_t>(l)];
    std::string_view current = GetCurrentStateName(l);
    for (const auto& t : layer.transitions) {
      auto it = std::find(m_triggers.begin(), m_triggers.end(), t.trigger);
      // An empty from accepts any current state. The first match in list order wins.
      if (it == m_triggers.end() || (!t.from.empty() && t.from != current)) continue;
      if (int s = FindState(l, t.to); s >= 0) {
        // The trigger is used up here, so if layers 0 and 1 both wait for it, only layer 0 moves.
        // The break is needed because current now names the state just left; it also limits a
        // layer to one transition per call.
        m_triggers.erase(it);
        Enter(l, s);
        break;
      }
    }
  }
}

bool Animator::FireEvents(int layer, const AnimationClip& clip, float from, float to, bool includeFrom) {
  // The start is excluded so that an event on a frame boundary fires once: at 0.1, it is due in
  // the step from 0 to 0.1 but not in the one from 0.1 to 0.2. includeFrom adds the start for the
  // first step of a pass, or events at time 0 would be missed.
  const auto isDue = [&](const AnimationEvent& e) { return (e.time > from || (includeFrom && e.time == from)) && e.time <= to; };
  const unsigned entry = m_layers[static_cast<size_t>(layer)].entry;
  // The due events in time order, ties in list order, found one at a time so
  // that a frame with events allocates nothing.
  const AnimationEvent* last = nullptr;
  size_t lastIndex = 0;
  for (;;) {
    const AnimationEvent* e = nullptr;
    size_t index = 0;
    for (size_t i = 0; i < clip.events.size(); ++i) {
      const AnimationEvent& candidate = clip.events[i];
      if (!isDue(candidate)) continue;
      // Skips what was already sent. Events listed with times 0.2, 0.1, 0.2 go out as index 1,
      // then 0, then 2.
      if (last && (candidate.time < last->time || (candidate.time == last->time && i <= lastIndex))) continue;
      if (!e || candidate.time < e->time) e = &candidate, index = i;
    }
    if (!e) break;
    last = e;
    lastIndex = index;
    // Handlers see the clip at their event's time, and a handler that stops the
    // animator leaves it there, so the events after it are still ahead.
    m_layers[static_cast<size_t>(layer)].time = e->time;
    // An unanswered function name is logged once, so a looping clip does not repeat the warning.
    if (!SendMessage(e->function) &&
        std::find(m_unansweredLogged.begin(), m_unansweredLogged.end(), e->function) == m_unansweredLogged.end()) {
      m_unansweredLogged.push_back(e->function);
      Log::Warning("AnimationEvent '", e->function, "' on clip '", clip.name, "' of '", gameObject().name(),
                   "' has no receiver");
    }
    // A handler may have disabled the animator, changed this layer's state or set a controller
    // with fewer layers, so the layer is checked before it is used as an index. False tells
    // Advance to leave the layer as the handler left it.
    if (!isActiveAndEnabled() || layer >= layerCount() || m_layers[static_cast<size_t>(layer)].entry != entry)
      return false;
  }
  m_layers[static_cast<size_t>(layer)].time = to;
  return true;
}

bool Animator::Advance(int layer, float dt) {
  // A paused or negative step moves nothing and fires no events.
  if (dt <= 0) return true;
  // dt is animator time; each state plays it at its own speed.
  for (int pass = 0; pass < kMaxPassesPerFrame && (dt > 0 || m_layers[static_cast<size_t>(layer)].fresh); ++pass) {
    LayerRun& run = m_layers[static_cast<size_t>(layer)];
    const AnimatorState* s = State(layer, run.state);
    // A speed of 0 or less holds the state, and keeps the division by speed below valid.
    if (!s || s->speed <= 0) break;
    const AnimationClip* clip = m_controller->FindClip(s->clip);
    const float from = run.time, step = dt * s->speed;
    const bool startsPass = run.fresh;
    run.fresh = false;
    // A state without a clip has no end: its time only grows and its next state is not followed.
    if (!clip) {
      run.time += step;
      break;
    }
    const float length = std::max(clip->length, 0.0f);
    if (from + step < length) {
      run.time = from + step;
      if (!FireEvents(layer, *clip, from, run.time, startsPass)) return false;
      break;
    }
    run.time = length;
    if (!FireEvents(layer, *clip, from, length, startsPass)) return false;
    // Time past the end goes on: into the next pass of a loop, or into the next state.
    dt = (from + step - length) / s->speed;
    // From 0.4 in a clip of length 0.5, a dt of 0.3 at speed 2 steps 0.6 and overshoots by 0.5,
    // which leaves 0.25 of dt. A looping clip of zero length would use up no time, so it is
    // treated as finished.
    if (clip->loop && length > 0) {
      LayerRun& again = m_layers[static_cast<size_t>(layer)];
      again.time = 0;
      ++again.loops;
      // Lets events at time 0 fire again; the loop condition grants a fresh pass even when dt has
      // come out at exactly 0.
      again.fresh = true;
      continue;
    }
    int next = s->next.empty() ? -1 : FindState(layer, s->next);
    // Time stays at the clip's length, so later frames span an empty interval and do not repeat
    // the last events.
    if (next < 0) break;  // held at the end
    Enter(layer, next);
  }
  ShowFrame(layer);
  return true;
}

void Animator::ShowFrame(int layer) {
  LayerRun& run = m_layers[static_cast<size_t>(layer)];
  const AnimatorState* s = State(layer, run.state);
  const AnimationClip* clip = s ? m_controller->FindClip(s->clip) : nullptr;
  int frame = clip ? clip->FrameIndexAt(run.time) : -1;
  // Without a frame to show, the previous sprite stays.
  if (frame < 0 || frame == run.frame) return;
  if (SpriteRenderer* target = SpriteTarget()) {
    target->SetSprite(clip->frames[static_cast<size_t>(frame)]);
    // Recorded only once a target took the sprite, so a target that appears later still gets the
    // current frame.
    run.frame = frame;
  }
}

void Animator::Update() {
  if (!m_controller) return;
  // Runs before time moves, because a layer may since have reached a state that accepts a trigger
  // left pending.
  ConsumeTriggers();
  float dt = (updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
  // An event may replace the controller; keep this one alive until the pass ends.
  std::shared_ptr<const AnimatorController> playing = m_controller;
  // A handler that only switches its layer's state ends that layer's step for this frame, and the
  // other layers still advance. Disabling the animator or replacing the controller ends the whole
  // update.
  for (int l = 0; l < layerCount(); ++l)
    if (!Advance(l, dt) && (!isActiveAndEnabled() || m_controller != playing)) return;
}

}  // namespace Tavrin::Engine
