#pragma once
// Frame time. Game (scaled) time stops while timeScale is 0; real time does not.
#include <cstdint>

namespace Tavrin::Engine {

struct TimeState {
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
  double time = 0, unscaledTime = 0, fixedTime = 0;
  long long frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
  float frameDelta = 0;
  float fixedStepFraction = 0;
};

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  static float deltaTime() { return s.deltaTime; }
  static float unscaledDeltaTime() { return s.unscaledDeltaTime; }
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static float timeScale() { return s.timeScale; }
  static void SetTimeScale(float scale) { s.timeScale = scale < 0 ? 0 : scale; }
  static double time() { return s.time; }
  static double unscaledTime() { return s.unscaledTime; }
  static double fixedTime() { return s.fixedTime; }
  static long long frameCount() { return s.frameCount; }
  // Frames per second the device loop paces to (FramePacer.h); 0 or less: the
  // display's rate. Headless runs step as fast as they can whatever it says.
  static int targetFrameRate() { return s.targetFrameRate; }
  static void SetTargetFrameRate(int fps) { s.targetFrameRate = fps; }
  // How far the frame is into the next fixed step, 0..1: game time left over
  // after this frame's fixed steps, over the fixed step. Rendering blends by it.
  static float fixedStepFraction() { return s.fixedStepFraction; }
  // True while fixed steps run, so deltaTime reads the fixed step there.
  static bool inFixedTimeStep() { return s.inFixedStep; }

 private:
  friend class Application;
  static inline TimeState s{};
};

}  // namespace Tavrin::Engine
