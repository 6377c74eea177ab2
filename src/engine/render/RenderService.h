#pragma once
// Frame step 8: draws the main camera's view of every live SpriteRenderer, by
// sorting layer, then sorting order, then depth (larger z further back), then
// creation order; scene painters join that sort; overlay painters then draw
// over everything, and the frame is presented. Every sprite of a frame is
// placed before the first painter paints.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteOrder.h"
#include "engine/render/View.h"

namespace Tavrin::Engine {

class SpriteRenderer;

// Something drawn among the sprites at a sorting layer and order (a world-space
// canvas, say); drawn after the sprites of the same layer and order.
class ScenePainter {
 public:
  virtual ~ScenePainter() = default;
  virtual int sortingLayerValue() const = 0;
  virtual int sortingOrder() const = 0;
  virtual void PaintInScene(Renderer& renderer, const View& view) = 0;
};

// Something drawn over the whole scene (a screen-space canvas), in output pixels.
class OverlayPainter {
 public:
  virtual ~OverlayPainter() = default;
  virtual void PaintOverlay(Renderer& renderer) = 0;
};

class RenderService final : public FrameService {
 public:
  // Joins `app`'s frame until destroyed; `renderer` is not owned and must outlive
  // the service (or be replaced first).
  RenderService(Application& app, Renderer& renderer);
  ~RenderService() override;
  RenderService(const RenderService&) = delete;
  RenderService& operator=(const RenderService&) = delete;

  Renderer& renderer() const { return *m_renderer; }
  void SetRenderer(Renderer& renderer) { m_renderer = &renderer; }

  // The output's colour when no camera draws.
  Color noCameraColor = Color::Black();

  // Painters are not owned: remove them before they go. They may be added and
  // removed while painting; a removed painter is not called again.
  void AddScenePainter(ScenePainter& painter);
  void RemoveScenePainter(ScenePainter& painter);
  // Overlays paint in ascending `order`, equal orders in the order added.
  void AddOverlayPainter(OverlayPainter& painter, int order = 0);
  void RemoveOverlayPainter(OverlayPainter& painter);

  void OnRender() override;
  // Draws the scene as it stands into `target`, without presenting it.
  void DrawFrame(Renderer& target);
  // Draws the scene into `target`, reads it back and writes it to `path` as a
  // PNG. False, logged, when the target keeps no pixels or the file cannot be written.
  bool SaveScreenshot(Renderer& target, const std::string& path);
  bool SaveScreenshot(const std::string& path) { return SaveScreenshot(*m_renderer, path); }

  struct FrameStats {
    int spritesDrawn = 0;
    int spritesCulled = 0;  // entirely outside the output
  };
  const FrameStats& lastFrame() const { return m_stats; }

 private:
  struct PainterKey {
    int layer, order;
    unsigned long long serial;
    ScenePainter* painter;
  };
  void CollectSprites(const View& view, Vec2 output);
  void CollectPainters();
  // False when the sprite draws nothing this frame; those culled are counted.
  bool PlaceSprite(const View& view, Vec2 output, const SpriteRenderer& sprite, Quad& quad);
  void Paint(Renderer& target, const View& view, ScenePainter* painter);
  bool HasScenePainter(const ScenePainter* painter) const;
  bool HasOverlay(const OverlayPainter* painter) const;

  Application& m_app;
  Renderer* m_renderer;
  struct InScene {
    ScenePainter* painter;
    unsigned long long serial;  // ties among painters go by the order they were added
  };
  std::vector<InScene> m_scenePainters;
  unsigned long long m_nextPainterSerial = 0;
  struct Overlay {
    OverlayPainter* painter;
    int order;
  };
  std::vector<Overlay> m_overlays;
  std::vector<Overlay> m_overlaySnapshot;
  // Each drawn sprite's place in the order (layer, order, depth, creation)
  // packed into two words, and the quad it draws.
  std::vector<SpriteOrder::Key> m_spriteKeys;
  SpriteOrder m_order;
  std::vector<Quad> m_quads;
  std::vector<PainterKey> m_painterKeys;
  FrameStats m_stats;
};

}  // namespace Tavrin::Engine
