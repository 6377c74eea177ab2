#pragma once
// Brings a UI subtree's layout up to date: content size fitters first (children
// before parents, so nested lists grow before the list holding them), then
// layout groups place their children top-down, and every rect's Transform is
// written from its anchors. Canvases run it every frame; call it to read
// positions at once after changing a list.
namespace Tavrin::Engine {

class RectTransform;

class LayoutRebuilder {
 public:
  LayoutRebuilder() = delete;
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace Tavrin::Engine
