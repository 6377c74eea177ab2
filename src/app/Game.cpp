#include "app/Game.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/render/Screen.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr Color kBackground = Color::Hex(0x1B2838);

int AddConsoleSink(bool verbose) {
  return Log::AddSink(verbose ? LogLevel::Info : LogLevel::Warning, [](LogLevel level, const std::string& line) {
    std::fprintf(stderr, "[%s] %s\n", std::string(LogLevelName(level)).c_str(), line.c_str());
  });
}

Uint8 Byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }

bool SaveFramePng(const std::string& path, int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("screenshot: cannot create a ", width, "x", height, " surface: ", SDL_GetError());
    return false;
  }
  SDL_FillRect(surface, nullptr,
               SDL_MapRGBA(surface->format, Byte(kBackground.r), Byte(kBackground.g), Byte(kBackground.b), 255));
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::Error("screenshot: cannot write ", path, ": ", IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

int RunHeadless(Application& app, const CommandLine& options) {
  long long frames = options.frames < 0 ? 600 : options.frames;
  for (long long i = 0; i < frames && !app.quitRequested(); ++i) app.Tick(kHeadlessFrame);
  app.NotifyQuit();
  if (!options.screenshot.empty() && !SaveFramePng(options.screenshot, kWindowWidth, kWindowHeight)) return 1;
  return 0;
}

int RunWindowed(Application& app, const CommandLine& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::printf("plumeward: no display available (%s); nothing to show. Use --headless to run without one.\n",
                SDL_GetError());
    return 0;
  }
  // SDL falls back to its offscreen drivers when no display answers; a window
  // there would run unseen for ever.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "dummy" || driver == "offscreen") && !SDL_getenv("SDL_VIDEODRIVER")) {
    std::printf("plumeward: no display available; nothing to show. Use --headless to run without one.\n");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
  }
  SDL_Window* window = SDL_CreateWindow("Plumeward", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                        kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::printf("plumeward: cannot open a window (%s). Use --headless to run without one.\n", SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
  }
  auto last = std::chrono::steady_clock::now();
  long long frame = 0;
  bool running = true;
  while (running && !app.quitRequested() && (options.frames < 0 || frame < options.frames)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          app.SetPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
          app.SetPaused(false);
      }
      if (e.type == SDL_APP_WILLENTERBACKGROUND) app.SetPaused(true);
      if (e.type == SDL_APP_DIDENTERFOREGROUND) app.SetPaused(false);
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    Screen::SetSize(w, h);
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    app.Tick(dt);
    SDL_SetRenderDrawColor(renderer, Byte(kBackground.r), Byte(kBackground.g), Byte(kBackground.b), 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    ++frame;
  }
  app.NotifyQuit();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return 0;
}

}  // namespace

int RunGame(const CommandLine& options) {
  int sink = AddConsoleSink(options.verbose);
  Random::InitState(options.seed.value_or(static_cast<unsigned long long>(
      std::chrono::system_clock::now().time_since_epoch().count())));
  PlayerPrefs::SetStore(OpenPreferenceStore(options.dataDir));
  int code;
  {
    Application app;
    Screen::SetSize(kWindowWidth * 2, kWindowHeight * 2);
    code = options.headless ? RunHeadless(app, options) : RunWindowed(app, options);
  }
  PlayerPrefs::SetStore(nullptr);
  SDL_Quit();
  Log::RemoveSink(sink);
  return code;
}

}  // namespace Tavrin::Plumeward
