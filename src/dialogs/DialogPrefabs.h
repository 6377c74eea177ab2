#pragma once
// The dialog templates every game needs (a plain message, the quit question),
// the frame all dialog templates share, and the kept registry with its dim
// overlay. Game screens register their own templates the same way.
#include <string_view>

#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace Tavrin::Engine

namespace Tavrin::Panekit {

class Dialog;
class DialogDB;
class DialogTypesSO;

// Dialog canvases draw over the game and over the overlay, which sits just under them.
inline constexpr int kDialogCanvasOrder = 100;
inline constexpr int kOverlayCanvasOrder = 90;

inline constexpr std::string_view kMessageDialogTemplate = "MessageDialog";
inline constexpr std::string_view kQuitGameDialogTemplate = "QuitGameDialog";

struct DialogFrame {
  Engine::RectTransform* panel = nullptr;  // the one DialogAnim moves
  Engine::Text* title = nullptr;
};

// On a template's root: a canvas over the game, a full-screen frame and in it a
// centred panel of `panelSize` with a title ribbon. `dialog` gets the title.
DialogFrame BuildDialogFrame(Engine::SceneObject& root, Dialog& dialog, Engine::Vec2 panelSize,
                             std::string_view title);

// A plain message: the title, the message (callers may fill it in later
// through Dialog::message) and an OK button that closes it.
void BuildMessageDialog(Engine::SceneObject& root, std::string_view title, std::string_view message);

// MessageDialog and QuitGameDialog.
void RegisterGenericDialogTemplates();

// The registry (with SetCam) on a kept canvas of its own, the overlay filling
// it, switched off. `table` must outlive the registry.
DialogDB* CreateDialogRegistry(const DialogTypesSO* table);

}  // namespace Tavrin::Panekit
