#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace Tavrin::Engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  m_controller = std::move(controller);
  m_layers.assign(m_controller ? m_controller->layers.size() : 0, LayerRun{});
  m_triggers.clear();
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

void Animator::Enter(int layer, int state) {
  m_layers[static_cast<size_t>(layer)] = {state, 0};
}

void Animator::Play(std::string_view stateName, int layer) {
  if (layer < 0) {
    for (int l = 0; l < layerCount(); ++l)
      if (int s = FindState(l, stateName); s >= 0) return Enter(l, s);
    return;
  }
  if (int s = FindState(layer, stateName); s >= 0) Enter(layer, s);
}

void Animator::SetTrigger(std::string_view trigger) {
  if (std::find(m_triggers.begin(), m_triggers.end(), trigger) == m_triggers.end())
    m_triggers.emplace_back(trigger);
  ConsumeTriggers();
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(m_triggers, std::string(trigger)); }

void Animator::ConsumeTriggers() {
  if (!m_controller) return;
  for (int l = 0; l < layerCount(); ++l) {
    const auto& layer = m_controller->layers[static_cast<size_t>(l)];
    std::string_view current = GetCurrentStateName(l);
    for (const auto& t : layer.transitions) {
      auto it = std::find(m_triggers.begin(), m_triggers.end(), t.trigger);
      if (it == m_triggers.end() || (!t.from.empty() && t.from != current)) continue;
      if (int s = FindState(l, t.to); s >= 0) {
        Enter(l, s);
        m_triggers.erase(it);
        break;
      }
    }
  }
}

void Animator::Advance(int layer, float dt) {
  auto& run = m_layers[static_cast<size_t>(layer)];
  const AnimatorState* s = State(layer, run.state);
  if (!s) return;
  run.time += dt * s->speed;
  const AnimationClip* clip = m_controller->FindClip(s->clip);
  if (!clip || clip->loop || run.time < clip->length) return;
  if (int next = s->next.empty() ? -1 : FindState(layer, s->next); next >= 0)
    Enter(layer, next);
  else
    run.time = clip->length;
}

void Animator::Update() {
  for (int l = 0; l < layerCount(); ++l) Advance(l, Time::deltaTime() * speed);
}

}  // namespace Tavrin::Engine
