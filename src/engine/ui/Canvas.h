#pragma once
// The root of a UI tree drawn over the scene, in canvas units scaled from a
// reference resolution to the screen. Its object's RectTransform is sized to
// the screen in canvas units, whatever its own values say.
//
// Scaling: Expand (the default) keeps the whole reference rectangle on screen,
// so a portrait layout authored for 1080 x 1920 is never cut: a 540 x 960 window
// shows it at half size, a tablet (wider than 9:16) is scaled by its height and
// gains room at the sides, a tall phone is scaled by its width and gains room
// above and below. MatchWidthOrHeight blends the two ratios in log space.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Screen.h"

namespace Tavrin::Engine {

class Camera;
class RectTransform;

enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class Canvas : public Component {
 public:
  // A new active root object carrying a RectTransform and a Canvas.
  static Canvas* Create(std::string name, int sortingOrder = 0);

  Canvas();

  // Canvases with a higher order draw over, and take the pointer before, lower ones;
  // equal orders go by creation, the later on top.
  int sortingOrder = 0;
  Vec2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  // With MatchWidthOrHeight: 0 matches the width, 1 the height.
  float matchWidthOrHeight = 0;
  // Unset: the canvas covers the whole screen. Set: it covers that camera's
  // viewport rect (a split or letterboxed view), and is scaled to it.
  Ref<Camera> worldCamera;

  // The part of the screen the canvas covers, in pixels (y up).
  Rect pixelRect() const;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The screen in canvas units.
  Vec2 size() const;
  RectTransform* rectTransform() const;
  // A canvas under another canvas is part of that one and draws nothing by itself.
  bool isRootCanvas() const;

  // Live root canvases, bottom first.
  static void GetOrdered(std::vector<Canvas*>& out);
  // Rebuilds the layouts of every live root canvas and writes its Transforms;
  // the event system runs it before routing the pointer, the painter before drawing.
  static void UpdateAll();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlaceRootTransform();

  uint64_t m_serial;
  bool m_reportedNoRect = false;
};

}  // namespace Tavrin::Engine
