// Drawing a busy scene: 2,000 sprites of mixed layers, orders, sizes, turns and
// tints, from one atlas of procedural art, per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace Tavrin::Engine;

// Builds one fixed scene and times RenderService::DrawFrame over it through two backends. Scene
// fills the application and the texture store. The offscreen run then draws with SdlRenderer from
// that store and presents each frame, while the null run keeps only the work done ahead of the
// backend. Both report items as sprites placed in the scene, whether or not a frame drew them.
constexpr int kSprites = 2000;

struct Scene {
  Application app;
  TextureStore store;

  Scene(int width, int height) {
    Screen::SetSize(width, height);
    // The fixed seed repeats the same layout each run, so timings stay comparable. Adding,
    // dropping or reordering a Random call below changes the sprites that follow.
    Random::InitState(7);
    auto* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;

    SpriteAtlas atlas("bench");
    const char* layers[] = {"Background", "Default", "Gameplay", "Effect"};
    for (int k = 0; k < 8; ++k) {
      // Sides run from 48 to 104 pixels in steps of 8, so the atlas has to pack unequal images.
      Image img(48 + 8 * k, 48 + 8 * k);
      Painter p(img);
      float r = img.width() / 2.0f;
      p.FillCircle({r, r}, r - 3, Fill::Radial({r, r}, r, Color::Hex(0xFFD27F), Color::Hex(0xC0392B)));
      p.FillRoundedRect(r * 0.5f, r * 0.8f, r, r * 0.4f, 4, Color::Hex(0x2C3E50));
      p.Outline(2, Color::Black());
      atlas.Add("kind" + std::to_string(k), std::move(img));
    }
    atlas.Build(store);
    for (int i = 0; i < kSprites; ++i) {
      auto* o = SceneObject::Create("s");
      o->transform().SetLocalPosition({Random::Range(-5.5f, 5.5f), Random::Range(-9.8f, 9.8f), 0});
      // The same i % 4 picks the layer below, so the 500 turned sprites all sit in "Background".
      o->transform().SetLocalEulerAngles({0, 0, i % 4 == 0 ? Random::Range(0.0f, 360.0f) : 0.0f});
      auto* r = o->AddComponent<SpriteRenderer>();
      r->SetSprite(atlas.Get("kind" + std::to_string(i % 8)));
      r->SetSortingLayerName(layers[i % 4]);
      r->sortingOrder = Random::Range(0, 50);
      r->flipX = i % 3 == 0;
      r->color = Color{1, 1, 1, i % 5 == 0 ? 0.6f : 1.0f};
    }
  }
};

void BM_Sprites2000_Offscreen(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Scene scene(w, h);
  // The renderer is given the scene's store, so the scene is declared first and destroyed last.
  auto target = SdlRenderer::Offscreen(w, h, scene.store);
  if (!target) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  RenderService service(scene.app, *target);
  service.DrawFrame(*target);  // uploads the atlas once
  for (auto _ : state) {
    service.DrawFrame(*target);
    // Presenting is inside the timed loop, so its cost counts towards each frame.
    target->Present();
  }
  state.counters["drawn"] = service.lastFrame().spritesDrawn;
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_Sprites2000_Offscreen)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// Collecting, sorting and placing alone, with a backend that draws nothing.
void BM_Sprites2000_NullBackend(benchmark::State& state) {
  Scene scene(540, 960);
  NullRenderer null(540, 960);
  RenderService service(scene.app, null);
  for (auto _ : state) service.DrawFrame(null);
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_Sprites2000_NullBackend)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
