#pragma once
// The look of dialogs and widgets, painted into textures the first time each
// piece is asked for and kept for the run: a cream panel with a dark rim and a
// soft shadow, buttons whose face sits on a darker bottom edge, a title ribbon
// with folded tails, grooves and fills for bars, a slider knob and tabs.
// Pieces are painted at the size they are shown at in canvas units, so they
// are never stretched out of shape.
#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace Tavrin::Panekit {

enum class SkinColor { Green, Red, Blue, Yellow, Orange, Purple };

class DialogSkin {
 public:
  DialogSkin() = delete;

  using SpriteRef = std::shared_ptr<const Engine::Sprite>;

  static constexpr Engine::Color kInk = Engine::Color::Hex(0x3A2E4D);       // text on a panel
  static constexpr Engine::Color kShade = Engine::Color::Hex(0x000000, 0.55f);  // under open dialogs
  static constexpr Engine::Color kTextEdge = Engine::Color::Hex(0x000000, 0.35f);

  // The middle tone of a colour, for text that matches its button.
  static Engine::Color Base(SkinColor color);
  // The darker edge tone, for outlines of text on that colour.
  static Engine::Color Edge(SkinColor color);

  static SpriteRef Panel(Engine::Vec2 size);
  static SpriteRef Button(SkinColor color, Engine::Vec2 size);
  // A round button with a white cross: closing a dialog.
  static SpriteRef CloseButton(float diameter);
  static SpriteRef Ribbon(SkinColor color, Engine::Vec2 size);
  static SpriteRef Groove(Engine::Vec2 size);
  static SpriteRef BarFill(SkinColor color, Engine::Vec2 size);
  static SpriteRef Knob(float diameter);
  // A gold coin with a rim and a star stamp, for prices and coin counts.
  static SpriteRef Coin(float diameter);
  // A tab with rounded top corners, lighter when selected.
  static SpriteRef Tab(SkinColor color, Engine::Vec2 size, bool selected);
};

}  // namespace Tavrin::Panekit
