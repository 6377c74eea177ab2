/*
 * Queues scene loads by name and performs them when ProcessLoads runs: first the asynchronous ones
 * that have waited out their frames and may activate, then the plain requests in the order they
 * were made. Both end in Perform, which for a single load tears down the roots not kept, then runs
 * the builder with the world's buildingScene set to the new handle, so that root objects it
 * creates carry that handle, and last tells the listeners.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <cassert>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Tavrin::Engine {
namespace {
SceneManager* g_current = nullptr;
}

SceneManager::SceneManager() { g_current = this; }

SceneManager& SceneManager::Current() {
  assert(g_current && "no SceneManager: create an Application first");
  return *g_current;
}

void SceneManager::Register(std::string name, std::function<void()> builder) {
  m_builders.Register(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const { return m_builders.Find(name) != nullptr; }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!m_builders.Find(name)) {
    Log::Error("Scene '", name, "' couldn't be loaded: no scene of that name is registered");
    return;
  }
  m_requests.push_back({std::string(name), mode});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  op->m_scene = std::string(name);
  op->m_mode = mode;
  if (!m_builders.Find(name)) {
    Log::Error("Scene '", name, "' couldn't be loaded: no scene of that name is registered");
    op->m_done = true;
    return op;
  }
  m_async.push_back(op);
  return op;
}

void SceneManager::ProcessLoads() {
  for (size_t i = 0; i < m_async.size();) {
    auto op = m_async[i];
    ++op->m_frames;
    // With six frames to wait, the third shows 0.45 and the sixth 0.9. It stays there while
    // activation is held back; 1 comes only after the scene is built.
    op->m_progress = std::min(0.9f, 0.9f * static_cast<float>(op->m_frames) / kAsyncLoadFrames);
    if (op->m_frames >= kAsyncLoadFrames && op->allowSceneActivation) {
      // Erased before Perform, whose builder or listeners may append to m_async. The next entry
      // slides into place i, so i does not advance here.
      m_async.erase(m_async.begin() + static_cast<std::ptrdiff_t>(i));
      Perform(op->m_scene, op->m_mode);
      op->m_progress = 1;
      op->m_done = true;
    } else {
      ++i;
    }
  }
  // Loads requested by the listeners of a load run in the next frame.
  std::vector<Request> due;
  due.swap(m_requests);
  for (const auto& r : due) Perform(r.name, r.mode);
}

void SceneManager::Perform(const std::string& name, LoadSceneMode mode) {
  // Held for the whole load: the builder, or what it destroys, may register scenes.
  const auto builder = m_builders.Find(name);
  if (!builder) return;
  World& world = World::Current();
  if (mode == LoadSceneMode::Single) {
    // Flushed before the roots are gathered: it frees objects, and a pointer taken earlier could
    // dangle.
    world.FlushDestroyed();
    std::vector<SceneObject*> roots;
    world.GetRoots(roots);
    std::erase_if(roots, [](const SceneObject* r) { return r->sceneHandle() == kKeptSceneHandle; });
    world.DestroyNow(roots);
    m_loaded.clear();
  }
  Scene scene{m_nextHandle++, name};
  m_loaded.push_back(scene);
  if (mode == LoadSceneMode::Single || !m_active.IsValid()) m_active = scene;
  world.buildingScene = scene.handle;
  (*builder)();
  world.buildingScene = m_active.handle;
  sceneLoaded.Invoke(scene, mode);
}

}  // namespace Tavrin::Engine
