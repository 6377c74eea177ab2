#pragma once
// The level selection: every level of the catalogue as a tile in a scrolled
// grid, drawn afresh each time the dialog shows. Choosing an unlocked level
// makes it current (saved) and closes the dialog; once it has closed the
// gameplay scene loads through the fader. A locked level does nothing, and so
// does a choice while the dialog is already closing.
#include <vector>

#include "dialogs/Dialog.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace Tavrin::Engine {
class RectTransform;
}
namespace Tavrin::Onrush {
struct Onrush_WaveControllerTemplate;
}

namespace Tavrin::Plumeward {

class LevelSelectionDialog : public Panekit::Dialog {
 public:
  Engine::Ref<Engine::RectTransform> m_gridRoot;
  // Builds one entry: its root carries a LevelItemUI.
  Engine::Prefab m_levelItemTemplate;

  void Show() override;
  void DrawLevels();
  // What a tile's button does.
  void SelectLevel(int levelId);

 private:
  // The catalogue's levels, one wave template each; null until shown.
  const std::vector<Onrush::Onrush_WaveControllerTemplate>* m_levelWaves = nullptr;
};

}  // namespace Tavrin::Plumeward
