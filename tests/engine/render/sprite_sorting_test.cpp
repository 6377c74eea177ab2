/*
 * Checks the order in which a RenderService frame draws sprites, scene painters and overlays, and
 * which sprites it skips. The tests add renderers and painters, step the app, and compare a list
 * of strings with the expected drawing order. RecordingRenderer keeps that list, and in the
 * recording tests the painters write into the same one, so everything drawn falls into a single
 * sequence. Painters are registered by reference, so each test takes its own off the service
 * before they go out of scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderFixture.h"

namespace Tavrin::Engine {
namespace {

// Records what is drawn: each sprite is told apart by its (fake) texture id.
class RecordingRenderer final : public Renderer {
 public:
  int outputWidth() const override { return Testing::RenderTest::kWidth; }
  int outputHeight() const override { return Testing::RenderTest::kHeight; }
  // Clearing the screen empties the list, so after several steps a test still reads just the
  // latest frame.
  void Clear(Color) override { calls.clear(); }
  void DrawQuad(const Quad& q) override { calls.push_back("sprite " + std::to_string(q.texture)); }
  void FillRect(const Rect&, Color) override { calls.push_back("rect"); }
  void DrawTriangles(int, std::span<const Vertex>, std::span<const int>) override {}
  void SetClipRect(const PixelRect&) override {}
  void ClearClipRect() override {}
  bool ReadPixels(Image&) override { return false; }
  void Present() override {}

  std::vector<std::string> calls;
};

class SpriteSortingTest : public Testing::RenderTest {
 protected:
  // The id serves as both texture id and object name: id 1 is recorded as "sprite 1" and its
  // object is called "s1", the name the layer warning quotes.
  SpriteRenderer* Add(int id, std::string_view layer, int order, float z = 0) {
    // Copies the plain sprite so that setting the texture id below affects this renderer alone.
    auto s = std::make_shared<Sprite>(*PlainSprite(100, 100));
    s->texture = id;
    return MakeSprite("s" + std::to_string(id), {0, 0, z}, s, Color::White(), layer, order);
  }
  // Runs one frame and returns a copy of the list, so later frames do not alter a result already
  // taken.
  std::vector<std::string> Drawn() {
    Step();
    return recorder.calls;
  }
  static std::vector<std::string> Sprites(std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back("sprite " + std::to_string(id));
    return out;
  }

  // A fixture member, so it outlives the RenderService and painters that the tests make as locals
  // and that refer to it.
  RecordingRenderer recorder;
};

// Each key counts only when the ones before it tie: 3 is first despite order 50 because Background
// is the lowest layer, and 1 is last despite order -5 because UI is the highest. Within Gameplay,
// 8 leads with order -1, then 4, 2 and 6 share order 3.
TEST_F(SpriteSortingTest, LayerThenOrderThenDepthThenCreation) {
  MakeCamera();
  RenderService service(*app, recorder);
  Add(1, "UI", -5);
  Add(2, "Gameplay", 3);
  Add(3, "Background", 50);
  Add(4, "Gameplay", 3, 1);  // further back than 2 at the same order
  Add(5, "Default", 0);
  Add(6, "Gameplay", 3);     // ties with 2: created later, drawn later
  Add(7, "Effect", -100);
  Add(8, "Gameplay", -1);
  EXPECT_EQ(Drawn(), Sprites({3, 5, 8, 4, 2, 6, 7, 1}));
}

TEST_F(SpriteSortingTest, OrderStaysStableAsRenderersComeAndGo) {
  MakeCamera();
  RenderService service(*app, recorder);
  SpriteRenderer* a = Add(1, "Default", 0);
  Add(2, "Default", 0);
  Add(3, "Default", 0);
  a->gameObject().SetActive(false);
  EXPECT_EQ(Drawn(), Sprites({2, 3}));
  a->gameObject().SetActive(true);  // back from a pool: keeps its place among equals
  // If reactivation put the renderer at the end of its equals, this would be 2, 3, 1.
  EXPECT_EQ(Drawn(), Sprites({1, 2, 3}));
  a->SetEnabled(false);
  EXPECT_EQ(Drawn(), Sprites({2, 3}));
}

TEST_F(SpriteSortingTest, ChangingLayerOrOrderReordersNextFrame) {
  MakeCamera();
  RenderService service(*app, recorder);
  SpriteRenderer* carried = Add(1, "Gameplay", 0);
  Add(2, "Gameplay", 5);
  EXPECT_EQ(Drawn(), Sprites({1, 2}));
  // The order is assigned directly, with no call to tell the service, so the next frame has to
  // notice it by itself.
  carried->sortingOrder = 10;
  EXPECT_EQ(Drawn(), Sprites({2, 1}));
  // The order is still 10 against 5, but the layer is compared first, so the sprite moves back to
  // the front of the list.
  carried->SetSortingLayerName("Default");
  EXPECT_EQ(carried->sortingLayerName(), "Default");
  EXPECT_EQ(Drawn(), Sprites({1, 2}));
}

// No camera, service or frame is needed here: the name is checked when it is set, and the fallback
// can be read back at once.
TEST_F(SpriteSortingTest, UnknownLayerFallsBackToDefaultWithAWarning) {
  LogCapture log(LogLevel::Warning);
  SpriteRenderer* r = Add(1, "Gameplay", 0);
  r->SetSortingLayerName("Foreground");
  EXPECT_EQ(r->sortingLayerName(), "Default");
  EXPECT_EQ(log.Texts(),
            std::vector<std::string>{"SpriteRenderer on 's1': no sorting layer 'Foreground'; using \"Default\""});
}

// A layer's value is its index in this table, from 0 for Background to 4 for UI, and a higher
// value draws later.
TEST_F(SpriteSortingTest, SortingLayerTableIsInDrawingOrder) {
  const char* names[] = {"Background", "Default", "Gameplay", "Effect", "UI"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(SortingLayer::GetLayerValueFromName(names[i]), i);
    EXPECT_EQ(SortingLayer::GetLayerNameFromValue(i), names[i]);
  }
  // Names are case-sensitive. An unknown name gives -1 and a value past the end gives an empty
  // name.
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("default"), -1);
  EXPECT_EQ(SortingLayer::GetLayerNameFromValue(5), "");
}

// The view reaches 5 units up from its centre. Lying flat at y 6.5 the bar misses it; turned by 90
// degrees it extends 2 units each way, down to 4.5, and so comes into view.
TEST_F(SpriteSortingTest, OffscreenSpritesAreCulledButTurnedOnesReachingInAreNot) {
  MakeCamera();
  RenderService service(*app, recorder);
  Add(1, "Default", 0)->transform().SetLocalPosition({30, 0, 0});  // far right of the 20-unit view
  SpriteRenderer* bar = Add(2, "Default", 0);
  // 4 units long, lying 1.5 units above the top edge: only stood up does it reach in.
  bar->SetSprite(std::make_shared<Sprite>(Sprite{"bar", 2, 0, 0, 400, 10}));
  bar->transform().SetLocalPosition({0, 6.5f, 0});
  EXPECT_EQ(Drawn(), Sprites({}));
  EXPECT_EQ(service.lastFrame().spritesCulled, 2);
  bar->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(Drawn(), Sprites({2}));
  EXPECT_EQ(service.lastFrame().spritesDrawn, 1);
  // The counts belong to one frame and do not add up: the earlier 2 has become 1, the sprite far
  // to the right.
  EXPECT_EQ(service.lastFrame().spritesCulled, 1);
}

// Records its name and the pixel where the given view puts the world origin, which shows that a
// scene painter receives the camera's view.
class Label : public ScenePainter {
 public:
  Label(RecordingRenderer& r, std::string name, int layer, int order)
      : m_r(r), m_name(std::move(name)), m_layer(layer), m_order(order) {}
  int sortingLayerValue() const override { return m_layer; }
  int sortingOrder() const override { return m_order; }
  void PaintInScene(Renderer&, const View& view) override {
    Vec2 origin = view.WorldToPixel({0, 0, 0});
    m_r.calls.push_back(m_name + " at " + std::to_string(int(origin.x)) + "," + std::to_string(int(origin.y)));
  }

 private:
  RecordingRenderer& m_r;
  std::string m_name;
  int m_layer, m_order;
};

class Overlay : public OverlayPainter {
 public:
  Overlay(std::vector<std::string>& out, std::string name) : m_out(out), m_name(std::move(name)) {}
  void PaintOverlay(Renderer&) override {
    // The name is recorded before the hook runs, so a painter that removes another still appears
    // ahead of the effect.
    m_out.push_back(m_name);
    if (onPaint) onPaint();
  }
  // Optional hook run while painting; left empty, it is skipped.
  std::function<void()> onPaint;

 private:
  std::vector<std::string>& m_out;
  std::string m_name;
};

TEST_F(SpriteSortingTest, ScenePaintersJoinTheSortAfterSpritesOfTheirOrder) {
  MakeCamera({2, 0, -10});
  RenderService service(*app, recorder);
  const int gameplay = SortingLayer::GetLayerValueFromName("Gameplay");
  Add(1, "Gameplay", 5);
  Add(2, "Gameplay", 6);
  // Both labels share layer and order with sprite 1, so they follow it, in the order they are
  // added to the service and not by name.
  Label label(recorder, "label", gameplay, 5), early(recorder, "early", gameplay, 5);
  service.AddScenePainter(label);
  service.AddScenePainter(early);
  std::vector<std::string> expected = Sprites({1});
  // World origin sits 2 units (20 px) left of the view's centre.
  expected.insert(expected.end(), {"label at 80,50", "early at 80,50", "sprite 2"});
  EXPECT_EQ(Drawn(), expected);
  service.RemoveScenePainter(label);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"sprite 1", "early at 80,50", "sprite 2"}));
  service.RemoveScenePainter(early);
}

TEST_F(SpriteSortingTest, OverlaysPaintAfterSpritesInOrderAndRemovalHoldsMidFrame) {
  MakeCamera();
  RenderService service(*app, recorder);
  // Even the top layer with a high order stays beneath the overlays, whose numbers are compared
  // only among themselves.
  Add(1, "UI", 1000);
  Overlay hud(recorder.calls, "hud"), dialog(recorder.calls, "dialog"), toast(recorder.calls, "toast"),
      fader(recorder.calls, "fader");
  service.AddOverlayPainter(dialog, 10);
  service.AddOverlayPainter(fader, 100);
  service.AddOverlayPainter(hud, 0);
  service.AddOverlayPainter(toast, 10);  // same order as dialog: after it
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"sprite 1", "hud", "dialog", "toast", "fader"}));
  // A painter that takes another away during the frame: the removed one is not called.
  dialog.onPaint = [&] { service.RemoveOverlayPainter(toast); };
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"sprite 1", "hud", "dialog", "fader"}));
  // The toast was already removed by the dialog's hook, so only the other three are left to take
  // off.
  service.RemoveOverlayPainter(hud);
  service.RemoveOverlayPainter(dialog);
  service.RemoveOverlayPainter(fader);
}

// Sprites need a camera to be drawn, while overlays paint without one.
TEST_F(SpriteSortingTest, WithoutACameraOnlyOverlaysDraw) {
  RenderService service(*app, recorder);
  Add(1, "Default", 0);
  Overlay hud(recorder.calls, "hud");
  service.AddOverlayPainter(hud);
  EXPECT_EQ(Drawn(), std::vector<std::string>{"hud"});
  service.RemoveOverlayPainter(hud);
}

TEST_F(SpriteSortingTest, NullBackendRunsTheFrameAndKeepsNoPixels) {
  MakeCamera();
  NullRenderer null(kWidth, kHeight);
  RenderService service(*app, null);
  Add(1, "Default", 0);
  Add(2, "Default", 0)->transform().SetLocalPosition({50, 0, 0});
  // A separate list that no Clear empties, so three steps leave three entries.
  std::vector<std::string> painted;
  Overlay hud(painted, "hud");
  service.AddOverlayPainter(hud);
  Step(3);
  EXPECT_EQ(painted, (std::vector<std::string>{"hud", "hud", "hud"}));
  EXPECT_EQ(service.lastFrame().spritesDrawn, 1);
  EXPECT_EQ(service.lastFrame().spritesCulled, 1);

  // Capturing starts after the frames, so the list holds only what the screenshot attempt logs.
  LogCapture log(LogLevel::Error);
  EXPECT_FALSE(service.SaveScreenshot("never-written.png"));
  EXPECT_EQ(log.Texts(),
            std::vector<std::string>{"screenshot: the renderer keeps no pixels; nothing written to never-written.png"});
  service.RemoveOverlayPainter(hud);
}

}  // namespace
}  // namespace Tavrin::Engine
