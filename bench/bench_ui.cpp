// Drawing a busy screen of 200 UI elements per frame into the software
// renderer: panels and icons from an atlas, buttons, texts with changing
// numbers, fill bars, radial cooldowns and a scrolled grid under a mask.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPainter.h"

namespace {

using namespace Tavrin::Engine;

// Both anchors sit at the parent's middle, so `at` is an offset from there: {0, -40} puts a
// button's label 40 below its centre.
RectTransform* Place(std::string name, RectTransform* parent, Vec2 at, Vec2 size) {
  auto* r = RectTransform::Create(std::move(name), parent);
  r->SetRect({0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  return r;
}

// The scene shared by the three benchmarks, built once per run outside the timed loop. `app` comes
// first, so it exists before the constructor makes objects and is destroyed after the other
// members. `counters` and `fills` are plain pointers that Animate writes through; nothing here
// deletes them.
struct Screenful {
  Application app;
  TextureStore store;
  std::vector<Text*> counters;
  std::vector<UiImage*> fills;
  // Counted by hand as objects are placed: 120 + 40 + 42 = 202. Keep it in step when adding any,
  // since the items-per-second figures are built on it.
  int elements = 0;

  explicit Screenful(int width, int height) {
    Screen::SetSize(width, height);
    SpriteAtlas atlas("ui");
    for (int k = 0; k < 4; ++k) {
      Image img(64, 64);
      Painter p(img);
      p.FillRoundedRect(2, 2, 60, 60, 12, Fill::Linear({0, 0}, Color::Hex(0x4A90D9), {0, 64}, Color::Hex(0x1C3F66)));
      p.StrokeRoundedRect(2, 2, 60, 60, 12, 3, Color::Hex(0xFFFFFF, 0.6f));
      // The only difference between the four icons: radii 8, 12, 16 and 20.
      p.FillCircle({32, 32}, 8 + 4.0f * k, Color::Hex(0xFFD27F));
      atlas.Add("icon" + std::to_string(k), std::move(img));
    }
    atlas.Build(store);

    RectTransform* root = Canvas::Create("HUD")->rectTransform();
    // Top bar: 40 buttons with icons and labels (120 elements).
    for (int i = 0; i < 40; ++i) {
      // Eight columns by five rows. The integer division picks the row: i = 39 is column 7, row 4,
      // at {479, 330}.
      Vec2 at{-480.0f + (i % 8) * 137, 850.0f - (i / 8) * 130};
      RectTransform* b = Place("button", root, at, {120, 110});
      auto* bg = b->gameObject().AddComponent<UiImage>();
      bg->SetSprite(atlas.Get("icon" + std::to_string(i % 4)));
      b->gameObject().AddComponent<Button>();
      auto* icon = Place("icon", b, {0, 10}, {60, 60})->gameObject().AddComponent<UiImage>();
      // One icon further on than the background, wrapping round: button 3 shows icon0 on icon3.
      icon->SetSprite(atlas.Get("icon" + std::to_string((i + 1) % 4)));
      icon->raycastTarget = false;
      auto* label = Place("label", b, {0, -40}, {120, 30})->gameObject().AddComponent<Text>();
      label->SetFontSize(24);
      label->SetAlignment(TextAnchor::MiddleCenter);
      // Half the labels are outlined, so both ways of rendering text are exercised.
      label->outline.enabled = i % 2 == 0;
      counters.push_back(label);
      elements += 3;
    }
    // Progress bars and cooldowns (40 elements).
    for (int i = 0; i < 20; ++i) {
      // Two columns of ten, from {-300, 100} down to {300, -260}.
      auto* bar = Place("bar", root, {-300.0f + (i % 2) * 600, 100.0f - (i / 2) * 40}, {400, 24})
                      ->gameObject()
                      .AddComponent<UiImage>();
      bar->type = ImageType::Filled;
      // The parity that picks the column also picks the method: left bars fill horizontally, right
      // ones radially.
      bar->fillMethod = i % 2 ? FillMethod::Radial360 : FillMethod::Horizontal;
      bar->fillOrigin = FillOrigin::Top;
      fills.push_back(bar);
      // A child of the bar, reaching 2 units past it on each side.
      auto* back = Place("frame", bar->rectTransform(), {0, 0}, {404, 28})->gameObject().AddComponent<UiImage>();
      back->SetColor(Color::Hex(0x000000, 0.3f));
      elements += 2;
    }
    // A scrolled, clipped grid of 40 entries in a faded group.
    RectTransform* view = Place("view", root, {0, -600}, {900, 500});
    view->gameObject().AddComponent<UiImage>()->SetColor(Color::Hex(0x203040));
    view->gameObject().AddComponent<RectMask2D>();
    view->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.9f);
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("content", view);
    content->SetPivot({0.5f, 1});
    // Anchored to both top corners with no extra width: as wide as the view and 1200 tall, leaving
    // 700 to scroll past the view's 500.
    content->SetRect({0, 1}, {1, 1}, {0, 0}, {0, 1200});
    auto* grid = content->gameObject().AddComponent<GridLayoutGroup>();
    // Four columns take 4 * 200 + 3 * 20 = 860 of the 900 available. The 20 entries make five
    // rows, 630 tall, so they cannot all fit in the view at once.
    grid->cellSize = {200, 110};
    grid->spacing = {20, 20};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 4;
    scroll->content = content;
    elements += 2;
    for (int i = 0; i < 20; ++i) {
      // No rectangle is given here, because the grid lays out its children.
      RectTransform* entry = RectTransform::Create("entry", content);
      entry->gameObject().AddComponent<UiImage>()->SetSprite(atlas.Get("icon2"));
      auto* name = Place("name", entry, {0, 0}, {180, 40})->gameObject().AddComponent<Text>();
      name->SetText("Level " + std::to_string(i + 1));
      name->SetFontSize(28);
      elements += 2;
    }
    // Set last, once the content and its height are known. A value between the two ends keeps the
    // list part-way through its travel.
    scroll->SetVerticalNormalizedPosition(0.4f);
  }

  // What changes from frame to frame on a HUD: counters and bars.
  void Animate(int frame) {
    // The number moves on once every 30 frames, so most calls set the text a label already has. At
    // frame 95, label 10 shows 95 / 30 + 10 = 13, as "x13".
    for (size_t i = 0; i < counters.size(); ++i)
      counters[i]->SetText("x" + std::to_string((frame / 30 + static_cast<int>(i)) % 50));
    // Bars grow by a hundredth per frame, 7 apart, and wrap before reaching 1: at frame 95, bar 2
    // is at 109 % 100, or 0.09.
    for (size_t i = 0; i < fills.size(); ++i) fills[i]->SetFillAmount(((frame + 7 * static_cast<int>(i)) % 100) / 100.0f);
  }
};

void BM_Ui200_Offscreen(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Screenful screen(w, h);
  // Renderer and painter use the store inside `screen`, which is declared before them and so
  // outlives both.
  auto target = SdlRenderer::Offscreen(w, h, screen.store);
  if (!target) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  UiPainter painter(screen.store);
  int frame = 0;
  for (auto _ : state) {
    screen.Animate(frame++);
    target->Clear(Color::Black());
    painter.PaintOverlay(*target);
    target->Present();
  }
  state.counters["elements"] = screen.elements;
  // A total for the whole run, not per frame, so it depends on how many iterations were made.
  state.counters["textRenders"] = painter.texts().renderCount();
  state.SetItemsProcessed(state.iterations() * screen.elements);
}
// The second size has four times the pixels of the first with the same elements, which separates
// fill cost from per-element cost.
BENCHMARK(BM_Ui200_Offscreen)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// Layout, traversal and geometry alone, with a backend that draws nothing.
void BM_Ui200_NullBackend(benchmark::State& state) {
  Screenful screen(540, 960);
  NullRenderer null(540, 960);
  UiPainter painter(screen.store);
  int frame = 0;
  for (auto _ : state) {
    screen.Animate(frame++);
    painter.PaintOverlay(null);
  }
  state.SetItemsProcessed(state.iterations() * screen.elements);
}
BENCHMARK(BM_Ui200_NullBackend)->Unit(benchmark::kMicrosecond);

// Routing one pointer frame (layout pass and topmost-element search) over the screen.
void BM_Ui200_PointerRouting(benchmark::State& state) {
  // Animate is not called here, so the labels never get their numbers and the screen content stays
  // as built.
  Screenful screen(540, 960);
  EventSystem events(screen.app);
  int frame = 0;
  for (auto _ : state) {
    // Steps of 1 across and 7 down, each wrapping at the screen edge, spread the pointer over the
    // screen; the path repeats after 8640 frames.
    float x = static_cast<float>(frame % 540), y = static_cast<float>((frame * 7) % 960);
    // A 20-frame click cycle: pressed on frame 0, held through 9, released on 10, then idle until
    // 19.
    events.ProcessPointer({{x, y}, frame % 20 == 0, frame % 20 < 10, frame % 20 == 10});
    ++frame;
  }
  benchmark::DoNotOptimize(events.IsPointerOverGameObject());
}
BENCHMARK(BM_Ui200_PointerRouting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
