#pragma once
// Scenes are builders registered by name. Loads take effect at the end of the
// frame; a single load replaces everything not kept across loads, an additive
// one adds a scene beside the loaded ones. Listeners hear of each load after
// its objects were awoken and enabled, before their Start. A builder may
// register scenes while it runs, its own name included.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handler.h"
#include "engine/core/NamedRegistry.h"

namespace Tavrin::Engine {

enum class LoadSceneMode { Single, Additive };

struct Scene {
  int handle = 0;
  std::string name;
  bool IsValid() const { return handle > 0; }
};

class AsyncOperation {
 public:
  float progress() const { return m_progress; }
  bool isDone() const { return m_done; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string m_scene;
  LoadSceneMode m_mode = LoadSceneMode::Additive;
  int m_frames = 0;
  float m_progress = 0;
  bool m_done = false;
};

class SceneManager {
 public:
  // Frames an asynchronous load takes, so a loading screen can show progress.
  static constexpr int kAsyncLoadFrames = 6;

  SceneManager();
  static SceneManager& Current();

  void Register(std::string name, std::function<void()> builder);
  bool IsRegistered(std::string_view name) const;

  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  Scene GetActiveScene() const { return m_active; }
  const std::vector<Scene>& loadedScenes() const { return m_loaded; }

  Event<const Scene&, LoadSceneMode> sceneLoaded;

  // Frame step 7: advances asynchronous loads and performs the due loads.
  void ProcessLoads();

 private:
  struct Request {
    std::string name;
    LoadSceneMode mode;
  };
  void Perform(const std::string& name, LoadSceneMode mode);

  NamedRegistry<std::function<void()>> m_builders;
  std::vector<Request> m_requests;
  std::vector<std::shared_ptr<AsyncOperation>> m_async;
  std::vector<Scene> m_loaded;
  Scene m_active;
  int m_nextHandle = 1;
};

}  // namespace Tavrin::Engine
