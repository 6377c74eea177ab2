#include "app/Game.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/AutoplayBot.h"
#include "app/DemoScene.h"
#include "app/LevelReport.h"
#include "app/LevelSummary.h"
#include "app/StoreLocation.h"
#include "app/WindowEvents.h"
#include "content/GameScenes.h"
#include "data/DataGroup.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "flow/GameScene.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/physics/Physics2D.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/time/FramePacer.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPainter.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// A headless run told to play a level or a game time still ends: 20 minutes of play.
constexpr long long kLongestHeadlessFrames = 20 * 60 * 60;
constexpr Color kBackground = Color::Hex(0x1B2838);

int AddConsoleSink(bool verbose) {
  return Log::AddSink(verbose ? LogLevel::Info : LogLevel::Warning, [](LogLevel level, const std::string& line) {
    std::fprintf(stderr, "[%s] %s\n", std::string(LogLevelName(level)).c_str(), line.c_str());
  });
}

// Without --frames: 600 frames, unless a game time or a level says when to
// stop; the longest play is per level.
long long HeadlessFrames(const CommandLine& options) {
  if (options.frames >= 0) return options.frames;
  return options.seconds > 0 || options.level > 0 ? kLongestHeadlessFrames * std::max(1, options.levels) : 600;
}

bool TimeIsUp(const CommandLine& options) { return options.seconds > 0 && Time::time() >= options.seconds; }

// With --levels the bot plays on through the level-end dialogs: each attempt's
// line is taken when the bot stands before the dialog that leads on (the
// bonus claimed), and the bot is let through it until K lines are out. A
// loss is tried again; the main screen after the last level ends the run,
// unless --replay has the bot start the campaign again.
int RunHeadless(Application& app, const CommandLine& options, uint64_t seed) {
  // Drawn at half the screen's size, as a window shows the default layout.
  const int outputWidth = Screen::width() / 2, outputHeight = Screen::height() / 2;
  NullRenderer headless(outputWidth, outputHeight);
  RenderService render(app, headless);
  ScriptedInputBackend scripted;  // no input, or the bot's finger with --autoplay
  InputService input(app, scripted);
  EventSystem events(app);  // after the input service: it reads the frame's pointer
  UiPainter ui(render, TextureStore::Main());
  NullAudioBackend muted(NullAudioBackend::History::Dropped);
  AudioService audio(app, muted);
  render.noCameraColor = kBackground;
  // The bot's device clock keeps step with game time from the run's start, so
  // a booster lasts its seconds of play and a seed replays the same run. A
  // whole-second start keeps the clock's rounding the same from run to run.
  if (options.autoplay) {
    const double clockStart = std::floor(WallClock::LocalSeconds());
    WallClock::SetOverride([clockStart] { return clockStart + Time::unscaledTime(); });
  }
  // Each gameplay scene gets a report of its level's course on standard output,
  // and with --autoplay the bot and the figures of its one-line summary.
  Ref<LevelReport> report;
  Ref<LevelSummary> summary;
  Ref<AutoplayBot> bot;
  bool campaignOver = false;
  std::optional<long long> lastLineCoins;
  const auto reportLevel = app.scenes().sceneLoaded.Add([&](const Scene& scene, LoadSceneMode) {
    const bool menu = scene.name == EnumName(GameScene::Menu);
    // Back on the main screen after the last level, nothing is left to play.
    const DataGroup* catalogue = DataGroup::Ins();
    if (menu && options.levels > 0 && !options.replay && catalogue && catalogue->IsMaxGameLevel()) campaignOver = true;
    // A bot that shops between levels walks the main screen too.
    if (menu && options.levels > 0 && HabitsOf(options.bot).upgrades)
      bot = SceneObject::Create("Autoplay Bot")->AddComponent<AutoplayBot>(scripted, HabitsOf(options.bot), true);
    if (scene.name != EnumName(GameScene::Gameplay)) return;
    report = SceneObject::Create("Level Report")->AddComponent<LevelReport>([](const std::string& line) {
      std::printf("%s\n", line.c_str());
    });
    if (!options.autoplay) return;
    summary = report->gameObject().AddComponent<LevelSummary>(std::string(ProfileName(options.bot)), seed);
    // What was spent since the last line (between levels) counts in this one.
    if (lastLineCoins) summary->OpenWith(*lastLineCoins);
    bot = SceneObject::Create("Autoplay Bot")
              ->AddComponent<AutoplayBot>(scripted, HabitsOf(options.bot), options.levels > 0);
  });
  const long long frames = HeadlessFrames(options);
  const int linesWanted = std::max(1, options.levels);
  int linesOut = 0;
  auto takeLine = [&] {
    std::printf("%s\n", summary->TakeLine().c_str());
    lastLineCoins = summary->coins();
    ++linesOut;
  };
  long long ran = 0;
  while (ran < frames && !app.quitRequested() && !TimeIsUp(options)) {
    app.Tick(kHeadlessFrame);
    ++ran;
    LevelSummary* level = summary.Get();
    if (level && level->decided() && !level->taken()) {
      if (options.levels == 0) {
        takeLine();
      } else if (AutoplayBot* player = bot.Get(); player && player->atLevelEnd()) {
        takeLine();
        if (linesOut < linesWanted) player->GoOn();
      }
    }
    // A game time asked for is played out, past the outcome: the picture of
    // that moment shows what follows it.
    const bool done = options.levels > 0 ? linesOut >= linesWanted || campaignOver : report && report->decided();
    if (options.level > 0 && options.seconds <= 0 && done) break;
  }
  char stopped[96];
  std::snprintf(stopped, sizeof stopped, "headless run stopped after %lld frames, at %.2f s of game time", ran,
                static_cast<double>(Time::time()));
  Log::Info(stopped);
  app.scenes().sceneLoaded.Remove(reportLevel);
  // An outcome whose dialogs the run stopped in still has its line.
  if (LevelSummary* level = summary.Get(); level && level->decided() && !level->taken()) takeLine();
  app.NotifyQuit();
  WallClock::ClearOverride();
  if (options.screenshot.empty()) return 0;
  auto offscreen = SdlRenderer::Offscreen(outputWidth, outputHeight, TextureStore::Main());
  return offscreen && render.SaveScreenshot(*offscreen, options.screenshot) ? 0 : 1;
}

// The display's refresh rate when presenting waits for it, else 0.
int VsyncRate(SDL_Window* window, SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_PRESENTVSYNC)) return 0;
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

// The display's dots per inch in the renderer's pixels (a high-density
// window has more of them than points); 160 when SDL cannot tell.
float DisplayDpi(SDL_Window* window, int outputWidth) {
  constexpr float kUnknownDpi = 160;
  float dpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0)) return kUnknownDpi;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return width > 0 && outputWidth > 0 ? dpi * static_cast<float>(outputWidth) / static_cast<float>(width) : dpi;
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
  auto renderer = window ? SdlRenderer::ForWindow(window, TextureStore::Main(), SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::printf("plumeward: cannot open a window (%s). Use --headless to run without one.\n", SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
  }
  RenderService render(app, *renderer);
  render.noCameraColor = kBackground;
  SdlInputBackend sdlInput(window);
  InputService input(app, sdlInput);
  EventSystem events(app);  // after the input service: it reads the frame's pointer
  UiPainter ui(render, TextureStore::Main());
  auto audioBackend = OpenAudioBackend();
  AudioService audio(app, *audioBackend);
  SteadyPacingClock clock;
  FramePacer pacer(clock);
  pacer.SetVsyncRate(VsyncRate(window, renderer->sdlRenderer()));
  Screen::SetDpi(DisplayDpi(window, renderer->outputWidth()));
  long long frame = 0;
  bool running = true;
  while (running && !app.quitRequested() && (options.frames < 0 || frame < options.frames) && !TimeIsUp(options)) {
    SDL_Event e;
    // In the background the loop sleeps until something happens.
    for (int got = pacer.inBackground() ? SDL_WaitEvent(&e) : SDL_PollEvent(&e); got; got = SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      ApplyWindowEvent(e, app, pacer);
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
        pacer.SetVsyncRate(VsyncRate(window, renderer->sdlRenderer()));
        Screen::SetDpi(DisplayDpi(window, renderer->outputWidth()));
      }
      if (e.type == SDL_RENDER_DEVICE_RESET) renderer->ReleaseTextures();
      sdlInput.Feed(e);
    }
    if (!running || pacer.inBackground()) continue;
    Screen::SetSize(renderer->outputWidth(), renderer->outputHeight());
    app.Tick(pacer.BeginFrame(Time::targetFrameRate()));
    ++frame;
  }
  app.NotifyQuit();
  // The last frame is drawn again, unpresented, and read back from the window.
  int code = options.screenshot.empty() || render.SaveScreenshot(options.screenshot) ? 0 : 1;
  renderer.reset();
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return code;
}

}  // namespace

int RunGame(const CommandLine& options) {
  int sink = AddConsoleSink(options.verbose);
  // A bad data file stops the game before anything is read from or written to the player's store.
  std::string assetError;
  const std::unique_ptr<GameCatalogue> catalogue = GameCatalogue::Load(AssetDataDirectory(), assetError);
  if (!catalogue) {
    Log::Error("cannot start: the data in ", AssetDataDirectory().string(), " is not valid:\n", assetError);
    Log::RemoveSink(sink);
    return 1;
  }
  const int levelCount = static_cast<int>(catalogue->levels.waveControllers.size());
  if (options.level > levelCount) {
    std::fprintf(stderr, "%s\n", LevelOutOfRange(options.level, levelCount).c_str());
    Log::RemoveSink(sink);
    return 2;
  }
  const uint64_t seed = options.seed.value_or(
      static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count()));
  Random::InitState(seed);
  PlayerPrefs::SetStore(OpenPreferenceStore(GameStoreLocation(options)));
  int code;
  {
    Application app;
    TweenService tweens(app);
    StateMachineService machines(app);
    Physics2D physics(app);
    if (options.screenWidth > 0)
      Screen::SetSize(options.screenWidth, options.screenHeight);
    else
      Screen::SetSize(kWindowWidth * 2, kWindowHeight * 2);
    // Made before the first scene, where the game's ads find it (AdNetwork::Current).
    std::optional<Ads::SimulatedAdNetwork> ads;
    if (const AdsMode mode = options.ads; mode == AdsMode::On || mode == AdsMode::Fail ||
                                          (mode == AdsMode::Default && !options.headless)) {
      ads.emplace(app);
      ads->settings.failEveryLoad = mode == AdsMode::Fail;
    }
    if (options.demo) {
      RegisterDemoScene(app.scenes(), catalogue->dialogs);
      app.scenes().LoadScene(kDemoScene);
    } else {
      const GameScene first = options.scene == "Gameplay" ? GameScene::Gameplay : GameScene::Menu;
      RegisterGameScenes(app.scenes(), *catalogue, options.drillEvery, options.level, first);
      app.scenes().LoadScene(EnumName(GameScene::Loading));
    }
    // With --verbose, each screen as it comes.
    const auto tellScene = app.scenes().sceneLoaded.Add(
        [](const Scene& scene, LoadSceneMode) { Log::Info("scene ", scene.name, " loaded"); });
    code = options.headless ? RunHeadless(app, options, seed) : RunWindowed(app, options);
    app.scenes().sceneLoaded.Remove(tellScene);
  }
  PlayerPrefs::SetStore(nullptr);
  SDL_Quit();
  Log::RemoveSink(sink);
  return code;
}

}  // namespace Tavrin::Plumeward
